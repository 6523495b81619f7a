#pragma once
#include <array>

#include "game/frame/IControllerExtension.h"

namespace engine::ui {
class Text;
}

namespace tarnwick {

// A currency counter: the shown number runs to the target, faster the further it is, the text
// enlarged while it runs.
class CurrencyCounter : public IControllerExtension {
  public:
    std::array<float, 3> scale{1.2f, 1.2f, 1.2f};
    int Shown() const { return shown_; }
    int Target() const { return target_; }
    bool Counting() const { return changeGold_; }

    void Update(float dt) override;

  protected:
    // Shows value at once, with no animation.
    void ShowAt(int value);
    // Stops the running animation and starts one towards value.
    void CountTo(int value);

  private:
    engine::ui::Text* Label();
    void SetScale(float s);
    int shown_ = 0;
    int target_ = 0;
    bool changeGold_ = false;
};

// The run's gold, on the top bar.
class GoldPanel : public CurrencyCounter {
  public:
    static constexpr float kSubscribeDelay = 1;
    int gold() const { return Shown(); }
    void Start() override;
};

// The persistent SuperGold.
class SuperGoldPanel : public CurrencyCounter {
  public:
    int superGold() const { return Shown(); }
    void Start() override;
};

}  // namespace tarnwick
