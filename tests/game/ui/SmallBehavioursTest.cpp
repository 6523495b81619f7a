/*
 * Tests small interface components one at a time: the level title and caption, the continue and
 * advert buttons, the page turner, the swipe panel and the window opener. Components the panels
 * lack are put on a fresh node by Make(), given a frame to start where they need it, and then
 * driven by an event or a direct call. Whatever a component reads at its start, such as the
 * profile or the run's save, is therefore set up before Make() is called.
 */
#include <gtest/gtest.h>

#include <string>

#include "RunPanelsFixture.h"
#include "engine/core/Log.h"
#include "engine/render/FeedbackPlayer.h"
#include "engine/scene/Animator.h"
#include "game/player/IPlayerSaveModel.h"
#include "game/ui/SmallBehaviours.h"
#include "game/ui/TittlePanel.h"

namespace tarnwick {
namespace {

using testing::RunPanelsTest;

class SmallBehavioursTest : public RunPanelsTest {
  protected:
    template <class T>
    T* Make(const std::string& name) {
        // Text and Button go on before T, so that a component looking for them as it is added
        // finds them. The caption test reads this Text back and the opener test clicks this
        // Button.
        engine::Node* n = Scene().Find("Canvas")->CreateChild(name);
        n->EnsureRect();
        n->AddComponent<engine::ui::Text>();
        n->AddComponent<engine::ui::Button>();
        return n->AddComponent<T>();
    }
    IPlayerSaveModel* Profile() { return C().GetModel<IPlayerSaveModel>(); }
};

TEST_F(SmallBehavioursTest, LevelTitleShowsTheLevelAtEachBattleAndSwellsHalfASecondLater) {
    StartRun();
    auto* feedback = At("Top Panel/Tittle")->GetComponent<engine::render::FeedbackPlayer>();
    // The level is set first because the title is composed when the battle event arrives.
    C().GetSystem<ILevelSystem>()->Level = 2;
    Send(BattleStartEvent{});
    EXPECT_EQ(TextAt("Top Panel/Tittle/TMP"), "第2关\n测试之地");
    // The samples at 0.3 s and 0.6 s lie on either side of the half second, so the exact frame of
    // the start does not matter.
    Seconds(0.3f);
    EXPECT_FALSE(feedback->IsPlaying());
    Seconds(0.3f);
    EXPECT_TRUE(feedback->IsPlaying());
}

TEST_F(SmallBehavioursTest, LevelTitleOfAMissingRowIsEmptyAndLogged) {
    StartRun();
    C().GetSystem<ILevelSystem>()->Level = 9;
    // Must exist before the event is sent, or the message would be logged before anything captures
    // it.
    engine::log::Capture log;
    Send(BattleStartEvent{});
    EXPECT_EQ(TextAt("Top Panel/Tittle/TMP"), "");
    EXPECT_TRUE(log.Contains("level title: no level row 9"));
}

TEST_F(SmallBehavioursTest, LevelCaptionAtRunAndBattleStart) {
    auto* caption = Make<Test_Level>("level caption");
    // The caption needs to be up and listening before the run starts, since the first text is
    // expected from that moment.
    Frames(1);
    StartRun();
    EXPECT_EQ(caption->GetNode().GetComponent<engine::ui::Text>()->GetText(),
              "第1关难度" + std::to_string(C().GetSystem<IHardLevelSystem>()->HardLevel()));
    C().GetSystem<ILevelSystem>()->Level = 3;
    Send(BattleStartEvent{});
    // rfind from position 0 returning 0 means "begins with"; the difficulty after it is left open.
    EXPECT_EQ(caption->GetNode().GetComponent<engine::ui::Text>()->GetText().rfind("第3关难度", 0), 0u);
}

TEST_F(SmallBehavioursTest, ContinueButtonIsShownOnlyForAnUnfinishedRun) {
    // No run on file at launch.
    auto* button = Make<Test_ContinueButton>("continue");
    Frames(1);
    EXPECT_FALSE(button->GetNode().ActiveSelf());

    // A run in progress and then left home: its file is kept, so the button comes back.
    button->GetNode().SetActive(true);
    StartRun();
    Send(BackToHomeEvent{});
    EXPECT_TRUE(button->GetNode().ActiveSelf());
    // A run that ended has nothing to continue.
    Send(GameEndEvent{});
    EXPECT_FALSE(button->GetNode().ActiveSelf());
}

TEST_F(SmallBehavioursTest, ContinueButtonAtLaunchHidesARunThatEndedInDeath) {
    struct Case {
        bool die;
        bool shown;
    } cases[] = {{false, true}, {true, false}};
    for (const Case& c : cases) {
        StartRun();
        auto triggers = Record<TriggerStep>();
        ASSERT_TRUE(FramesUntil([&] { return !triggers->empty(); }, 300));
        // The flag is set before saving, because after the relaunch the button can go only by what
        // was stored.
        RunSave()->playerSave_InGame.die = c.die;
        RunSave()->SaveGame();
        Relaunch();
        // Make() hangs the button under Canvas, so the panels are built again before it is called.
        BuildPanels();
        auto* button = Make<Test_ContinueButton>("continue");
        Frames(1);
        EXPECT_EQ(button->GetNode().ActiveSelf(), c.shown) << "die " << c.die;
    }
}

TEST_F(SmallBehavioursTest, AdvertCounterButtonHidesForAPlayerWhoNeverWatchedOne) {
    for (int watched : {0, 2}) {
        // A count of 0 must hide the button and 2 must leave it shown; both are set before the
        // button starts.
        Profile()->playerSave_OutGame.WatchADTime = watched;
        auto* button = Make<Test_ParentButton>("parent " + std::to_string(watched));
        Frames(1);
        EXPECT_EQ(button->GetNode().ActiveSelf(), watched != 0) << watched;
    }
}

TEST_F(SmallBehavioursTest, PageTurnsSwipeAndWindowOpener) {
    auto* book = Make<Text_Change>("book");
    auto* animator = book->GetNode().AddComponent<engine::Animator>();
    // Empty clips are enough, as only the state's name is read. NextPage(true) fires "Left" and
    // must land in "TurnLeft" with no frame in between.
    animator->AddState("TurnLeft", engine::Animator::Clip{});
    animator->AddState("TurnRight", engine::Animator::Clip{});
    animator->AddTrigger("Left", "TurnLeft");
    animator->AddTrigger("Right", "TurnRight");
    book->book = animator;
    Frames(1);
    book->NextPage(true);
    EXPECT_EQ(animator->CurrentState(), "TurnLeft");
    book->NextPage(false);
    EXPECT_EQ(animator->CurrentState(), "TurnRight");

    auto* swipe = Make<Text_SwipePanel>("swipe");
    // Both coordinates start away from the expected result: x must go from 300 to -1, while y has
    // to stay at 40.
    swipe->GetNode().Rect()->anchoredPosition = {300, 40};
    swipe->MovePanel();
    EXPECT_FLOAT_EQ(swipe->GetNode().Rect()->anchoredPosition.x, -1);
    EXPECT_FLOAT_EQ(swipe->GetNode().Rect()->anchoredPosition.y, 40);

    auto* opener = Make<test_OpenWinWindow>("opener");
    opener->window = At("EndGame");
    Frames(1);
    opener->GetNode().GetComponent<engine::ui::Button>()->Click();
    EXPECT_TRUE(Shown("EndGame"));
}

}  // namespace
}  // namespace tarnwick
