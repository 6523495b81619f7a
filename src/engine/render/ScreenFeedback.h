#pragma once
#include "engine/scene/Engine.h"
#include "engine/scene/Math.h"

namespace engine::render {

// Whole-screen feedback: the camera shakes, the screen flashes. Runs on real time so that it
// fades even while the game is paused.
class ScreenFeedback : public EngineModule {
  public:
    explicit ScreenFeedback(Engine& engine) : engine_(engine) {}

    // amplitude in world units, fading out over seconds
    void Shake(float amplitude, float seconds);
    // a colour laid over the screen, fading from its alpha to nothing over seconds
    void Flash(Color color, float seconds);

    Vec2 ShakeOffset() const { return offset_; }
    Color FlashColor() const;
    bool Active() const { return shakeLeft_ > 0 || flashLeft_ > 0; }

    void OnLateFrame() override;

  private:
    Engine& engine_;
    float shakeAmplitude_ = 0, shakeTime_ = 0, shakeLeft_ = 0;
    Color flash_{};
    float flashTime_ = 0, flashLeft_ = 0;
    Vec2 offset_{};
    std::uint32_t seed_ = 0x2545F491u;
};

}  // namespace engine::render
