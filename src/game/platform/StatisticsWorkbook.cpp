/*
 * Exports battle statistics to an xlsx file through libxlsxwriter and picks file names for such
 * exports. The writer sets up two sheets and their formats, fills the battle sheet row by row and
 * the damage sheet as two side-by-side tables, then closes the workbook, which is when the file is
 * written. Choosing a name and writing are separate steps that share no state, so the caller
 * passes the path from one to the other.
 */
#include "game/platform/StatisticsWorkbook.h"

#include <xlsxwriter.h>

#include <cmath>
#include <ctime>
#include <system_error>

#include "engine/core/Log.h"
#include "game/combat/BattleStatistics.h"
#include "game/combat/DamageTotals.h"

namespace tarnwick {

namespace {

constexpr const char* kBattleSheet = "战斗记录";
constexpr const char* kDamageSheet = "伤害记录";
constexpr const char* kBattleHeaders[] = {"关卡",     "总伤害",   "dps",      "时间",      "承伤",    "tps",
                                          "损失血量", "损失血量%", "损失蓝量", "损失蓝量%", "事件描述"};
constexpr const char* kDamageHeaders[] = {"玩家伤害来源", "伤害值", "敌人伤害来源", "伤害值"};

// A worksheet number cell cannot hold NaN or infinity, so such a value is written as 0.
double Finite(float v) {
    return std::isfinite(v) ? v : 0.0;
}

}  // namespace

bool WriteStatisticsWorkbook(const std::filesystem::path& file, const BattleStatistics& stats,
                             const DamageTotals& damageForPlayer, const DamageTotals& damageForEnemy) {
    // The error code keeps create_directories from throwing. A folder that could not be made shows
    // up later, as an error from workbook_close.
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    lxw_workbook* book = workbook_new(file.string().c_str());
    if (!book) {
        engine::log::Error("statistics: cannot create " + file.string());
        return false;
    }
    // A new workbook has no rows to clear.
    lxw_worksheet* battles = workbook_add_worksheet(book, kBattleSheet);
    lxw_worksheet* damage = workbook_add_worksheet(book, kDamageSheet);
    lxw_format* whole = workbook_add_format(book);
    format_set_num_format(whole, "##0");
    lxw_format* percent = workbook_add_format(book);
    format_set_num_format(percent, "##0.0%");

    // Columns 1 to 7 and 9 whole numbers, 8 and 10 percentages (counted from 1, as a reader does).
    lxw_format* columnFormat[11] = {};
    for (int c = 0; c < 10; ++c) columnFormat[c] = (c == 7 || c == 9) ? percent : whole;
    for (lxw_col_t c = 0; c < 10; ++c) worksheet_set_column(battles, c, c, 12, columnFormat[c]);
    worksheet_set_column(battles, 10, 10, 24, nullptr);

    for (lxw_col_t c = 0; c < 11; ++c) worksheet_write_string(battles, 0, c, kBattleHeaders[c], nullptr);
    const std::size_t rows = stats.Count();
    for (std::size_t j = 0; j < rows; ++j) {
        // Row 0 holds the headers, so the battle at index 0 goes to row 1 and is numbered 1.
        const auto row = static_cast<lxw_row_t>(j + 1);
        worksheet_write_number(battles, row, 0, static_cast<double>(j + 1), columnFormat[0]);
        for (std::size_t k = 0; k < BattleStatistics::kKeys.size(); ++k) {
            auto list = stats.battleInfo.find(BattleStatistics::kKeys[k]);
            // A list that is missing or short leaves its cell empty.
            if (list == stats.battleInfo.end() || j >= list->second.size()) continue;
            // Column 0 holds the battle number, so key 0 lands in column 1. The headers therefore
            // depend on the order of kKeys, and a tenth key would run into the description in
            // column 10.
            const auto col = static_cast<lxw_col_t>(k + 1);
            worksheet_write_number(battles, row, col, Finite(list->second[j]), columnFormat[col]);
        }
        if (j < stats.des.size()) worksheet_write_string(battles, row, 10, stats.des[j].c_str(), nullptr);
    }

    for (lxw_col_t c = 0; c < 4; ++c) worksheet_write_string(damage, 0, c, kDamageHeaders[c], nullptr);
    // Lays one set of totals out from row 1 downwards, the key in col and the value beside it.
    // Starting at columns 0 and 2 keeps the two tables apart, whatever their lengths.
    auto list = [damage](const DamageTotals& totals, lxw_col_t col) {
        lxw_row_t row = 1;
        for (const auto& [key, value] : totals) {
            worksheet_write_string(damage, row, col, key.c_str(), nullptr);
            worksheet_write_number(damage, row, col + 1, Finite(value), nullptr);
            ++row;
        }
    };
    list(damageForPlayer, 0);
    list(damageForEnemy, 2);

    // Closing writes the file and frees the workbook, on failure too, so book, its sheets and its
    // formats must not be used after this call.
    const lxw_error result = workbook_close(book);
    if (result != LXW_NO_ERROR) {
        engine::log::Error("statistics: cannot write " + file.string() + " (" + lxw_strerror(result) + ")");
        return false;
    }
    return true;
}

std::filesystem::path StatisticsFileFor(const std::filesystem::path& folder,
                                        std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    const std::filesystem::path day =
        folder / (std::to_string(local.tm_mon + 1) + "月" + std::to_string(local.tm_mday) + "日");
    char minute[8];
    // The minutes keep their leading zero so that times stay distinct: 1:05 gives 105 and 10:05
    // gives 1005.
    std::snprintf(minute, sizeof(minute), "%d%02d", local.tm_hour, local.tm_min);
    std::error_code ec;
    std::filesystem::path file = day / (std::string(minute) + ".xlsx");
    // This only looks for a free name and creates nothing, so two calls in the same minute with no
    // write between them return the same path.
    for (int n = 2; std::filesystem::exists(file, ec); ++n)
        file = day / (std::string(minute) + "_" + std::to_string(n) + ".xlsx");
    return file;
}

}  // namespace tarnwick
