/*
 * Gives heavy hits their weight: for each strike event that counts as heavy, it briefly holds the
 * sufferer's drawing and shakes the screen. The handler stays registered until the node is
 * destroyed, so it checks for itself whether the component is active.
 */
#include "game/combat/HitFeel.h"

#include "engine/render/ScreenFeedback.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "game/combat/Character.h"
#include "game/frame/CombatEvents.h"

namespace tarnwick {

bool HitFeel::IsHeavy(float damage, float maxHP, bool crit) {
    if (crit) return true;
    // A fighter without hit points yet (or broken ones) has no share to measure.
    return maxHP > 0 && damage > kHeavyShare * maxHP;
}

void HitFeel::Start() {
    RegisterEvent<FighterStruck>([this](FighterStruck e) {
        if (!e.sufferer || !IsActiveAndEnabled()) return;
        // Measured apart from IsHeavy, which a crit passes at any damage: only a crit that also
        // takes a big share gets the stronger shake.
        const bool big = e.sufferer->maxHP > 0 && e.damage > kHeavyShare * e.sufferer->maxHP;
        if (!IsHeavy(e.damage, e.sufferer->maxHP, e.crit)) return;
        engine::render::HoldDrawing(e.sufferer->GetNode(), kHoldSeconds);
        if (engine::Engine* engine = GetEngine())
            engine->Module<engine::render::ScreenFeedback>().Shake(
                kShakeAmplitude * (e.crit && big ? kBothShakeFactor : 1.f), kShakeSeconds);
    }).UnRegisterWhenDestroyed(GetNode());
}

}  // namespace tarnwick
