/*
 * Scrolls the layers of the backdrop on each fixed step and blends the far layer into the look of
 * a game type. Both work on the layers' materials: scrolling moves the texture offset, and
 * recolouring runs a tween sequence over named material values. Start subscribes to the event that
 * sets off the recolouring. A layer that was not found leaves a null material, which both parts
 * skip.
 */
#include "game/ui/Background.h"

#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "game/frame/RunEvents.h"
#include "game/player/IPlayerModel.h"

namespace tarnwick {

namespace {

// The renderer of a layer keeps the material; a layer without one gets a fresh material.
std::shared_ptr<engine::render::Material> MaterialOf(engine::Node& root, const char* layer) {
    engine::Node* n = root.FindChild(layer);
    auto* r = n ? n->GetComponent<engine::render::SpriteRenderer>() : nullptr;
    if (!r) return nullptr;
    if (!r->material) r->material = std::make_shared<engine::render::Material>();
    return r->material;
}

void Scroll(const std::shared_ptr<engine::render::Material>& m, float by) {
    if (!m) return;
    engine::Vec2 o = m->MainTextureOffset();
    // Kept within one width so the offset never loses precision over a long run.
    o.x = std::fmod(o.x + by, 1.f);
    m->SetMainTextureOffset(o);
}

struct Look {
    float greyAtOnce, hsvShift, grey, negative, saturation;
};

}  // namespace

void Background::Awake() {
    // The far layer stands for all four here: if it is set, FindLayers is taken to have run.
    if (!farBackground) FindLayers();
}

void Background::FindLayers() {
    engine::Node& self = GetNode();
    farBackground = MaterialOf(self, "Back 3");
    nearBackground_1 = MaterialOf(self, "Back 2");
    nearBackground_2 = MaterialOf(self, "Back 1");
    ground = MaterialOf(self, "Back 0");
}

void Background::Start() {
    playerModel_ = GetModel<IPlayerModel>();
    RegisterEvent<tarnwick::ChangeBackground>([this](tarnwick::ChangeBackground e) {
        ChangeBackground(e.gameType);
    }).UnRegisterWhenDestroyed(GetNode());
}

void Background::FixedUpdate(float dt) {
    // At move speed 4 this is 0.18, so "Back 0" scrolls 0.18 widths per second and "Back 2" 0.045.
    // Without a player model only the far layer moves.
    const float walk = playerModel_ ? playerModel_->CurrentMoveSpeed.Value() * speedScale : 0.f;
    Scroll(farBackground, speedScale_Cloud * dt);
    Scroll(nearBackground_1, walk * scale_1 * dt);
    Scroll(nearBackground_2, walk * scale_2 * dt);
    Scroll(ground, walk * scale_3 * dt);
}

void Background::ChangeBackground(int gameType) {
    // One row per game type, in the field order of Look. Row 0 brings the values back to 0 and the
    // saturation to 1.
    static constexpr Look kLooks[] = {{0, 0, 0, 0, 1}, {0.5f, 35, 0.2f, 0.9f, 1}, {0.5f, 35, 0.2f, 0, 0.8f}};
    // The range test guards the index into kLooks.
    if (gameType < 0 || gameType > 2 || !farBackground) return;
    engine::Engine* e = GetEngine();
    if (!e) return;
    const Look& to = kLooks[gameType];
    auto& tweens = e->Tweens();
    // A blend still running would write the same values as the new one.
    if (recolour_.IsActive()) recolour_.Kill();
    // The tweens must not keep the material alive; once it is gone they read 0 and write nothing.
    std::weak_ptr<engine::render::Material> weak = farBackground;
    // The name is captured as a bare pointer and used while the tween runs, so it has to be a
    // string literal or live as long.
    auto param = [&tweens, weak](const char* name, float end, float seconds) {
        return tweens.To(
            [weak, name] {
                auto m = weak.lock();
                return m ? m->GetFloat(name) : 0.f;
            },
            [weak, name](float v) {
                if (auto m = weak.lock()) m->SetFloat(name, v);
            },
            end, seconds);
    };
    recolour_ = tweens.Sequence();
    // The grey jumps first, then eases together with the joined values: for type 1 it goes to 0.5
    // at once and then to 0.2 over 0.6 s.
    recolour_.Append(param("_GreyscaleBlend", to.greyAtOnce, 0));
    recolour_.Append(param("_HsvShift", to.hsvShift, 0.6f));
    recolour_.Join(param("_GreyscaleBlend", to.grey, 0.6f));
    recolour_.Join(param("_NegativeAmount", to.negative, 0.6f));
    recolour_.Join(param("_HsvSaturation", to.saturation, 0.6f));
    // Ties the sequence to this node, whose backdrop it recolours.
    recolour_.SetLink(GetNode());
}

}  // namespace tarnwick
