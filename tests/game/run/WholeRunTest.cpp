#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/combat/Character.h"
#include "game/combat/IDamageSystem.h"
#include "game/combat/Player.h"
#include "game/frame/GameStartButtom.h"
#include "game/frame/RunEvents.h"
#include "game/run/RunTestFixture.h"

namespace tarnwick {
namespace {

using testing::RunTest;

// Whole runs with the real spawner, the real fighters and the player's fighter doing the fighting,
// on the fixture levels (battle, omen, battle / battle, omen / battle, the last with a boss),
// the omen steps answered by the test.
class WholeRunTest : public RunTest {
  protected:
    static constexpr int kMaxFrames = 60 * 60 * 5;

    void Play() {
        ActAsInterfaceRoot();
        AnswerOmens();
        ends = Record<GameEndEvent>();
        starts = Record<BattleStartEvent>();
        battleEnds = Record<BattleEndEvent>();
        omens = Record<EnemyUpgradeEvent>();
        levels.clear();
        C().RegisterEvent<BattleStartEvent>([this](BattleStartEvent) { levels.push_back(Level()); });
    }
    // Enemies under the ground that are alive and fighting.
    std::vector<Character*> Living() {
        std::vector<Character*> out;
        for (const auto& child : Scene().FindWithTag("GroundLevel")->Children()) {
            auto* c = child->GetComponent<Character>();
            if (c && c != static_cast<Character*>(Model()->Player.Get()) && child->ActiveSelf() &&
                c->isAlive && c->myCamp == WhichCamp::enemy)
                out.push_back(c);
        }
        return out;
    }
    int LivingEnemies() { return static_cast<int>(Living().size()); }
    // The fighter's blows made certain: every enemy that walks up to the player is struck down
    // through the damage pipeline, so a run's length does not hang on the balance of the tables.
    void Strike() {
        auto* player = static_cast<Character*>(Model()->Player.Get());
        if (!player || !player->isAlive) return;
        for (Character* enemy : Living())
            if (enemy->GetNode().LocalPosition().x < kReach)
                C().GetSystem<IDamageSystem>()->Damage(player, enemy, 1e6f, DamageType::trueDamage,
                                                       "普通攻击");
    }
    // Frames until pred holds, the player striking as enemies come.
    template <class Pred>
    bool FightUntil(Pred pred, int maxFrames = kMaxFrames) {
        return FramesUntil(
            [&] {
                Strike();
                return pred();
            },
            maxFrames);
    }
    static constexpr float kReach = 1.5f;
    void PressContinue() {
        auto* button = Scene().CreateNode("continue button")->AddComponent<GameStartButtom>();
        Frames(1);
        button->GameContinue();
    }
    bool Won() { return !ends->empty() && ends->back().win; }

    std::shared_ptr<std::vector<GameEndEvent>> ends;
    std::shared_ptr<std::vector<BattleStartEvent>> starts;
    std::shared_ptr<std::vector<BattleEndEvent>> battleEnds;
    std::shared_ptr<std::vector<EnemyUpgradeEvent>> omens;
    std::vector<int> levels;
};

TEST_F(WholeRunTest, ANewRunIsPlayedToVictory) {
    BootRun();
    Play();
    Process()->StartOneGame(false);
    ASSERT_TRUE(FightUntil([&] { return !ends->empty(); })) << "battles fought: " << battleEnds->size();
    EXPECT_TRUE(ends->back().win);
    EXPECT_EQ(levels, (std::vector<int>{1, 1, 2, 3}));
    EXPECT_EQ(battleEnds->size(), 4u);
    EXPECT_EQ(omens->size(), 2u);
    EXPECT_EQ(ends->size(), 1u);
    EXPECT_FALSE(RunSave()->playerSave_InGame.hasInGameFile);
    Frames(120);
    EXPECT_EQ(starts->size(), 4u);
}

TEST_F(WholeRunTest, ALostRunRestartedFromTheDefeatPanelGetsNoneOfTheOldEnemies) {
    BootRun({{"LevelData", testing::LevelTable({{.events = "[1]", .count = 6}, {.id = 2}, {.id = 3}})}});
    Play();
    Process()->StartOneGame(false);
    ASSERT_TRUE(FramesUntil([&] { return LivingEnemies() >= 2; }, 60 * 10));
    // The player falls with enemies still coming; the defeat panel's restart leaves and starts over.
    static_cast<Character*>(Model()->Player.Get())->Die();
    Frames(30);
    C().SendEvent(GameEndEvent{false});
    C().SendEvent(GameResetEvent{});
    Process()->StartOneGame(false);
    int beforeNewBattle = 0;
    ASSERT_TRUE(FramesUntil(
        [&] {
            beforeNewBattle = std::max(beforeNewBattle, LivingEnemies());
            return starts->size() == 2;
        },
        120));
    EXPECT_EQ(beforeNewBattle, 0);
    EXPECT_EQ(Enemies()->EnemyCount.Value(), 6);
    // Only the new battle's six ever stand on the ground, and the run goes on to its end.
    int most = 0;
    ASSERT_TRUE(FightUntil([&] {
        most = std::max(most, LivingEnemies());
        return Won();
    }));
    EXPECT_LE(most, 6);
    EXPECT_TRUE(static_cast<Character*>(Model()->Player.Get())->isAlive);
}

TEST_F(WholeRunTest, ARunSavedAndContinuedAfterARelaunchIsPlayedToTheEnd) {
    BootRun();
    Play();
    Process()->StartOneGame(false);
    ASSERT_TRUE(FightUntil([&] { return Level() == 2 && starts->size() == 3; }));
    const std::vector<int> takenBefore = [&] {
        std::vector<int> all;
        for (int g : {0, 1, 3, 5, 7})
            for (int i : Omens()->MyEnemyUpgrades(g)) all.push_back(g * 100 + i);
        return all;
    }();
    ASSERT_EQ(takenBefore.size(), 1u);

    // The app is closed in the middle of level 2's battle and opened again.
    Relaunch();
    Play();
    PressContinue();
    EXPECT_EQ(Level(), 2);
    std::vector<int> restored;
    for (int g : {0, 1, 3, 5, 7})
        for (int i : Omens()->MyEnemyUpgrades(g)) restored.push_back(g * 100 + i);
    EXPECT_EQ(restored, takenBefore);
    ASSERT_TRUE(FightUntil([&] { return !ends->empty(); }));
    EXPECT_TRUE(ends->back().win);
    EXPECT_EQ(levels, (std::vector<int>{2, 3}));
    EXPECT_EQ(omens->size(), 1u);  // level 2's omen, taken after the restored battle
}

}  // namespace
}  // namespace tarnwick
