/*
 * Holds the row and table type for items, looked up by ID; the reader reports a problem when a row
 * lacks a member.
 */
#pragma once
#include <string>

#include "game/data/Table.h"

namespace tarnwick {

struct ItemDataRow {
    int ID = 0;
    int ImageID = 0;
    std::string Name_Chinese;
    std::string Description_Chinese;
    int Value = 0;
    int Quality = 0;
    int EffectType = 0;
    std::string Type;
};

// In-run items.
class ItemData : public Table<ItemDataRow, &ItemDataRow::ID> {
  public:
    static constexpr const char* Address = "ItemData";
};

}  // namespace tarnwick
