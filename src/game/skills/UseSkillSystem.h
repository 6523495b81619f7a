/*
 * Declares the system that keeps effect templates by skill ID and spawns from them on cast events.
 */
#pragma once
#include <map>
#include <memory>

#include "game/skills/IUseSkillSystem.h"

namespace tarnwick {

struct SendSkillEvent;

class UseSkillSystem : public IUseSkillSystem {
  protected:
    void OnInit() override;

  private:
    void Spawn(const SendSkillEvent& e);
    std::map<int, std::shared_ptr<const engine::NodeTemplate>> templates_;
};

}  // namespace tarnwick
