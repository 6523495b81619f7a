/*
 * Turns trigger contacts of two effect areas into damage, buffs and events. One area takes the
 * Character above the touched collider, damages it with the player passed as the first party, then
 * casts the ignite skill with that fighter as its own caster. The other accepts only an
 * OtherCharacter and counts rooted entries until the next enabling clears the count.
 */
#include "game/skills/SkillAreas.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/Node.h"
#include "game/combat/IDamageSystem.h"
#include "game/combat/OtherCharacter.h"
#include "game/combat/Player.h"
#include "game/frame/SkillEvents.h"
#include "game/player/IPlayerModel.h"
#include "game/skills/ISkillSystem.h"

namespace tarnwick {

namespace {
constexpr int kIgnite = 2013;
constexpr int kCloudSkill = 7;
constexpr int kRootingKey = 17;
constexpr int kRootedForCut = 4;
constexpr int kCutPercent = 20;
constexpr int kCloudStacks = 2;

Character* PlayerOf(const IPlayerModel* model) {
    return model ? static_cast<Character*>(model->Player.Get()) : nullptr;
}
}  // namespace

void Test_Fireball::Init(float damage, int level) {
    skillDamage = damage;
    skillLevel = level;
}

// The highest bracket is tested first: level 7 fails 9, passes 6 and returns 3, so 10 damage
// becomes 30.
float Test_Fireball::Multiplier(int level) {
    if (level >= 9) return 6;
    if (level >= 6) return 3;
    if (level >= 3) return 2;
    return 1;
}

void Test_Fireball::OnTriggerEnter2D(engine::Collider2D& other) {
    Character* fighter = other.GetComponentInParent<Character>();
    if (!fighter) return;
    if (auto* damage = GetSystem<IDamageSystem>())
        damage->Damage(PlayerOf(GetModel<IPlayerModel>()), fighter, skillDamage * Multiplier(skillLevel),
                       DamageType::burn, "火球术·爆炸");
    if (auto* skills = GetSystem<ISkillSystem>()) skills->UseSkill(kIgnite, 0.f, fighter);
}

void Test_Posion::OnEnable() {
    count = 0;
}

void Test_Posion::OnTriggerEnter2D(engine::Collider2D& other) {
    auto* fighter = dynamic_cast<OtherCharacter*>(other.GetComponentInParent<Character>());
    if (!fighter) return;
    auto* skills = GetSystem<ISkillSystem>();
    if (skills && skills->GetSkillSuperCount(kRootingKey) == 1) {
        fighter->aimMoveSpeed = 0;
        // Testing for equality sends the cut once per enabling: the fifth entry raises the count
        // to 5 and passes by.
        if (++count == kRootedForCut) SendEvent(DecreaseSomeSkillCDEvent{kCloudSkill, kCutPercent});
    }
    fighter->GetBuff(BuffType::Posion, kCloudStacks);
}

}  // namespace tarnwick
