// Whole runs played as a player plays them: every press goes through the pointer to a button at its
// node path, from the home screen's start button to an end panel and back home. The battles are
// the fighters' own.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/UIModule.h"
#include "game/combat/Character.h"
#include "game/combat/Player.h"
#include "game/frame/RunEvents.h"
#include "game/run/RunTestFixture.h"

namespace tarnwick::testing {
namespace {

class RunThroughInterfaceTest : public RunTest {
  protected:
    static constexpr int kLong = 60 * 60 * 4;

    bool Press(const std::string& path) {
        engine::Node* n = Scene().Find(path);
        if (!n || !n->ActiveInHierarchy() || !Scene().Module<engine::ui::UIModule>().Tap(*n)) return false;
        Frames(1);
        return true;
    }
    bool Shown(const std::string& path) {
        engine::Node* n = Scene().Find(path);
        return n && n->ActiveInHierarchy();
    }
    // Answers whatever the run asks of the player on the way: skill offers by their first card.
    bool PlayUntil(const std::function<bool()>& done) {
        return FramesUntil(
            [&] {
                if (Shown("Canvas/Game/ChooseSkillPanel")) Press("Canvas/Game/ChooseSkillPanel/SkillPanel/Skill_1/Board/Frame");
                return done();
            },
            kLong);
    }
    bool AtHome() {
        engine::Node* home = Scene().Find("Canvas/Home");
        return home && !Model()->InGame.Value() && std::abs(home->EnsureRect().anchoredPosition.y) < 1;
    }
};

TEST_F(RunThroughInterfaceTest, FromTheStartButtonToVictoryAndBackHome) {
    BootRun({{"LevelData", LevelTable({{.id = 1, .events = "[1, 2]"}, {.id = 2, .events = "[2, 1]"},
                                       {.id = 3, .events = "[1]"}})}});
    auto ends = Record<GameEndEvent>();
    ASSERT_TRUE(FramesUntil([&] { return Press("Canvas/Home/Game/Game_Normal/Image/Button"); }, 120));
    ASSERT_TRUE(PlayUntil([&] { return Shown("Canvas/Game/WinGame"); })) << "no victory";
    ASSERT_FALSE(ends->empty());
    EXPECT_TRUE(ends->back().win);
    Frames(60);
    ASSERT_TRUE(Press("Canvas/Game/WinGame/Button/Close"));
    EXPECT_TRUE(FramesUntil([&] { return AtHome(); }, 240));
}

TEST_F(RunThroughInterfaceTest, LostRevivedOnceByAnAdvertLostAgainAndHome) {
    BootRun({{"LevelData", LevelTable({{.id = 1, .events = "[1, 1, 1]", .count = 3}})}});
    ASSERT_TRUE(FramesUntil([&] { return Press("Canvas/Home/Game/Game_Normal/Image/Button"); }, 120));
    auto fall = [&] {
        // The fighter is brought to the brink; the enemies do the rest.
        Model()->HP_normal = 1.f;
        Model()->currentHP = 1.f;
        return PlayUntil([&] { return Shown("Canvas/Game/LoseGame"); });
    };
    ASSERT_TRUE(FramesUntil([&] { return Model()->inBattle; }, 600));
    ASSERT_TRUE(fall()) << "never lost";
    Frames(60);
    ASSERT_TRUE(Press("Canvas/Game/LoseGame/Button/Red"));
    // The advert plays out on its own and pays for the revival.
    ASSERT_TRUE(FramesUntil([&] { return !Shown("Canvas/Game/LoseGame"); }, 60 * 60));
    auto* player = static_cast<Character*>(Model()->Player.Get());
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->isAlive);

    ASSERT_TRUE(fall()) << "never lost again";
    Frames(60);
    EXPECT_FALSE(Shown("Canvas/Game/LoseGame/Button/Red")) << "one revival a run";
    ASSERT_TRUE(Press("Canvas/Game/LoseGame/Button/Close"));
    EXPECT_TRUE(FramesUntil([&] { return AtHome(); }, 240));
}

}  // namespace
}  // namespace tarnwick::testing
