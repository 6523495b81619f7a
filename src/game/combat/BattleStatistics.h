#pragma once
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace tarnwick {

// One summary row per battle, kept by the damage system for the statistics export.
struct BattleStatistics {
    // The statistic keys of battleInfo, in column order.
    static constexpr std::array<const char*, 9> kKeys = {"玩家总伤害", "dps",       "时间",
                                                        "玩家总受伤", "tps",       "损失血量",
                                                        "损失血量%",  "损失蓝量", "损失蓝量%"};

    BattleStatistics() {
        for (const char* key : kKeys) battleInfo[key];
    }

    // One list per statistic, one element per recorded battle.
    std::map<std::string, std::vector<float>> battleInfo;
    std::string _des;
    std::vector<std::string> des;
    float startTime = 0, endTime = 0;
    float startHP = 0, endHP = 0;
    float startMP = 0, endMP = 0;
    float allDamage_enemy = 0;
    float allDamage_player = 0;

    // Appends the current battle; maxHP and maxMP are the player's HP() and MP(). A zero duration
    // or maximum (or a value that is not a number) gives 0, never infinity or NaN.
    void ExportDPS(float maxHP, float maxMP) {
        const float t = endTime - startTime;
        auto per = [](float value, float by) {
            const float q = by != 0 ? value / by : 0.f;
            return std::isfinite(q) ? q : 0.f;
        };
        const float values[] = {allDamage_enemy,
                                per(allDamage_enemy, t),
                                t,
                                allDamage_player,
                                per(allDamage_player, t),
                                startHP - endHP,
                                per(startHP - endHP, maxHP),
                                startMP - endMP,
                                per(startMP - endMP, maxMP)};
        for (std::size_t i = 0; i < kKeys.size(); ++i) battleInfo[kKeys[i]].push_back(values[i]);
        des.push_back(_des);
    }
    std::size_t Count() const {
        auto it = battleInfo.find(kKeys[0]);
        return it == battleInfo.end() ? 0 : it->second.size();
    }
};

}  // namespace tarnwick
