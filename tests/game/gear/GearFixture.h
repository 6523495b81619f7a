#pragma once
// The booted game with real fighters, the equipment-function system, a seeded random source, and
// counts of what the functions cast.
#include <map>

#include "engine/core/Random.h"
#include "game/frame/CombatEvents.h"
#include "game/frame/RunEvents.h"
#include "game/frame/SkillEvents.h"
#include "game/gear/EquipmentFunctionSystem.h"
#include "game/skills/SkillRuleFixture.h"

namespace tarnwick::testing {

class GearTest : public SkillRuleTest {
  protected:
    void SetUp() override {
        SkillRuleTest::SetUp();
        functions = static_cast<EquipmentFunctionSystem*>(
            Tarnwick::Interface().GetSystem<IEquipmentFunctionSystem>());
        ASSERT_NE(functions, nullptr);
        // Chances are drawn from the game's one source; a fixed seed keeps each run the same.
        engine::Random::Instance().Seed(14);
        casts_ = Tarnwick::Interface().RegisterEvent<SendSkillEvent>(
            [this](SendSkillEvent e) { ++castsOf[e.skillID]; });
    }
    void TearDown() override {
        casts_.UnRegister();
        engine::Random::Instance().Reseed();
        SkillRuleTest::TearDown();
    }

    template <class E>
    void Send(E e, int times = 1) {
        for (int i = 0; i < times; ++i) Tarnwick::Interface().SendEvent(e);
    }
    float Casts(int skillID) { return static_cast<float>(castsOf[skillID]); }

    EquipmentFunctionSystem* functions = nullptr;
    std::map<int, int> castsOf;

  private:
    kit::Unregister casts_;
};

}  // namespace tarnwick::testing
