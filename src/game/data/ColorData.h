#pragma once
#include <string>

#include "game/data/Table.h"

namespace tarnwick {

struct ColorDataRow {
    int ID = 0;
    std::string Color;
};

// Colours by ID; each row's Color is an HTML colour text (hex or a colour name).
class ColorData : public Table<ColorDataRow, &ColorDataRow::ID> {
  public:
    static constexpr const char* Address = "ColorData";
};

}  // namespace tarnwick
