#pragma once
#include "kit/Architecture.h"

namespace tarnwick {

class ISkillWindowSystem : public kit::ISystem {
  public:
};

}  // namespace tarnwick
