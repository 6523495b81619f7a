#pragma once

namespace engine {
class Engine;
}

namespace tarnwick {

// Builds the authored scene in code: the canvas with "Home" and "Game", and the nodes the rules
// find by path. Layout constants live with the scene, not in the rules.
void BuildGameScene(engine::Engine& engine);

}  // namespace tarnwick
