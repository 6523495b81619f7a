#pragma once
#include <string>

#include "game/data/Table.h"

namespace tarnwick {

// One omen group: up to ten changes, each a text (with {0} for the value), a value and a method.
struct EnemyUpgradeDataRow {
    static constexpr int MaxChanges = 10;

    int ID = 0;
    std::string Name_Chinese;
    int UP_Count = 0;
    std::string des;
    std::string Up_1;
    int value_1 = 0;
    int method_1 = 0;
    std::string Up_2;
    int value_2 = 0;
    int method_2 = 0;
    std::string Up_3;
    int value_3 = 0;
    int method_3 = 0;
    std::string Up_4;
    int value_4 = 0;
    int method_4 = 0;
    std::string Up_5;
    int value_5 = 0;
    int method_5 = 0;
    std::string Up_6;
    int value_6 = 0;
    int method_6 = 0;
    std::string Up_7;
    int value_7 = 0;
    int method_7 = 0;
    std::string Up_8;
    int value_8 = 0;
    int method_8 = 0;
    std::string Up_9;
    int value_9 = 0;
    int method_9 = 0;
    std::string Up_10;
    int value_10 = 0;
    int method_10 = 0;

    // The n-th change (1 to 10), as readers name it ("Up_" followed by n); outside that range an
    // empty text and 0.
    const std::string& Up(int n) const;
    int Value(int n) const;
    int Method(int n) const;
};

// Omen groups 0 to 11, referenced by EnemyData.UpgradeType.
class EnemyUpgradeData : public Table<EnemyUpgradeDataRow, &EnemyUpgradeDataRow::ID> {
  public:
    static constexpr const char* Address = "EnemyUpgradeData";
};

}  // namespace tarnwick
