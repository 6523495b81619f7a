/*
 * Moves a shown value towards a target frame by frame and writes it into the fill image. SetValue
 * changes both together, MoveTo only the target, and Update closes the gap. The swell runs in the
 * same Update on its own unscaled timer.
 */
#include "engine/ui/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"

namespace engine::ui {

void ProgressBar::Awake() {
    if (!fill) {
        if (Node* f = GetNode().FindChild("Fill")) fill = f->GetComponent<Image>();
        if (!fill) fill = GetNode().GetComponent<Image>();
    }
    if (fill) fill->type = Image::Type::Filled;
    Show();
}

void ProgressBar::SetValue(float v) {
    value_ = target_ = std::clamp(v, 0.f, 1.f);
    Show();
}

void ProgressBar::MoveTo(float v) {
    target_ = std::clamp(v, 0.f, 1.f);
}

void ProgressBar::Bump(float amount, float seconds) {
    // Taken only while no swell runs; read in mid-swell, the enlarged scale would become the
    // resting one.
    if (bumpLeft_ <= 0) baseScale_ = GetNode().LocalScale();
    bumpAmount_ = amount;
    bumpTime_ = bumpLeft_ = std::max(seconds, 0.01f);
}

void ProgressBar::Update(float dt) {
    if (useUnscaledTime) dt = GetEngine()->GetTime().unscaledDeltaTime;
    if (value_ != target_) {
        const bool down = target_ < value_;
        const float speed = down ? decreaseSpeed : increaseSpeed;
        if (speed <= 0)
            value_ = target_;  // no speed: no run
        else if (down)
            value_ = std::max(target_, value_ - speed * dt);
        else
            value_ = std::min(target_, value_ + speed * dt);
        Show();
        // The max above lands exactly on the target, so the equality holds on the last step.
        if (down && value_ == target_) onDecreaseFinished.Invoke();
    }
    if (bumpLeft_ > 0) {
        bumpLeft_ = std::max(0.f, bumpLeft_ - GetEngine()->GetTime().unscaledDeltaTime);
        // Half a sine wave: an amount of 0.12 peaks at 1.12 halfway and returns to 1.
        const float k = 1 + bumpAmount_ * std::sin(3.14159265f * (1 - bumpLeft_ / bumpTime_));
        GetNode().SetLocalScale({baseScale_.x * k, baseScale_.y * k});
    }
}

void ProgressBar::Show() {
    if (fill) fill->fillAmount = value_;
}

}  // namespace engine::ui
