#pragma once
#include "kit/Architecture.h"

namespace tarnwick {

// The game's one container: every system and model, registered once in a fixed order.
class Tarnwick : public kit::Architecture<Tarnwick> {
  protected:
    void Init() override;
};

}  // namespace tarnwick
