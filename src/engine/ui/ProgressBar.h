#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/ui/Listeners.h"

namespace engine::ui {

class Image;

// A bar showing a value from 0 to 1 through the fill amount of its fill image. It can jump to a
// value or run to one at its own speed; a decrease that reaches its target is announced.
class ProgressBar : public Component {
  public:
    Image* fill = nullptr;    // default: the image of the child "Fill", else the node's own image
    float decreaseSpeed = 1;  // value per second while running down
    float increaseSpeed = 4;  // value per second while running up
    bool useUnscaledTime = false;
    Listeners<> onDecreaseFinished;

    float Value() const { return value_; }
    float Target() const { return target_; }
    bool Running() const { return value_ != target_; }

    void SetValue(float v);  // at once; stops a run
    void MoveTo(float v);    // runs there
    void SetDecreaseSpeed(float perSecond) { decreaseSpeed = perSecond; }
    void Bump(float amount = 0.12f, float seconds = 0.25f);  // a short swell of the bar

    void Awake() override;
    void Update(float dt) override;

  private:
    void Show();
    float value_ = 1;
    float target_ = 1;
    float bumpLeft_ = 0;
    float bumpTime_ = 0;
    float bumpAmount_ = 0;
    Vec2 baseScale_{1, 1};
};

}  // namespace engine::ui
