// The training rest choice (skill 1003) gives permanent bonuses that live in the run save, so a
// continued run has them again.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/combat/Player.h"
#include "game/frame/RunEvents.h"
#include "game/run/RunTestFixture.h"
#include "game/skills/ISkillSystem.h"

namespace tarnwick::testing {
namespace {

class TrainingSaveTest : public RunTest {
  protected:
    void TearDown() override {
        engine::Random::Instance().Reseed();
        RunTest::TearDown();
    }
    struct Stats {
        int atk;
        float ap, hp;
        int des;
    };
    Stats Now() {
        return {Model()->atk.Value(), Model()->ap.Value(), Model()->HP_normal.Value(),
                Model()->damageDesCount.Value()};
    }
};

TEST_F(TrainingSaveTest, TheBonusesAreSavedAndComeBackOnContinue) {
    BootRun();
    ActAsInterfaceRoot();
    auto steps = Record<TriggerStep>();
    Process()->StartOneGame(false);
    ASSERT_TRUE(FramesUntil([&] { return steps->size() == 1; }));
    const Stats base = Now();

    // As the rest window casts it: level 1, attack and spell power 100, by the player.
    engine::Random::Instance().Seed(3);
    auto* skills = C().GetSystem<ISkillSystem>();
    auto* player = static_cast<Character*>(Model()->Player.Get());
    ASSERT_NE(player, nullptr);
    for (int i = 0; i < 24; ++i)
        skills->UseSkill(1003, 1, 100, 100, engine::Vec3(player->GetNode().LocalPosition()), player);
    const Stats trained = Now();
    const auto& save = RunSave()->playerSave_InGame;
    EXPECT_EQ(save.weapon_1006_atk, trained.atk - base.atk);
    EXPECT_FLOAT_EQ(static_cast<float>(save.weapon_1006_ap), trained.ap - base.ap);
    EXPECT_FLOAT_EQ(static_cast<float>(save.weapon_1006_hp), trained.hp - base.hp);
    EXPECT_EQ(save.weapon_1006_damageDesCount, trained.des - base.des);
    // With this seed every kind of bonus comes up, so each field is carried.
    EXPECT_GT(save.weapon_1006_atk, 0);
    EXPECT_GT(save.weapon_1006_ap, 0);
    EXPECT_GT(save.weapon_1006_hp, 0);
    EXPECT_GT(save.weapon_1006_damageDesCount, 0);

    // The next step writes the record; the app is closed and the run continued.
    ASSERT_TRUE(RunSave()->SaveGame());
    Relaunch();
    ActAsInterfaceRoot();
    Process()->StartOneGame(true);
    const Stats continued = Now();
    EXPECT_EQ(continued.atk, trained.atk);
    EXPECT_FLOAT_EQ(continued.ap, trained.ap);
    EXPECT_FLOAT_EQ(continued.hp, trained.hp);
    EXPECT_EQ(continued.des, trained.des);
}

}  // namespace
}  // namespace tarnwick::testing
