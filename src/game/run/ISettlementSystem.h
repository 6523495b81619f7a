/*
 * Adds nothing to kit::ISystem beyond a distinct type.
 */
#pragma once
#include "kit/Architecture.h"

namespace tarnwick {

class ISettlementSystem : public kit::ISystem {
  public:
};

}  // namespace tarnwick
