#pragma once
#include <optional>

#include "game/frame/IControllerExtension.h"

namespace engine::ui {
class Text;
}

namespace tarnwick {

class IHardLevelSystem;

// The difficulty arrows: its children "Left" and "Right" step the chosen level of the current
// game type between 0 and the highest unlocked one.
class HardLevelButton : public IControllerExtension {
  public:
    // The level one step (delta) from stored, or nothing when the step leads nowhere new. A stored
    // level outside 0..unlocked (an edited profile) is taken as the nearest level in range first,
    // so every step lands in range.
    static std::optional<int> Step(int stored, int unlocked, int delta);

    void Start() override;
    void Left();
    void Right();

  private:
    void Move(int delta);
    IHardLevelSystem* hardLevelSystem_ = nullptr;
};

// "强化{level}:{description}" of the chosen difficulty of the current game type.
class HardLevelText : public IControllerExtension {
  public:
    engine::ui::Text* text = nullptr;

    void Start() override;
    void ChangeText();
};

}  // namespace tarnwick
