#pragma once
#include "kit/Architecture.h"

namespace tarnwick {

// Registered for completeness of the container; nothing calls its operations, which only report
// that they are not implemented (the skill bar does this work itself).
class ISkillWindowSystem : public kit::ISystem {
  public:
    virtual void SetSkillButtonPostion();
    virtual void UseSkill();
};

}  // namespace tarnwick
