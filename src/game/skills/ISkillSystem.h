#pragma once
#include "kit/Architecture.h"

namespace tarnwick {

class ISkillSystem : public kit::ISystem {
public:
};

}  // namespace tarnwick
