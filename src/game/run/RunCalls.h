#pragma once
// Calls of the run flow and the run save into the fighter and the skill, potion, card, equipment
// and blessing systems, safe when the scene has no player's fighter (tests of the run flow alone)
// or a system is missing from a test container.
#include "game/combat/Character.h"
#include "game/combat/Player.h"
#include "game/gear/ICardSystem.h"
#include "game/gear/IEquipmentFunctionSystem.h"
#include "game/gear/IPotionSystem.h"
#include "game/gear/IUpgradeSystem.h"
#include "game/player/IPlayerModel.h"
#include "game/skills/ISkillSystem.h"

namespace tarnwick::runcall {

// The player's fighter as a Character, or nullptr while there is none in the scene.
inline Character* PlayerFighter(IPlayerModel* model) {
    return model ? static_cast<Character*>(model->Player.Get()) : nullptr;
}

// A scene without a player's fighter counts as a living player.
inline bool PlayerAlive(IPlayerModel* model) {
    Character* f = PlayerFighter(model);
    return !f || f->isAlive;
}

inline void PlayerRestoreHP(IPlayerModel* model, float hp) {
    if (Character* f = PlayerFighter(model)) f->RestoreHP(hp);
}
inline void PlayerRestoreMP(IPlayerModel* model, float mp) {
    if (Character* f = PlayerFighter(model)) f->RestoreMP(mp);
}
inline void PlayerRunInit(IPlayerModel* model) {
    if (Character* f = PlayerFighter(model)) f->PlayerInit();
}
inline void PlayerClearBurning(IPlayerModel* model) {
    if (Character* f = PlayerFighter(model)) f->isBurnt = false;
}

// The skill system's five restore percentages.
enum class SkillRestore { HPStartBattle, HPEndBattle, MPStartBattle, MPEndBattle, MPOnDamage };

inline float GetSkillRestore(ISkillSystem* s, SkillRestore which) {
    if (!s) return 0;
    switch (which) {
        case SkillRestore::HPStartBattle:
            return s->RestoreHPStartBattle.Value();
        case SkillRestore::HPEndBattle:
            return s->RestoreHPEndBattle.Value();
        case SkillRestore::MPStartBattle:
            return s->RestoreMPStartBattle.Value();
        case SkillRestore::MPEndBattle:
            return s->RestoreMPEndBattle.Value();
        case SkillRestore::MPOnDamage:
            return s->RestoreMPOnDamage.Value();
    }
    return 0;
}

// In the run reset's order.
inline void ClearSkillRestores(ISkillSystem* s) {
    if (!s) return;
    s->RestoreMPOnDamage = 0.f;
    s->RestoreHPEndBattle = 0.f;
    s->RestoreHPStartBattle = 0.f;
    s->RestoreMPEndBattle = 0.f;
    s->RestoreMPStartBattle = 0.f;
}

inline void ClearSkillSuperCount(ISkillSystem* s) {
    if (s) s->SkillSuperCount.clear();
}
inline void ClearSkillNormalCount(ISkillSystem* s) {
    if (s) s->SkillNormalCount.clear();
}
inline void ClearSkill24PlusDamage(ISkillSystem* s) {
    if (s) s->skill24_plusDamage = 0.f;
}

// The potion equipped for this run (0: none), or the fallback without a potion system.
inline int PotionID(IPotionSystem* p, int fallback) {
    return p ? p->potionID.Value() : fallback;
}
inline void SetPotionID(IPotionSystem* p, int id) {
    if (p) p->potionID = id;
}

inline void TriggerACard(ICardSystem* c, int cardID, int cardLevel, float cardValue) {
    if (c) c->TriggerACard(cardID, cardLevel, cardValue);
}
inline void EatSkillFunc(IEquipmentFunctionSystem* e, int skillID, int level) {
    if (e) e->EatSkillFunc(skillID, level);
}
inline void TriggerUpgrade(IUpgradeSystem* u, int upgradeID) {
    if (u) u->TriggerUpgrade(upgradeID);
}
// A saved blessing replayed: counted as bought, so prices follow what the run holds.
inline void ContinueUpgrade(IUpgradeSystem* u, int upgradeID) {
    if (u) u->ContinueUpgrade(upgradeID);
}

}  // namespace tarnwick::runcall
