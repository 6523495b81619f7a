/*
 * Holds the row and table type for skills, looked up by ID, with damage and coefficients as lists
 * of floats.
 */
#pragma once
#include <string>
#include <vector>

#include "game/data/Table.h"

namespace tarnwick {

struct SkillDataRow {
    int ID = 0;
    std::string Name;
    std::string Name_Chinese;
    std::string Description_Chinese;
    std::string up_1;
    std::string up_2;
    std::string up_3;
    float MPSpend = 0;
    int SpendSort = 0;
    float CoolDown = 0;
    // The reader takes a list of any length, even an empty one, and does not compare it with the
    // other lists.
    std::vector<float> BaseDamage;
    int DamageSort = 0;
    std::vector<float> BaseDamage_Change;
    std::vector<float> ADCoe;
    std::vector<float> APCoe;
    int Icon = 0;
    int Ter = 0;
    int Professional = 0;
    int Type = 0;
};

// Learnable skills 0 to 45 and the effect-only skills from 1000.
class SkillData : public Table<SkillDataRow, &SkillDataRow::ID> {
  public:
    static constexpr const char* Address = "SkillData";
};

}  // namespace tarnwick
