#pragma once
#include "kit/Architecture.h"

namespace engine {
struct NodeTemplate;
}  // namespace engine

namespace tarnwick {

// Turns every cast request into a live effect object under its caster; no operations of its own.
class IUseSkillSystem : public kit::ISystem {
  public:
};

}  // namespace tarnwick
