#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "engine/scene/Weak.h"
#include "game/frame/IControllerExtension.h"

namespace engine {
class Collider2D;
}

namespace tarnwick {

class Character;

// One of skill 43's orbiting bodies, on the tip of a turning arm: it strikes every fighter it
// passes (once per 0.1 s each) and, half the time, knocks an enemy effect it meets out of the air.
class Test_powerBullet : public IControllerExtension {
  public:
    static constexpr int kSkill = 43;

    void OnEnable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // attack × 0.4 + (level × 15 − 5) + spell power × 0.15.
    static float Damage(float atk, float ap, int level);

  private:
    bool Marked(const Character* c) const;
    std::vector<engine::Weak<Character>> marked_;
};

// Turns skill 43's arms about the effect, so the bodies circle their caster.
class OrbitSpin : public engine::Component {
  public:
    float degreesPerSecond = 200;
    void Update(float dt) override;
};

// The player grown by skill 23: when the form ends, however it ends (the battle's end, a game
// reset), the fighter shrinks back over 2 s.
class GiantForm : public engine::Component {
  public:
    engine::Weak<Character> grown;
    engine::TweenHandle growing;

    void Grow(Character* player);
    void OnDisable() override;
};

// The fighter skill 37's projectile is latched onto; empty while it flies free.
class Latch : public engine::Component {
  public:
    engine::Weak<Character> target;
};

}  // namespace tarnwick
