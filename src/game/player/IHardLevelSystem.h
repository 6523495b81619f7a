/*
 * Adds no members to kit::ISystem, only a distinct type.
 */
#pragma once
#include "kit/Architecture.h"

namespace tarnwick {

class IHardLevelSystem : public kit::ISystem {
public:
};

}  // namespace tarnwick
