#pragma once
#include <string>
#include <vector>

#include "game/data/Table.h"

namespace tarnwick {

struct EnemyDataRow {
    int ID = 0;
    std::string Name;
    std::string Name_Chinese;
    std::string Des_Chinese;
    float Weight = 0;
    int Skill = 0;
    int Skill_Power = 0;
    int Idle_icon = 0;
    int Attack_icon = 0;
    int Hitted_icon = 0;
    int Die_icon = 0;
    int Hair_icon = 0;
    std::vector<float> Hair_pos;
    int Weapon = 0;
    int Aromr = 0;
    int UpgradeType = 0;
};

// One row per fighter look: enemy kinds, their boss looks (kind + 1), the companion and the player's two
// bodies.
class EnemyData : public Table<EnemyDataRow, &EnemyDataRow::ID> {
  public:
    static constexpr const char* Address = "EnemyData";
};

}  // namespace tarnwick
