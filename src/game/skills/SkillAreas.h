#pragma once
#include <cstdint>

#include "engine/scene/Component.h"
#include "game/frame/IControllerExtension.h"

namespace engine {
class Collider2D;
}

namespace tarnwick {

// The explosion of skill 6's fireball: live for a moment around a burning fighter, it hits and
// ignites whatever fighter it meets.
class Test_Fireball : public IControllerExtension {
  public:
    float skillDamage = 0;
    int skillLevel = 1;

    void Init(float damage, int level);
    // 1 below level 3, then 2, 3 and 6 from levels 3, 6 and 9.
    static float Multiplier(int level);
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// Skill 7's poison cloud: poisons every enemy or companion that walks in; with the item that
// roots them, the fourth one rooted since the cloud appeared cuts skill 7's cool-down.
class Test_Posion : public IControllerExtension {
  public:
    int count = 0;

    void OnEnable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// What skill 2's waiting cast paid at the bar, so that a new cast replacing it refunds exactly that
// (a cast from an item or another skill pays nothing).
class WaitingCast : public engine::Component {
  public:
    float paid = 0;
    std::uint64_t castFrame = 0;
};

}  // namespace tarnwick
