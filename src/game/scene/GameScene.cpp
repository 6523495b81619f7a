#include "game/scene/GameScene.h"

#include "engine/scene/Engine.h"

namespace tarnwick {

void BuildGameScene(engine::Engine& engine) {
    engine::Node* canvas = engine.CreateNode("Canvas");
    canvas->EnsureRect();
    canvas->CreateChild("Home")->EnsureRect();
    canvas->CreateChild("Game")->EnsureRect();
}

}  // namespace tarnwick
