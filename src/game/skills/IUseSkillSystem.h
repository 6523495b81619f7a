#pragma once
#include "kit/Architecture.h"

namespace tarnwick {

class IUseSkillSystem : public kit::ISystem {
  public:
};

}  // namespace tarnwick
