#pragma once
#include <chrono>
#include <filesystem>
#include <string>

namespace tarnwick {

struct BattleStatistics;
class DamageTotals;

// Writes the statistics workbook: the sheet "战斗记录" (one row per recorded battle) and the sheet
// "伤害记录" (damage taken by the player per attacker, damage taken by others per source). False,
// with an error line, when the file could not be written.
bool WriteStatisticsWorkbook(const std::filesystem::path& file, const BattleStatistics& stats,
                             const DamageTotals& damageForPlayer, const DamageTotals& damageForEnemy);

// folder/<month>月<day>日/<hour><minutes>.xlsx for the local time when (the hour without a leading
// zero); an export of the same minute that would replace a file gets a suffix: 905_2.xlsx, 905_3.xlsx.
std::filesystem::path StatisticsFileFor(const std::filesystem::path& folder,
                                        std::chrono::system_clock::time_point when);

}  // namespace tarnwick
