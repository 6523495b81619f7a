#include "game/skills/Skill_2_0.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/FeedbackPlayer.h"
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
}

void Skill_2_0::Init(float damage, engine::Node* feedback, AllSkill* parent, Character* caster) {
    skillDamage = damage;
    TriggerFeedback = feedback;
    parentSkill = parent;
    user = caster;
    damaged = false;
    damageSystem = GetSystem<IDamageSystem>();
    playerModel = GetModel<IPlayerModel>();
}

void Skill_2_0::OnCollisionEnter2D(const engine::Collision2D& collision) {
    Character* other = collision.collider ? collision.collider->GetComponentInParent<Character>() : nullptr;
    Character* player = playerModel ? static_cast<Character*>(playerModel->Player.Get()) : nullptr;
    if (auto* enemy = dynamic_cast<OtherCharacter*>(other); enemy && !damaged) {
        if (damageSystem)
            damageSystem->Damage(player, enemy, skillDamage, DamageType::attack, "灵界术", kHitPower);
        damaged = true;
    } else if (other && other == player && !damaged) {
        if (damageSystem)
            damageSystem->Damage(user.Get(), player, skillDamage, DamageType::normal, "灵界术", kHitPower);
        damaged = true;
    }
    if (engine::Node* fb = TriggerFeedback.Get())
        if (auto* feedback = fb->GetComponent<engine::render::FeedbackPlayer>())
            feedback->PlayFeedbacks(GetNode().WorldPosition());
    SendEvent(SkillChildEffect{parentSkill.Get()});
    GetNode().SetActive(false);
}

}  // namespace tarnwick
