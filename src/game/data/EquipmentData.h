/*
 * Declares a plain row type and its table keyed by ID, which DataModel loads and hands out
 * read-only.
 */
#pragma once
#include <string>
#include <vector>

#include "game/data/Table.h"

namespace tarnwick {

struct EquipmentDataRow {
    int ID = 0;
    int EquipType = 0;
    // The vectors start empty and nothing here fixes their length, so check the size before
    // indexing.
    std::vector<float> sizeAndOffset;
    std::vector<float> Offset_InBattle;
    std::vector<float> HandR_pos;
    std::vector<float> HandL_pos;
    std::vector<float> HandR_pos_attack;
    std::vector<float> HandR_rot_attack;
    std::vector<float> HandL_pos_attack;
    std::vector<float> HandR_pos_hitted;
    std::vector<float> HandL_pos_hitted;
    float attackTime = 0;
    float attackType = 0;
    int attackSkill = 0;
    float attackRange = 0;
    float attackSpeed = 0;
};

// Combat and hand geometry of weapons and armours; keys shared with InventoryItemData.
class EquipmentData : public Table<EquipmentDataRow, &EquipmentDataRow::ID> {
  public:
    // DataModel loads the table by this address and also prefixes its load error with it.
    static constexpr const char* Address = "EquipmentData";
};

}  // namespace tarnwick
