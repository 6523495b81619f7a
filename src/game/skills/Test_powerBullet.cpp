/*
 * Strikes fighters that touch an orbiting body, turns the arms that carry such bodies, and grows
 * and shrinks a fighter. A contact damages a living fighter other than the player, notes it in
 * marked_ and schedules the removal of that mark, so contacts in between do not strike it again.
 * The same contact can also recycle an enemy effect. Growing and shrinking share the stored
 * fighter and its tween.
 */
#include "game/skills/Test_powerBullet.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "game/combat/Character.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/IDamageSystem.h"
#include "game/combat/Player.h"
#include "game/frame/ITimeSystem.h"
#include "game/player/IPlayerModel.h"
#include "game/skills/AllSkill.h"

namespace tarnwick {

namespace {
constexpr int kStrongFrom = 9;
constexpr float kUnmarkAfter = 0.1f;
constexpr float kHitPower = 0.05f;
constexpr int kKnockOutChance = 50;
constexpr float kGrownScale = 2;
constexpr float kGrowSeconds = 1;
constexpr float kShrinkSeconds = 2;
}  // namespace

// With attack 100, spell power 20 and level 3 this is 40 + 40 + 3 = 83.
float Test_powerBullet::Damage(float atk, float ap, int level) {
    return atk * 0.4f + (static_cast<float>(level) * 15 - 5) + ap * 0.15f;
}

void Test_powerBullet::OnEnable() {
    // Marks left from the last use would spare those fighters the first strike of this one.
    marked_.clear();
    auto* m = GetModel<IPlayerModel>();
    const int level = m ? m->GetSkillLevel(kSkill) : 0;
    // Levels up to 8 use the first layer and 9 and above the second; without a player model the
    // level counts as 0.
    GetNode().SetLayer(level < kStrongFrom ? layers::FriendEffect : layers::OrbitEffect);
}

bool Test_powerBullet::Marked(const Character* c) const {
    return std::any_of(marked_.begin(), marked_.end(), [c](const engine::Weak<Character>& w) { return w.Get() == c; });
}

void Test_powerBullet::OnTriggerEnter2D(engine::Collider2D& other) {
    Character* fighter = other.GetComponentInParent<Character>();
    auto* m = GetModel<IPlayerModel>();
    Character* player = m ? static_cast<Character*>(m->Player.Get()) : nullptr;
    if (fighter && fighter->isAlive && fighter != player && !Marked(fighter)) {
        marked_.emplace_back(fighter);
        if (auto* time = GetSystem<ITimeSystem>()) {
            // Both are weak because the body or the fighter may be gone when the task runs.
            engine::Weak<Test_powerBullet> self(this);
            engine::Weak<Character> who(fighter);
            time->AddDelayTask(kUnmarkAfter, [self, who] {
                Test_powerBullet* me = self.Get();
                if (!me) return;
                auto& list = me->marked_;
                // Marks whose fighter no longer exists go as well, so they do not pile up in the
                // list.
                list.erase(std::remove_if(list.begin(), list.end(),
                                          [&who](const engine::Weak<Character>& w) { return !w || w.Get() == who.Get(); }),
                           list.end());
            });
        }
        if (auto* damage = GetSystem<IDamageSystem>(); damage && m)
            damage->Damage(player, fighter, Damage(static_cast<float>(m->ATK()), m->AP(), m->GetSkillLevel(kSkill)),
                           DamageType::attack, "异能活化", kHitPower);
    }
    // Only the other camp's effects: the layers keep the player's own out, this makes sure.
    if (auto* effect = other.GetComponentInParent<AllSkill>(); effect && effect->UserCamp == WhichCamp::enemy)
        if (engine::Random::Instance().Range(0, 100) < kKnockOutChance) effect->Recycle();
}

void OrbitSpin::Update(float dt) {
    // Scaled by dt so that the turning speed does not depend on the step length: 200 per second
    // over 0.02 s adds 4.
    GetNode().SetLocalRotation(GetNode().LocalRotation() + degreesPerSecond * dt);
}

void GiantForm::Grow(Character* player) {
    grown = player;
    engine::Engine* e = GetEngine();
    if (!player || !e) return;
    // An earlier growth still running would write the same scale as the new one.
    growing.Kill();
    growing = e->Tweens().Scale(player->GetNode(), kGrownScale, kGrowSeconds);
}

void GiantForm::OnDisable() {
    Character* player = grown.Get();
    // Forgotten at once, so disabling again without a new Grow shrinks nobody.
    grown = {};
    engine::Engine* e = GetEngine();
    // The form may end within the second that growing takes; the growth must stop before the
    // shrinking starts, or both would drive the scale.
    growing.Kill();
    if (player && e) e->Tweens().Scale(player->GetNode(), 1.f, kShrinkSeconds);
}

}  // namespace tarnwick
