#pragma once
#include <string>
#include <vector>

#include "game/data/Table.h"

namespace tarnwick {

struct LevelDataRow {
    int ID = 0;
    std::string Level;
    std::string Name;
    std::vector<int> Grade;
    std::vector<int> Type;
    std::vector<int> Type_Special;
    int Count = 0;
    int CountMAX_Special = 0;
    int Count_Elite = 0;
    int Count_Boss = 0;
    std::vector<int> EventList;
};

// One row per level of each game type, found at level number + FirstLevel.
class LevelData : public Table<LevelDataRow, &LevelDataRow::ID> {
  public:
    static constexpr const char* Address = "LevelData";
};

}  // namespace tarnwick
