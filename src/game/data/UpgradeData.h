/*
 * Row layout and table type for the upgrade data, keyed by ID; the field names must match the JSON
 * member names.
 */
#pragma once
#include <string>

#include "game/data/Table.h"

namespace tarnwick {

struct UpgradeDataRow {
    int ID = 0;
    std::string Des_Chinese;
    std::string des;
    float Value = 0;
    int Icon = 0;
    int Price = 0;
    int Type = 0;
};

// Blessings.
class UpgradeData : public Table<UpgradeDataRow, &UpgradeDataRow::ID> {
  public:
    static constexpr const char* Address = "UpgradeData";
};

}  // namespace tarnwick
