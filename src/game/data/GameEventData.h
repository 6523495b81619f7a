/*
 * Holds one row type and its table, keyed by ID; the reader fills the rows from the JSON file
 * named by Address.
 */
#pragma once
#include <string>

#include "game/data/Table.h"

namespace tarnwick {

struct GameEventDataRow {
    int ID = 0;
    std::string Des;
    std::string Choose_1;
    std::string Choose_2;
    std::string Des_1;
    std::string Des_2;
};

// Texts of the map-event book.
class GameEventData : public Table<GameEventDataRow, &GameEventDataRow::ID> {
  public:
    static constexpr const char* Address = "GameEventData";
};

}  // namespace tarnwick
