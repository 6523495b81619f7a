#pragma once
#include <array>

#include "engine/scene/Weak.h"
#include "game/frame/IControllerExtension.h"

namespace engine {
class Node;
}

namespace tarnwick {

// The statue's second window: give up the skill of one slot of the bar for 3000 gold, and keep its
// effect for the rest of the run. Only slots that hold a skill can be chosen.
class UpgradeWindow2 : public IControllerExtension {
  public:
    static constexpr int kSlots = 4;
    static constexpr int kPrice = 3000;
    static constexpr int kLeastLevel = 4;

    std::array<engine::Weak<engine::Node>, kSlots> buttons;

    // One-time set-up by the interface root.
    void Init();
    void OnEnable() override;
    // Slot k chosen: cool-downs cleared, the window closes, and the bar is asked for the skill.
    void Choose(int k);
    void Exit();
    // A slot was chosen and its skill has not come back yet.
    bool Eating() const { return eating_; }

  private:
    void Show();
    void Eat(int skillID);
    bool inited_ = false;
    bool eating_ = false;
};

}  // namespace tarnwick
