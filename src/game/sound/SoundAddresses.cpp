/*
 * Chooses the cast sound of a skill and checks the order of the sound tables at compile time.
 * Certain skill IDs have a fixed sound that wins over the damage sort, and an unlisted sort falls
 * back to the chime.
 */
#include "game/sound/SoundAddresses.h"

namespace tarnwick::sound {

namespace {

// A row left out is caught too: the last slot of kEffects is then zero-filled, reads as Hit and
// does not match index 18.
constexpr bool InEnumOrder() {
    for (std::size_t i = 0; i < kEffects.size(); ++i)
        if (static_cast<std::size_t>(kEffects[i].effect) != i) return false;
    for (std::size_t i = 0; i < kMusic.size(); ++i)
        if (static_cast<std::size_t>(kMusic[i].music) != i) return false;
    return true;
}
static_assert(InEnumOrder(), "the sound tables are looked up by enum value");

}  // namespace

Effect SkillEffect(int skillID, int damageSort) {
    switch (skillID) {
        case 8:   // 召唤灵蛇
        case 43:  // 异能活化
            return Effect::SkillSummon;
        default:
            break;
    }
    switch (damageSort) {
        case 0:
            return Effect::SkillBlade;
        case 1:
            return Effect::SkillArcane;
        case 2:
            return Effect::SkillFire;
        case 3:
            return Effect::SkillPoison;
        case 4:
            return Effect::SkillHoly;
        case 5:
            return Effect::SkillGuard;
        case 6:
            return Effect::SkillDark;
        default:
            return Effect::SkillChime;
    }
}

}  // namespace tarnwick::sound
