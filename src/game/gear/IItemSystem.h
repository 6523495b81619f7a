#pragma once
#include "kit/Architecture.h"

namespace tarnwick {

class IItemSystem : public kit::ISystem {
  public:
    // Deals one item of quality ter, removing it from its pool.
    virtual int GetAnItem(int ter) = 0;
};

}  // namespace tarnwick
