#pragma once
// Calls from the run flow and the run save into systems that are still being built. Each helper
// makes the call when the other side declares the operation under the name below and otherwise
// does nothing (or answers the fallback), so a run can be played while those systems grow. A
// helper can be replaced by the plain call once its operation exists.
#include "game/combat/Character.h"
#include "game/gear/ICardSystem.h"
#include "game/gear/IEquipmentFunctionSystem.h"
#include "game/gear/IPotionSystem.h"
#include "game/gear/IUpgradeSystem.h"
#include "game/player/IPlayerModel.h"
#include "game/skills/ISkillSystem.h"

#if __has_include("game/combat/Player.h")
#include "game/combat/Player.h"
#define TARNWICK_HAS_PLAYER_FIGHTER 1
#endif

namespace tarnwick::seam {

// The player's fighter as a Character, or nullptr while there is none in the scene.
inline Character* PlayerFighter(IPlayerModel* model) {
#ifdef TARNWICK_HAS_PLAYER_FIGHTER
    if (model && model->Player) return static_cast<Character*>(model->Player);
#else
    (void)model;
#endif
    return nullptr;
}

// A scene without a player's fighter (tests of the run flow alone) counts as a living player.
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

template <class S>
float GetSkillRestore(S* s, SkillRestore which) {
    if (!s) return 0;
    switch (which) {
        case SkillRestore::HPStartBattle:
            if constexpr (requires { static_cast<float>(s->RestoreHPStartBattle.Value()); })
                return s->RestoreHPStartBattle.Value();
            break;
        case SkillRestore::HPEndBattle:
            if constexpr (requires { static_cast<float>(s->RestoreHPEndBattle.Value()); })
                return s->RestoreHPEndBattle.Value();
            break;
        case SkillRestore::MPStartBattle:
            if constexpr (requires { static_cast<float>(s->RestoreMPStartBattle.Value()); })
                return s->RestoreMPStartBattle.Value();
            break;
        case SkillRestore::MPEndBattle:
            if constexpr (requires { static_cast<float>(s->RestoreMPEndBattle.Value()); })
                return s->RestoreMPEndBattle.Value();
            break;
        case SkillRestore::MPOnDamage:
            if constexpr (requires { static_cast<float>(s->RestoreMPOnDamage.Value()); })
                return s->RestoreMPOnDamage.Value();
            break;
    }
    return 0;
}

template <class S>
void ClearSkillRestores(S* s) {
    if (!s) return;
    if constexpr (requires { s->RestoreMPOnDamage = 0.f; }) s->RestoreMPOnDamage = 0.f;
    if constexpr (requires { s->RestoreHPEndBattle = 0.f; }) s->RestoreHPEndBattle = 0.f;
    if constexpr (requires { s->RestoreHPStartBattle = 0.f; }) s->RestoreHPStartBattle = 0.f;
    if constexpr (requires { s->RestoreMPEndBattle = 0.f; }) s->RestoreMPEndBattle = 0.f;
    if constexpr (requires { s->RestoreMPStartBattle = 0.f; }) s->RestoreMPStartBattle = 0.f;
}

template <class S>
void ClearSkillSuperCount(S* s) {
    if constexpr (requires { s->SkillSuperCount.clear(); })
        if (s) s->SkillSuperCount.clear();
}
template <class S>
void ClearSkillNormalCount(S* s) {
    if constexpr (requires { s->SkillNormalCount.clear(); })
        if (s) s->SkillNormalCount.clear();
}
template <class S>
void ClearSkill24PlusDamage(S* s) {
    if constexpr (requires { s->skill24_plusDamage = 0.f; })
        if (s) s->skill24_plusDamage = 0.f;
}

// The potion equipped for this run (0: none), or the fallback while the potion system cannot say.
template <class P>
int PotionID(P* p, int fallback) {
    if constexpr (requires { static_cast<int>(p->potionID.Value()); })
        if (p) return p->potionID.Value();
    return fallback;
}
template <class P>
void SetPotionID(P* p, int id) {
    if constexpr (requires { p->potionID = id; })
        if (p) p->potionID = id;
}

template <class C>
void TriggerACard(C* c, int cardID, int cardLevel, float cardValue) {
    if constexpr (requires { c->TriggerACard(cardID, cardLevel, cardValue); })
        if (c) c->TriggerACard(cardID, cardLevel, cardValue);
}

template <class E>
void EatSkillFunc(E* e, int skillID, int level) {
    if constexpr (requires { e->EatSkillFunc(skillID, level); })
        if (e) e->EatSkillFunc(skillID, level);
}

template <class U>
void TriggerUpgrade(U* u, int upgradeID) {
    if constexpr (requires { u->TriggerUpgrade(upgradeID); })
        if (u) u->TriggerUpgrade(upgradeID);
}

}  // namespace tarnwick::seam
