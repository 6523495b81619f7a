#include "game/scene/GameScene.h"

#include "engine/assets/AssetCatalogue.h"
#include "engine/render/Camera2D.h"
#include "engine/render/SpriteAssets.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/combat/FighterTemplates.h"
#include "game/run/RunSceneNodes.h"
#include "game/scene/LoadingScreen.h"

namespace tarnwick {

namespace {

engine::Node* Stretched(engine::Node& parent, const char* name) {
    engine::Node* n = parent.CreateChild(name);
    auto& r = n->EnsureRect();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.sizeDelta = {0, 0};
    return n;
}

}  // namespace

void BuildGameScene(engine::Engine& engine) {
    engine::render::RegisterSpriteKind(engine.Assets());

    engine::Node* camera = engine.CreateNode("Main Camera");
    camera->AddComponent<engine::render::Camera2D>();

    engine::Node* canvas = engine.CreateNode("Canvas");
    canvas->EnsureRect();
    canvas->AddComponent<engine::ui::Canvas>();
    Stretched(*canvas, "Home");
    Stretched(*canvas, "Game");

    // The world: ground, map objects and spawner, the fighter templates (loaded on data ready,
    // so registered before the tables finish) and the player's fighter standing on the ground.
    BuildRunSceneNodes(engine);
    ConfigureCombatPhysics(engine);
    if (!engine.Assets().HasTemplate(kEnemyTemplate)) RegisterFighterTemplates(engine);
    if (engine::Node* ground = engine.FindWithTag("GroundLevel"); ground && !ground->FindChild("Player"))
        CreatePlayerNode(*ground);

    engine::Node* loadingCanvas = engine.CreateNode("LoadingCanvas");
    loadingCanvas->EnsureRect();
    loadingCanvas->AddComponent<engine::ui::Canvas>()->sortingOrder = 100;
    BuildLoadingScreen(*Stretched(*loadingCanvas, "Loading"));
}

}  // namespace tarnwick
