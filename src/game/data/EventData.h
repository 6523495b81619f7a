#pragma once
#include <string>

#include "game/data/Table.h"

namespace tarnwick {

struct EventDataRow {
    int ID = 0;
    std::string Name;
    std::string Description_Chinese;
    int Icon = 0;
    int Weight = 0;
    float Value = 0;
    int MaxLevel = 0;
    int Ter = 0;
};

// The cards; rows 1 to 5 also weigh the five map-event kinds.
class EventData : public Table<EventDataRow, &EventDataRow::ID> {
  public:
    static constexpr const char* Address = "EventData";
};

}  // namespace tarnwick
