/*
 * Keeps one shake and one flash, each with a strength, a total time and the time left. OnLateFrame
 * counts both down and draws a fresh random shake offset, while FlashColor works out the faded
 * colour when asked.
 */
#include "engine/render/ScreenFeedback.h"

#include <algorithm>

namespace engine::render {

void ScreenFeedback::Shake(float amplitude, float seconds) {
    if (seconds <= 0 || amplitude <= 0) return;
    // A new shake never weakens one in progress.
    const float current = shakeTime_ > 0 ? shakeAmplitude_ * shakeLeft_ / shakeTime_ : 0;
    // Compared with the faded strength: a shake of 10 with half its time left counts as 5, so a
    // new one of 6 replaces it.
    if (amplitude < current) return;
    shakeAmplitude_ = amplitude;
    shakeTime_ = shakeLeft_ = seconds;
}

void ScreenFeedback::Flash(Color color, float seconds) {
    if (seconds <= 0) return;
    flash_ = color;
    flashTime_ = flashLeft_ = seconds;
}

Color ScreenFeedback::FlashColor() const {
    // Also guards the division below, since flashTime_ is 0 until the first flash.
    if (flashLeft_ <= 0) return Color::Clear();
    Color c = flash_;
    c.a *= flashLeft_ / flashTime_;
    return c;
}

void ScreenFeedback::OnLateFrame() {
    const float dt = engine_.GetTime().unscaledDeltaTime;
    if (shakeLeft_ > 0) {
        shakeLeft_ = std::max(0.f, shakeLeft_ - dt);
        const float k = shakeAmplitude_ * shakeLeft_ / shakeTime_;
        auto next = [this] {
            // Xorshift step: a nonzero seed never becomes zero, so the sequence cannot get stuck.
            seed_ ^= seed_ << 13;
            seed_ ^= seed_ >> 17;
            seed_ ^= seed_ << 5;
            // Maps the low 16 bits, 0 to 65535, onto -1 to 1.
            return static_cast<float>(seed_ & 0xFFFF) / 32767.5f - 1.f;
        };
        offset_ = {next() * k, next() * k};
    } else {
        offset_ = {};
    }
    if (flashLeft_ > 0) flashLeft_ = std::max(0.f, flashLeft_ - dt);
}

}  // namespace engine::render
