#pragma once
#include "game/frame/IControllerExtension.h"

namespace tarnwick {

// How a heavy hit feels: the struck fighter's drawing stops for a few frames and the camera
// shakes. Only what is drawn changes; game time, the speed and the fight go on untouched.
class HitFeel : public IControllerExtension {
  public:
    // A hit is heavy when it is a crit or takes more than this share of the sufferer's HP.
    static constexpr float kHeavyShare = 0.12f;
    // About four frames at 60 fps, on real time.
    static constexpr float kHoldSeconds = 4.f / 60.f;
    static constexpr float kShakeAmplitude = 0.07f;  // world units
    static constexpr float kShakeSeconds = 0.22f;
    // Crits that are also big hits shake harder.
    static constexpr float kBothShakeFactor = 1.6f;

    static bool IsHeavy(float damage, float maxHP, bool crit);

    void Start() override;
};

}  // namespace tarnwick
