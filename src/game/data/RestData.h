#pragma once
#include <string>

#include "game/data/Table.h"

namespace tarnwick {

struct RestDataRow {
    int ID = 0;
    std::string Name;
    std::string Description_Chinese;
    float value = 0;
    int skill = 0;
};

// Choices of a rest stop; choice k is row k + 1.
class RestData : public Table<RestDataRow, &RestDataRow::ID> {
  public:
    static constexpr const char* Address = "RestData";
};

}  // namespace tarnwick
