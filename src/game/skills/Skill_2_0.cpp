/*
 * Flies one child projectile at a fighter and ends it on its first contact or on arrival. Init has
 * to come before FlyTo, because it stops the running routines and would cancel a flight already
 * started. Travel steers the body once per physics step while OnCollisionEnter2D deals the damage.
 * Both end in Land, which plays the impact, tells the parent and deactivates the node.
 */
#include "game/skills/Skill_2_0.h"

#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/FeedbackPlayer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "game/combat/IDamageSystem.h"
#include "game/combat/OtherCharacter.h"
#include "game/combat/Player.h"
#include "game/frame/SkillEvents.h"
#include "game/player/IPlayerModel.h"
#include "game/skills/AllSkill.h"

namespace tarnwick {

namespace {
constexpr float kHitPower = 0.1f;
constexpr float kSpeed = 9;
// Aimed at the middle of the fighter, not its feet.
constexpr float kAimHeight = 0.5f;
// A child whose fighter is gone flies to where it last was and lands there.
constexpr float kLandDistance = 0.15f;
constexpr float kMaxFlight = 3;
}  // namespace

void Skill_2_0::Init(float damage, engine::Node* feedback, AllSkill* parent, Character* caster) {
    skillDamage = damage;
    TriggerFeedback = feedback;
    parentSkill = parent;
    user = caster;
    // Cleared here so that a child used before can deal damage again.
    damaged = false;
    damageSystem = GetSystem<IDamageSystem>();
    playerModel = GetModel<IPlayerModel>();
    // A flight left over from an earlier use would go on steering the node towards its old target.
    StopAllRoutines();
    if (auto* body = GetNode().GetComponent<engine::Rigidbody2D>()) body->SetVelocity({0, 0});
}

void Skill_2_0::FlyTo(Character* target, float delay) {
    if (IsActiveAndEnabled()) StartRoutine(Travel(target, delay));
}

// The target is held weakly, since the fighter may be destroyed during the delay or the flight.
engine::Routine Skill_2_0::Travel(engine::Weak<Character> target, float delay) {
    if (delay > 0) co_await engine::WaitSeconds{delay};
    auto* body = GetNode().GetComponent<engine::Rigidbody2D>();
    // Starting from the child's own position means that a target already gone after the delay
    // gives distance 0, so the child lands at once.
    engine::Vec2 aim = GetNode().WorldPosition();
    float flown = 0;
    for (;;) {
        if (Character* t = target.Get(); t && t->isAlive && t->GetNode().ActiveInHierarchy()) {
            const engine::Vec2 at = t->GetNode().WorldPosition();
            aim = {at.x, at.y + kAimHeight};
        }
        const engine::Vec2 from = GetNode().WorldPosition();
        const engine::Vec2 to{aim.x - from.x, aim.y - from.y};
        const float distance = std::sqrt(to.x * to.x + to.y * to.y);
        // Tested before the division below, so the distance there cannot be zero. Landing from
        // here deals no damage; only a collision does.
        if (distance < kLandDistance || flown > kMaxFlight) {
            Land();
            co_return;
        }
        // The offset is scaled to length 1 and then to the speed: {3, 4} has distance 5 and gives
        // the velocity {5.4, 7.2}.
        if (body) body->SetVelocity({to.x / distance * kSpeed, to.y / distance * kSpeed});
        co_await engine::WaitFixedStep{};
        if (engine::Engine* e = GetEngine()) flown += e->GetTime().deltaTime;
    }
}

void Skill_2_0::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // Land deactivates the node, so a further contact reported after it must not damage again or
    // report to the parent twice.
    if (!GetNode().ActiveSelf()) return;
    Character* other = collision.collider ? collision.collider->GetComponentInParent<Character>() : nullptr;
    Character* player = playerModel ? static_cast<Character*>(playerModel->Player.Get()) : nullptr;
    if (auto* enemy = dynamic_cast<OtherCharacter*>(other); enemy && !damaged) {
        // An enemy's child credits that enemy: the player never steals life from, or hits, its own
        // companions through it.
        Character* caster = user.Get();
        Character* attacker = caster && caster->myCamp == WhichCamp::enemy ? caster : player;
        if (damageSystem)
            damageSystem->Damage(attacker, enemy, skillDamage, DamageType::attack, "灵界术", kHitPower);
        damaged = true;
    } else if (other && other == player && !damaged) {
        if (damageSystem)
            damageSystem->Damage(user.Get(), player, skillDamage, DamageType::normal, "灵界术", kHitPower);
        damaged = true;
    }
    // A collider that belongs to no fighter ends the flight too, just without damage.
    Land();
}

void Skill_2_0::Land() {
    if (engine::Node* fb = TriggerFeedback.Get())
        if (auto* feedback = fb->GetComponent<engine::render::FeedbackPlayer>())
            feedback->PlayFeedbacks(GetNode().WorldPosition());
    SendEvent(SkillChildEffect{parentSkill.Get()});
    GetNode().SetActive(false);
}

}  // namespace tarnwick
