/*
 * Holds the row and table type for professions, looked up by ID; Upgrades must be a JSON array
 * even for one entry.
 */
#pragma once
#include <string>
#include <vector>

#include "game/data/Table.h"

namespace tarnwick {

struct ProfessionalDataRow {
    int ID = 0;
    std::string Name_Chinese;
    std::vector<int> Upgrades;
    int PassAward = 0;
};

// Professions.
class ProfessionalData : public Table<ProfessionalDataRow, &ProfessionalDataRow::ID> {
  public:
    static constexpr const char* Address = "ProfessionalData";
};

}  // namespace tarnwick
