#pragma once
// What the event records share. Records are small values copied into each handler; a field a sender
// leaves unset keeps its default. Lists are borrowed from the sender (nullptr: no list) and must not
// be kept; fighter and node references are live scene objects.
#include <vector>

namespace tarnwick {

using IntList = const std::vector<int>*;

}  // namespace tarnwick
