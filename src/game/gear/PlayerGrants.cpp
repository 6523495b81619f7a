/*
 * Carries out the shared steps that need more than a stat change: healing and mana go through the
 * player's fighter, and random level-ups go through the skill list and GetSkill.
 */
#include "game/gear/PlayerGrants.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/combat/Character.h"
#include "game/combat/Player.h"

namespace tarnwick::grant {

namespace {
// The cast to the base class needs the complete Player type, hence the include of Player.h. A null
// fighter stays null, which the callers check.
Character* Fighter(IPlayerModel& p) {
    return static_cast<Character*>(p.Player.Get());
}
}  // namespace

void Heal(IPlayerModel& p, float hp) {
    if (Character* f = Fighter(p)) f->RestoreHP(hp);
}

void GainMana(IPlayerModel& p, float mp) {
    if (Character* f = Fighter(p)) f->RestoreMP(mp);
}

void LevelUpRandomSkills(IPlayerModel& p, int count, std::string_view who) {
    for (int i = 0; i < count; ++i) {
        if (p.skillList.empty()) {
            engine::log::Warn(std::string(who) + ": no skill learned to level up; " +
                              std::to_string(count - i) + " level(s) are lost");
            return;
        }
        // Drawn anew each round, so one skill can gain several levels in a single call.
        const int at = engine::Random::Instance().Range(0, static_cast<int>(p.skillList.size()));
        const SkillEntry& entry = p.skillList[static_cast<std::size_t>(at)];
        if (const auto id = entry.find("skillID"); id != entry.end()) p.GetSkill(id->second);
    }
}

}  // namespace tarnwick::grant
