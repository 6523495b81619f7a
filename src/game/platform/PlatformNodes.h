#pragma once

namespace engine {
class Engine;
}

namespace tarnwick {

// The scene's start-up controller ("SDK_Init") and the web-request check ("Test_Service", idle
// unless the setting TestServiceOn is set). They start once the container exists.
void BuildPlatformNodes(engine::Engine& engine);

}  // namespace tarnwick
