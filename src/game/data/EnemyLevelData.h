#pragma once
#include <string>

#include "game/data/Table.h"

namespace tarnwick {

struct EnemyLevelDataRow {
    int ID = 0;
    int Level = 0;
    int Atk = 0;
    int HP = 0;
    int DEF = 0;
};

// Enemy strength rows; a game type's grade rows start at its FirstEnemyID.
class EnemyLevelData : public Table<EnemyLevelDataRow, &EnemyLevelDataRow::ID> {
  public:
    static constexpr const char* Address = "EnemyLevelData";
};

}  // namespace tarnwick
