#pragma once
#include <string>

#include "game/combat/CharacterTypes.h"
#include "game/combat/DamageTotals.h"
#include "kit/Architecture.h"

namespace tarnwick {

class Character;
struct CharactorProp;
struct BattleStatistics;

// The one place where a fighter hurts another: every hit goes through Damage, which applies the
// attacker's weakening, the sufferer's reductions, the rules of the damage type, sends the combat
// events and ends in the sufferer's Damaged1.
class IDamageSystem : public kit::ISystem {
  public:
    // Hit power 1: an ordinary knock-back.
    virtual void Damage(Character* attacker, Character* sufferer, float damage, DamageType type,
                        const std::string& source) = 0;
    // hitPower scales the knock-back; -1 means no knock-back reaction at all. A player's `attack`
    // hit is followed by attackTimes - 1 extra hits, 0.1 s apart.
    virtual void Damage(Character* attacker, Character* sufferer, float damage, DamageType type,
                        const std::string& source, float hitPower) = 0;

    // Raw damage taken by the player, per attacker name.
    virtual const DamageTotals& DamageFor_player() const = 0;
    // Raw damage taken by every other fighter, per source label.
    virtual const DamageTotals& DamageFor_enemy() const = 0;

    // One summary row per battle since launch (start and end, health, mana, both damage totals,
    // level and step), recorded at the battle's end.
    virtual const BattleStatistics& Statistics() const = 0;
    // Records the battle in progress, if any, as it stands now (an export at exit).
    virtual void RecordOpenBattle() = 0;
    // Writes the statistics workbook into the export folder (a folder per day, a file per
    // minute, never over an earlier one); the path written, or empty after an error line. The
    // button of the battle statistics list calls this.
    virtual std::string ExportData() = 0;
    // The same workbook into file.
    virtual bool ExportData(const std::string& file) = 0;

    // BaseDamage[0] + ATK() x ADCoe[0] + AP() x APCoe[0] of the skill's row; DamageRate does not
    // enter the result.
    virtual float CalculateDamage(int skillID, const CharactorProp& prop, float DamageRate) = 0;
};

}  // namespace tarnwick
