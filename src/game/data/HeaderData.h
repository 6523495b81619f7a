#pragma once
#include <string>

#include "game/data/Table.h"

namespace tarnwick {

struct HeaderDataRow {
    int id = 0;
    std::string header;
};

// Headings of the map-event book, keyed by id.
class HeaderData : public Table<HeaderDataRow, &HeaderDataRow::id> {
  public:
    static constexpr const char* Address = "HeaderData";
};

}  // namespace tarnwick
