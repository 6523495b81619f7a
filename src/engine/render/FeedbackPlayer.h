#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Weak.h"

namespace engine {
class Node;
}

namespace engine::render {

// A list of feedback steps played together on demand (a hit, a title appearing): camera shake,
// screen flash, a particle burst at the play position, a swell of a node's scale, a floating
// text. Each step may wait before it starts; intensity scales shakes, bursts and swells.
class FeedbackPlayer : public Component {
  public:
    struct Step {
        enum class Kind { Shake, Flash, Particles, ScalePunch, FloatText };
        Kind kind = Kind::Shake;
        float delay = 0;
        float amount = 0.1f;  // shake: units; punch: extra scale; particles: count factor
        float seconds = 0.3f;
        Color color{1, 1, 1, 0.5f};
        Weak<Node>
            target;  // particles: node with a ParticleBurst; punch: the node; text: node with an emitter
    };
    std::vector<Step> steps;
    bool useUnscaledTime = false;

    // Stops what is running and puts swollen nodes back to their scale.
    void Initialization();
    void PlayFeedbacks(Vec2 at, float intensity = 1);
    void PlayFeedbacks();
    bool IsPlaying() const { return !running_.empty(); }

    void Update(float dt) override;
    void OnDisable() override { Initialization(); }

  private:
    struct Running {
        std::size_t step;
        float wait, elapsed;
        bool started;
        Vec2 at;
        float intensity;
        Vec2 baseScale;
    };
    void Start(Running& r);
    std::vector<Running> running_;
};

}  // namespace engine::render
