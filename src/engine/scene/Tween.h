#pragma once

namespace engine {

// Tweens and sequences; advanced once per frame by the engine.
class TweenManager {
public:
    void Advance(float scaledDt, float unscaledDt);
};

}  // namespace engine
