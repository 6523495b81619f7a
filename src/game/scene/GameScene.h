#pragma once

namespace engine {
class Engine;
}

namespace tarnwick {

// Builds the authored scene in code: the canvas with "Home" and "Game", the world camera "Main
// Camera", and the loading screen on a canvas of its own above everything ("LoadingCanvas").
// Layout constants live with the scene, not in the rules.
void BuildGameScene(engine::Engine& engine);

}  // namespace tarnwick
