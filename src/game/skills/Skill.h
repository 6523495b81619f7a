#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/Routine.h"
#include "game/combat/CharacterTypes.h"
#include "game/frame/IControllerExtension.h"

namespace tarnwick {

class Character;

// The behaviour every pooled effect object carries: its life between being taken from the pool and
// going back. Every subscription it makes lasts until the object is disabled.
class Skill : public IControllerExtension {
  public:
    // Read by skill 24; no rule writes it.
    float _damage = 0;

    ~Skill() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void Init(float damage, engine::Vec3 position, WhichCamp camp, Character* caster);
    virtual void Init(int skillID, int level, float damage, engine::Vec3 position, WhichCamp camp,
                      Character* caster);

    // Back to the pool now; stops its routines. Harmless on an inactive object.
    void Recycle();
    // Back to the pool after that many seconds of game time; the first of several to finish wins.
    void Recycle(float seconds);
    // Back to the pool when the battle ends.
    void RecycleEndBattle();

    // Counts the casts this instance has served; a task started for one cast checks it.
    std::uint32_t CastNumber() const { return castNumber_; }

  protected:
    // A new cast: ties the instance to a pooled caster, so it goes back to the pool with it even
    // when a rule has moved it away from the caster's body.
    void BeginCast(Character* caster);
    void SubscribeResetSkill();

  private:
    engine::Routine RecycleThisSkill(float seconds);
    // Recycles on event E for as long as this instance stays enabled.
    template <class E>
    void RecycleOn();

    std::uint32_t castNumber_ = 0;
    // Ended when the instance is disabled or destroyed; kept here rather than on the node, whose
    // list of disable callbacks starts empty after every disable.
    std::vector<kit::Unregister> subscriptions_;
};

}  // namespace tarnwick
