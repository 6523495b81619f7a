// The interface root on the shipped scene: run start and return home, the unlock of the next
// difficulty, the top bar's buttons and the item buttons' texts.
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModule.h"
#include "game/data/GameTypeData.h"
#include "game/frame/RunEvents.h"
#include "game/frame/SkillEvents.h"
#include "game/run/RunTestFixture.h"
#include "game/ui/MainUI.h"

namespace tarnwick::testing {
namespace {

class MainUITest : public RunTest {
  protected:
    void SetUp() override {
        RunTest::SetUp();
        BootRun();
        // The interface root is not taken for granted after booting: frames run until the canvas
        // and its component can be found.
        ASSERT_TRUE(FramesUntil([&] { return Ui() != nullptr; }));
        Frames(2);
    }
    // Returns null as long as the canvas or its component is missing, which lets SetUp poll it.
    MainUI* Ui() {
        engine::Node* canvas = Scene().Find("Canvas");
        return canvas ? canvas->GetComponent<MainUI>() : nullptr;
    }
    engine::ui::UIModule& Pointer() { return Scene().Module<engine::ui::UIModule>(); }
    engine::Node* At(const char* path) { return Scene().Find(path); }
    std::string TextAt(const char* path) {
        engine::Node* n = At(path);
        auto* t = n ? n->GetComponent<engine::ui::Text>() : nullptr;
        return t ? t->GetText() : "?";
    }
};

TEST_F(MainUITest, TheStartButtonSlidesHomeAwayAndTheFirstStepFollowsLater) {
    int steps = 0;
    // The handler writes to a local variable by reference. It is unregistered below before the
    // return home, so only the start of the run is counted.
    auto counting = C().RegisterEvent<LevelStepEnd>([&](LevelStepEnd) { ++steps; });
    ASSERT_TRUE(Pointer().TapPath("Canvas/Home/Game/Game_Normal/Image/Button"));
    const double pressed = Now();
    // The two waits bracket the first step: it has not come 0.6 s after the press and has come
    // once by 0.8 s, while the home screen is already moving up at the first check.
    ASSERT_TRUE(FramesUntil([&] { return Now() - pressed >= 0.6; }));
    EXPECT_GT(At("Canvas/Home")->EnsureRect().anchoredPosition.y, 0) << "home leaves at once";
    EXPECT_EQ(steps, 0);
    ASSERT_TRUE(FramesUntil([&] { return Now() - pressed >= 0.8; }));
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(Model()->InGame.Value());
    EXPECT_TRUE(At("Canvas/Game")->ActiveSelf());
    counting.UnRegister();

    // Home again: the home screen comes back and the top bar leaves.
    C().SendEvent(BackToHomeEvent{});
    // Gives the slides time to finish. The positions are compared within one unit, as a slide need
    // not stop on the exact number.
    Frames(120);
    EXPECT_FALSE(Model()->InGame.Value());
    EXPECT_NEAR(At("Canvas/Home")->EnsureRect().anchoredPosition.y, 0, 1);
    EXPECT_NEAR(At("Canvas/Game/Top Panel")->EnsureRect().anchoredPosition.y, 400, 1);
}

TEST_F(MainUITest, AWonRunUnlocksTheNextDifficultyOnlyFromTheHighestReached) {
    auto* hard = C().GetSystem<IHardLevelSystem>();
    const int max = C().GetModel<IDataModel>()->gameTypeData()->Find(Process()->GameType)->HardLevel_MAX;
    // With a maximum above 1, the first two cases stay below the limit and only the last one tests
    // it.
    ASSERT_GT(max, 1);
    struct Case {
        int level, unlocked;
        // Winning at 0 with 0 unlocked moves both numbers to 1. Winning at 0 with 1 already
        // unlocked is below the highest reached, and at the maximum there is nothing further, so
        // neither changes anything.
        bool opens;
    } cases[] = {{0, 0, true}, {0, 1, false}, {max, max, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        hard->SetUnlockHardLevel(c.unlocked);
        hard->SetHardLevel(c.level);
        C().SendEvent(GameEndEvent{true});
        EXPECT_EQ(hard->UnlockHardLevel(), c.opens ? c.unlocked + 1 : c.unlocked);
        EXPECT_EQ(hard->HardLevel(), c.opens ? c.level + 1 : c.level);
        engine::Node* unlock = At("Canvas/Game/WinGame/UnlockNewLevel");
        ASSERT_NE(unlock, nullptr);
        // All cases run on the same scene, so the second also shows that the notice raised by the
        // first is taken down again.
        EXPECT_EQ(unlock->ActiveSelf(), c.opens);
    }
}

TEST_F(MainUITest, ALostRunOnlyHidesTheItemButtons) {
    // The button and the run flag are switched on first, so that the end of the run has something
    // to turn off.
    At("Canvas/Game/ItemButton/BananaButton")->SetActive(true);
    Model()->InGame = true;
    C().SendEvent(GameEndEvent{false});
    EXPECT_FALSE(At("Canvas/Game/ItemButton/BananaButton")->ActiveSelf());
    EXPECT_FALSE(Model()->InGame.Value());
    engine::Node* win = At("Canvas/Game/WinGame");
    ASSERT_NE(win, nullptr);
    EXPECT_FALSE(win->ActiveSelf());
}

TEST_F(MainUITest, OffersOutsideARunAreKeptButNotShown) {
    Model()->InGame = false;
    // The same event is sent twice and only the run flag differs, so the flag alone decides
    // whether the panel opens.
    C().SendEvent(ChooseSkillEvent{false, nullptr});
    EXPECT_FALSE(At("Canvas/Game/ChooseSkillPanel")->ActiveSelf());
    Model()->InGame = true;
    C().SendEvent(ChooseSkillEvent{false, nullptr});
    EXPECT_TRUE(At("Canvas/Game/ChooseSkillPanel")->ActiveSelf());
}

TEST_F(MainUITest, TheBananaCounterShowsNothingForNone) {
    // Getting the item is what brings the button up; the count events after it only change its
    // text.
    C().SendEvent(GetBanana{});
    EXPECT_TRUE(At("Canvas/Game/ItemButton/BananaButton")->ActiveSelf());
    C().SendEvent(BananaCount{3});
    EXPECT_EQ(TextAt("Canvas/Game/ItemButton/BananaButton/Count"), "3");
    // Zero must clear the text left by the 3 before it, not print a 0.
    C().SendEvent(BananaCount{0});
    EXPECT_EQ(TextAt("Canvas/Game/ItemButton/BananaButton/Count"), "");
}

TEST_F(MainUITest, TheSpeedButtonTogglesBetweenOneAndTwoAndAHalf) {
    // Switched off so that the taps reach the top bar and not the home screen.
    At("Canvas/Home")->SetActive(false);
    ASSERT_TRUE(Pointer().TapPath("Canvas/Game/Top Panel/SpeedButton"));
    Frames(1);
    EXPECT_FLOAT_EQ(Model()->GameSpeed.Value(), 2.5f);
    // The speed is kept in two places, the model's value and the scene's time scale, and a toggle
    // has to change both.
    EXPECT_FLOAT_EQ(Scene().TimeScale(), 2.5f);
    ASSERT_TRUE(Pointer().TapPath("Canvas/Game/Top Panel/SpeedButton"));
    Frames(1);
    EXPECT_FLOAT_EQ(Model()->GameSpeed.Value(), 1);
    // Any other speed goes back to 1.
    Model()->GameSpeed = 1.7f;
    // Called directly, since the starting speed of 1.7 is not one the button produces. Only from 1
    // does the toggle go to 2.5.
    Ui()->ToggleSpeed();
    EXPECT_FLOAT_EQ(Model()->GameSpeed.Value(), 1);
    EXPECT_FLOAT_EQ(Scene().TimeScale(), 1);
}

}  // namespace
}  // namespace tarnwick::testing
