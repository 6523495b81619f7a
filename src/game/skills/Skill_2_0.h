#pragma once
#include "engine/scene/Routine.h"
#include "engine/scene/Weak.h"
#include "game/frame/IControllerExtension.h"

namespace engine {
class Node;
}

namespace tarnwick {

class AllSkill;
class Character;
class IDamageSystem;
class IPlayerModel;

// One of skill 2's four child projectiles: hits once, plays the parent's impact where it is and
// reports to the parent, which counts its children home.
class Skill_2_0 : public IControllerExtension {
  public:
    float skillDamage = 0;
    bool damaged = false;
    engine::Weak<engine::Node> TriggerFeedback;
    engine::Weak<AllSkill> parentSkill;
    engine::Weak<Character> user;
    IDamageSystem* damageSystem = nullptr;
    IPlayerModel* playerModel = nullptr;

    void Init(float damage, engine::Node* feedback, AllSkill* parent, Character* caster);
    // Leaves after that many seconds and homes in on the fighter until it hits something.
    void FlyTo(Character* target, float delay);
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  private:
    engine::Routine Travel(engine::Weak<Character> target, float delay);
    void Land();
};

}  // namespace tarnwick
