#pragma once
#include <string>

#include "game/data/Table.h"

namespace tarnwick {

struct HardLevelDataRow {
    int HardLevel = 0;
    int LevelCount = 0;
    int Firebone_rate = 0;
    int MaxHP = 0;
    int MaxMP = 0;
    int Boss_SpillHP = 0;
    int All_exNum = 0;
    int Boss_maxHP = 0;
    float Grow_coe = 0;
    float Grow_atk = 0;
    std::string Des;
};

// Difficulty rows of all game types in one table, keyed by HardLevel.
class HardLevelData : public Table<HardLevelDataRow, &HardLevelDataRow::HardLevel> {
  public:
    static constexpr const char* Address = "HardLevelData";
};

}  // namespace tarnwick
