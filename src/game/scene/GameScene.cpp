#include "game/scene/GameScene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/assets/AssetCatalogue.h"
#include "engine/render/Camera2D.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteAssets.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/combat/FighterTemplates.h"
#include "game/frame/IControllerExtension.h"
#include "game/frame/RunEvents.h"
#include "game/platform/PlatformNodes.h"
#include "game/run/RunSceneNodes.h"
#include "game/ui/SettingPanel.h"
#include "game/scene/InterfaceScene.h"
#include "game/scene/LoadingScreen.h"
#include "game/scene/RunPanelsScene.h"
#include "game/scene/SkillPanelsScene.h"
#include "game/ui/Background.h"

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

// A world picture under parent; its sprite arrives from the catalogue a few frames later.
engine::Node* WorldSprite(engine::Engine& engine, engine::Node& parent, const char* name,
                          const std::string& address, engine::Vec2 position, int sortingOrder) {
    engine::Node* n = parent.CreateChild(name);
    n->SetLocalPosition(position);
    auto* r = n->AddComponent<engine::render::SpriteRenderer>();
    r->sortingOrder = sortingOrder;
    engine::Weak<engine::render::SpriteRenderer> weak(r);
    engine.Assets().Load<engine::render::Sprite>(address,
                                                 [weak](std::shared_ptr<engine::render::Sprite> sprite) {
                                                     if (auto* renderer = weak.Get())
                                                         renderer->sprite = std::move(sprite);
                                                 });
    return n;
}

// Each game type walks through its own place: every backdrop layer and both ground strips take
// that type's pictures. The backdrop still recolours the sky; each place's sky is painted for it.
class BackdropArt : public IControllerExtension {
  public:
    void Start() override {
        RegisterEvent<ChangeBackground>([this](ChangeBackground e) {
            Show(e.gameType);
        }).UnRegisterWhenDestroyed(GetNode());
    }

  private:
    void Show(int gameType) {
        static constexpr const char* kPlaces[] = {"normal", "hard", "omen"};
        static constexpr std::pair<const char*, const char*> kLayers[] = {
            {"Back 3", "_sky"}, {"Back 2", "_far"}, {"Back 1", "_mid"},
            {"near", "_near"},  {"Back 0", ""},     {"ground below", ""}};
        engine::Engine* e = GetEngine();
        if (gameType < 0 || gameType > 2 || !e) return;
        const std::string place = kPlaces[gameType];
        for (const auto& [layer, part] : kLayers) {
            engine::Node* n = GetNode().FindChild(layer);
            auto* r = n ? n->GetComponent<engine::render::SpriteRenderer>() : nullptr;
            if (!r) continue;
            const std::string address = *part ? "world/backdrop_" + place + part : "world/ground_" + place;
            if (r->sprite && r->sprite->address == address) continue;
            engine::Weak<engine::render::SpriteRenderer> weak(r);
            // The renderer keeps its material, so the layer scrolls on from where it was.
            e->Assets().Load<engine::render::Sprite>(address,
                                                     [weak](std::shared_ptr<engine::render::Sprite> s) {
                                                         if (auto* renderer = weak.Get())
                                                             renderer->sprite = std::move(s);
                                                     });
        }
    }
};

// The drawn extent of the backdrop around the walking line, in world units: 2048-pixel-wide
// pictures from the second ground strip's bottom to the sky's top.
constexpr float kBackdropWidth = 20.48f;
constexpr float kBackdropBelow = 3.8f;
constexpr float kBackdropAbove = 8.f;

// Keeps the backdrop covering the view as the window changes shape.
class BackdropCover : public engine::Component {
  public:
    float line = 0;
    void Update(float) override {
        engine::Engine* e = GetEngine();
        auto* render = e ? e->FindModule<engine::render::RenderModule>() : nullptr;
        if (!render) return;
        const float ppu = render->PixelsPerUnit();
        if (!(ppu > 0)) return;
        const engine::Vec2 screen = render->ScreenSize();
        const engine::render::Camera2D* camera = render->GetCamera();
        const engine::Vec2 at = camera ? camera->GetNode().WorldPosition() : engine::Vec2{};
        const float s = BackdropCoverScale({screen.x / ppu, screen.y / ppu}, at, line);
        engine::Node& node = GetNode();
        if (node.LocalScale().x == s) return;
        node.SetLocalScale({s, s});
        node.SetLocalPosition({0, line * (1 - s)});
    }
};

}  // namespace

float BackdropCoverScale(engine::Vec2 view, engine::Vec2 camera, float walkingLine) {
    float s = 1;
    if (view.x > 0) s = std::max(s, (2 * std::abs(camera.x) + view.x) / kBackdropWidth);
    if (view.y > 0) {
        s = std::max(s, (walkingLine - (camera.y - view.y / 2)) / kBackdropBelow);
        s = std::max(s, (camera.y + view.y / 2 - walkingLine) / kBackdropAbove);
    }
    // A hair more, so no seam of background colour shows at the very edge.
    return s > 1 ? s * 1.01f : 1.f;
}

namespace {

// The ground strip's walking line is 0.4 units below its top edge; backdrops have their horizon
// 2.88 units above their centre; map objects stand on the bottom centre of their pictures.
void BuildWorldArt(engine::Engine& engine) {
    engine::Node* game = engine.Find("Game");
    engine::Node* ground = engine.FindWithTag("GroundLevel");
    if (!game || !ground) return;
    const float line = ground->LocalPosition().y;
    engine::Node* backdrop = game->CreateChild("Backdrop");
    backdrop->SetAsLastSibling();
    // "Back 3" drifts on its own and takes the game type's colours; "Back 2" to "Back 0" move with
    // the walk. The near trees and the second ground strip share the ground's motion.
    WorldSprite(engine, *backdrop, "Back 3", "world/backdrop_normal_sky", {0, line + 2.88f}, -40);
    WorldSprite(engine, *backdrop, "Back 2", "world/backdrop_normal_far", {0, line + 2.88f}, -30);
    WorldSprite(engine, *backdrop, "Back 1", "world/backdrop_normal_mid", {0, line + 2.88f}, -20);
    engine::Node* near = WorldSprite(engine, *backdrop, "near", "world/backdrop_normal_near", {0, line + 2.88f}, -10);
    WorldSprite(engine, *backdrop, "Back 0", "world/ground_normal", {0, line - 1.2f}, -5);
    // A second strip behind the first fills the screen below it on tall windows.
    engine::Node* below = WorldSprite(engine, *backdrop, "ground below", "world/ground_normal", {0, line - 2.2f}, -6);
    auto* scroller = backdrop->AddComponent<Background>();
    scroller->FindLayers();
    backdrop->AddComponent<BackdropArt>();
    backdrop->AddComponent<BackdropCover>()->line = line;
    for (engine::Node* n : {near, below})
        if (auto* r = n->GetComponent<engine::render::SpriteRenderer>())
            r->material = scroller->ground;
    if (engine::Node* bonfire = ground->FindChild("bonfire"))
        WorldSprite(engine, *bonfire, "sprite", "world/bonfire_lit", {0, 0.7f}, -1);
    if (engine::Node* statue = ground->FindChild("statue"))
        WorldSprite(engine, *statue, "sprite", "world/statue", {0, 1.5f}, -1);
    if (engine::Node* chest = ground->Find("chest stand/chest/sprite")) {
        auto* r = chest->AddComponent<engine::render::SpriteRenderer>();
        engine::Weak<engine::render::SpriteRenderer> weak(r);
        engine.Assets().Load<engine::render::Sprite>("world/chest_closed", [weak](auto sprite) {
            if (auto* renderer = weak.Get()) renderer->sprite = std::move(sprite);
        });
    }
}

}  // namespace

void BuildGameScene(engine::Engine& engine) {
    engine::render::RegisterSpriteKind(engine.Assets());

    engine::Node* camera = engine.CreateNode("Main Camera");
    camera->AddComponent<engine::render::Camera2D>();

    engine::Node* canvas = engine.CreateNode("Canvas");
    canvas->EnsureRect();
    canvas->AddComponent<engine::ui::Canvas>();
    canvas->AddComponent<TextScaleAtStart>();
    Stretched(*canvas, "Home");
    Stretched(*canvas, "Game");

    // The world: ground, map objects and spawner, the fighter templates (loaded on data ready,
    // so registered before the tables finish) and the player's fighter standing on the ground.
    BuildRunSceneNodes(engine);
    ConfigureCombatPhysics(engine);
    if (!engine.Assets().HasTemplate(kEnemyTemplate)) RegisterFighterTemplates(engine);
    if (engine::Node* ground = engine.FindWithTag("GroundLevel"); ground && !ground->FindChild("Player"))
        CreatePlayerNode(*ground);
    BuildWorldArt(engine);
    // The interface root's top bar first: the run panels put their counters and pause button on it.
    if (engine::Node* game = engine.Find("Canvas/Game")) BuildSkillPanels(*game);
    BuildInterface(*canvas);
    if (engine::Node* game = engine.Find("Canvas/Game")) BuildRunPanels(*game);

    engine::Node* loadingCanvas = engine.CreateNode("LoadingCanvas");
    loadingCanvas->EnsureRect();
    loadingCanvas->AddComponent<engine::ui::Canvas>()->sortingOrder = 100;
    BuildLoadingScreen(*Stretched(*loadingCanvas, "Loading"));
    BuildPlatformNodes(engine);
}

}  // namespace tarnwick
