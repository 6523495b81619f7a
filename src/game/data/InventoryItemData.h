#pragma once
#include <string>

#include "game/data/Table.h"

namespace tarnwick {

struct InventoryItemDataRow {
    int ID = 0;
    std::string Name_Chinese;
    std::string Des_Shop;
    int Price = 0;
    std::string Des_Chinese;
    int image = 0;
    int Type = 0;
};

// Equipment, potions and bodies as owned and sold on the home screen.
class InventoryItemData : public Table<InventoryItemDataRow, &InventoryItemDataRow::ID> {
  public:
    static constexpr const char* Address = "InventoryItemData";
};

}  // namespace tarnwick
