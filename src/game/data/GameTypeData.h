#pragma once
#include <string>

#include "game/data/Table.h"

namespace tarnwick {

struct GameTypeDataRow {
    int ID = 0;
    int FirstLevel = 0;
    int FirstHardLevel = 0;
    int HardLevel_MAX = 0;
    int FirstEnemyID = 0;
};

// One row per game type; the offsets into the level, difficulty and enemy-level tables.
class GameTypeData : public Table<GameTypeDataRow, &GameTypeDataRow::ID> {
  public:
    static constexpr const char* Address = "GameTypeData";
};

}  // namespace tarnwick
