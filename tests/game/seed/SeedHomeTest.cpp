// The home screen's ways into a seeded run: the seed pad and the daily run, with the pointer.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/KeyValueStore.h"
#include "game/frame/GameStartButtom.h"
#include "game/home/DailyRun.h"
#include "game/home/LockerFixture.h"
#include "game/run/IRunSeedSystem.h"

namespace tarnwick::testing {
namespace {

class SeedHomeTest : public LockerTest {
  protected:
    IRunSeedSystem* Seeds() { return C().GetSystem<IRunSeedSystem>(); }
    IHardLevelSystem* Hard() { return C().GetSystem<IHardLevelSystem>(); }
    PlayerSave_outGame& Profile() { return C().GetModel<IPlayerSaveModel>()->playerSave_OutGame; }
    // Keys by letter: digits, D for delete, C for clear.
    void Type(const std::string& keys) {
        // Each character is one tap, so "12D" taps Key 1, Key 2 and Delete. The first tap that
        // fails ends the typing.
        for (char k : keys) {
            const std::string key = k == 'D' ? "Delete" : k == 'C' ? "Clear" : std::string("Key ") + k;
            ASSERT_TRUE(Tap("SeedPanel/Keys/" + key)) << key;
        }
    }
    void OpenPad() {
        ASSERT_TRUE(Tap("SeedButton"));
        Frames(40);
        ASSERT_TRUE(Shown("SeedPanel"));
    }
};

struct PadCase {
    const char* keys;
    const char* shown;
    const char* message;
};

TEST_F(SeedHomeTest, ThePadBuildsTheNumberAndRefusesTooManyDigitsOrTooLargeAValue) {
    // A digit that would break a limit is refused and the line keeps what it had. For
    // 9223372036854775808 the last 8 is refused and 922337203685477580 stays. In the last case
    // that same 8 is refused, then the 1 is accepted, clears the message and gives
    // 9223372036854775801.
    const PadCase cases[] = {
        {"", "未输入", ""},
        {"123", "123", ""},
        {"007", "7", ""},
        {"12D", "1", ""},
        {"12C4", "4", ""},
        {"1D", "未输入", ""},
        {"9223372036854775807", "9223372036854775807", ""},
        {"92233720368547758070", "9223372036854775807", "种子最多19位数字"},
        {"9223372036854775808", "922337203685477580", "种子不能大于9223372036854775807"},
        {"9999999999999999999", "999999999999999999", "种子不能大于9223372036854775807"},
        // the next key after a refusal clears the line
        {"92233720368547758081", "9223372036854775801", ""},
    };
    OpenPad();
    for (const PadCase& c : cases) {
        SCOPED_TRACE(c.keys);
        // The pad stays open through all cases, so the leading C removes the digits and the
        // message of the case before.
        Type(std::string("C") + c.keys);
        EXPECT_EQ(TextAt("SeedPanel/Display/Text"), c.shown);
        EXPECT_EQ(TextAt("SeedPanel/Message"), c.message);
    }
}

TEST_F(SeedHomeTest, StartBeginsARunFromTheTypedSeedAndNeedsOne) {
    OpenPad();
    const auto waiting = Seeds()->NextSeed();  // the one the command line (here the fixture) gave
    ASSERT_TRUE(Tap("SeedPanel/Start"));
    EXPECT_EQ(TextAt("SeedPanel/Message"), "请先输入种子");
    EXPECT_FALSE(Model()->InGame.Value());
    // A refused start must leave the waiting seed as it was, or the next ordinary run would lose
    // it.
    EXPECT_EQ(Seeds()->NextSeed(), waiting);

    Type("9007199254740993");  // beyond what a double holds exactly
    ASSERT_TRUE(Tap("SeedPanel/Start"));
    EXPECT_TRUE(Model()->InGame.Value());
    // The number is 2 to the power 53 plus 1. A path through a double would turn it into
    // 9007199254740992, so the exact comparison shows that the seed stays an integer all the way.
    EXPECT_EQ(Seeds()->RunSeed(), 9007199254740993ull);
    EXPECT_TRUE(Seeds()->DailyDate().empty());
    Frames(40);
    EXPECT_FALSE(Shown("SeedPanel"));
}

TEST_F(SeedHomeTest, APadStartThatCannotStartLeavesTheTypedSeedOutOfTheNextRun) {
    OpenPad();
    const auto waiting = Seeds()->NextSeed();
    // With the home screen's start button made unclickable, the pad still takes digits but its
    // start cannot begin a run.
    At("Game/Game_Normal/Image/Button")->GetComponent<GameStartButtom>()->canClick = false;
    Type("55");
    ASSERT_TRUE(Tap("SeedPanel/Start"));
    EXPECT_FALSE(Model()->InGame.Value());
    // Had 55 stayed as the next seed, a later ordinary start would play the typed run unasked.
    EXPECT_EQ(Seeds()->NextSeed(), waiting);
    EXPECT_TRUE(Shown("SeedPanel"));
}

TEST_F(SeedHomeTest, TheBootSeedSeedsTheFirstRunOnlyAndLaterRunsGetFreshSeeds) {
    // The fixture boots as `--seed 1` does.
    ActAsInterfaceRoot();
    ASSERT_TRUE(Tap("Game/Game_Normal/Image/Button"));
    EXPECT_EQ(Seeds()->RunSeed(), 1u);
    // The waiting seed is used up by the run that takes it, so the second start finds none and has
    // to make its own.
    EXPECT_FALSE(Seeds()->NextSeed().has_value());
    LeaveFromEndPanel();
    Frames(60);
    ASSERT_TRUE(Tap("Game/Game_Normal/Image/Button"));
    const std::uint64_t second = Seeds()->RunSeed();
    EXPECT_NE(second, 1u);
    LeaveFromEndPanel();
    Frames(60);
    ASSERT_TRUE(Tap("Game/Game_Normal/Image/Button"));
    EXPECT_NE(Seeds()->RunSeed(), second);
}

// Normal mode chosen at 5, hard mode at 0; the day (2026-12-25) draws hard mode at 1, the highest
// open there.
class DailyRunTest : public SeedHomeTest {
  protected:
    void SetUp() override {
        // The profile is given before the base SetUp and the day is set after it, because the
        // daily button is looked up in the scene that SetUp builds. Here 30 in normal mode opens
        // hard mode, and 1 there leaves its difficulties 0 and 1 to draw from.
        StartWithProfile(R"({"UnlockHardLevel_Normal": 30, "HardLevel_Normal": 5, "UnlockHardLevel_Hard": 1, "HardLevel_Hard": 0})");
        SeedHomeTest::SetUp();
        SetDay();
    }
    void SetDay() {
        auto* daily = At("DailyButton")->GetComponent<DailyRunButton>();
        // The button asks this function for the date, so a fixed one makes the draw independent of
        // the real day. Refresh then brings the shown type in line with it.
        daily->today = [] { return 20261225; };
        daily->Refresh();
    }
    // The daily run plays hard mode at 1, so the saved choices of both modes are checked: normal
    // back at 5 and hard back at 0, not just the mode shown now.
    void ExpectHomeChoice() {
        EXPECT_EQ(Process()->GameType, 0);
        EXPECT_EQ(Hard()->HardLevel(), 5);
        EXPECT_EQ(Profile().HardLevel_Normal, 5);
        EXPECT_EQ(Profile().HardLevel_Hard, 0);
    }
    void StartDaily() {
        ActAsInterfaceRoot();
        ASSERT_TRUE(Tap("DailyButton"));
        ASSERT_TRUE(Model()->InGame.Value());
        // The first step's save writes the random state beside the run file.
        ASSERT_TRUE(FramesUntil([&] { return Process()->levelStep >= 1; }, 60 * 10));
    }
};

TEST_F(DailyRunTest, TheButtonShowsTodaysTypeAndStartsTheDaysRun) {
    EXPECT_EQ(TextAt("DailyButton/Text"), "每日挑战");
    EXPECT_EQ(TextAt("DailyButton/GameType"), "困难模式");
    StartDaily();
    EXPECT_EQ(Process()->GameType, 1);
    EXPECT_EQ(Hard()->HardLevel(), 1);
    // This is the value DailySeed gives for 20261225.
    EXPECT_EQ(Seeds()->RunSeed(), 5820047106124711750ull);
    EXPECT_EQ(Seeds()->DailyDate(), "2026-12-25");
}

struct WayOut {
    const char* name;
    bool ends;  // from the end panel; else left from the settings, still continuable
};

// The order of the ways matters: the second daily run is started while the one left from the
// settings can still be continued, and must still give back the first home choice.
TEST_F(DailyRunTest, TheHomeChoiceIsBackAfterTheDailyRunEndsOrIsLeft) {
    const WayOut ways[] = {{"left from the settings", false}, {"ended", true}};
    for (const WayOut& w : ways) {
        SCOPED_TRACE(w.name);
        StartDaily();
        if (w.ends)
            LeaveFromEndPanel();
        else
            LeaveFromSettings();
        Frames(60);
        ExpectHomeChoice();
        // The stored home choice has to outlast a run that can be continued, because it is needed
        // again when that run is over. Once the run has ended the key must be gone.
        EXPECT_EQ(engine::KeyValueStore::Instance().HasKey("dailyHomeGameType"), !w.ends);
    }
}

TEST_F(DailyRunTest, ADailyRunContinuedAfterARelaunchIsStillTheDaysRunAndGivesTheChoiceBack) {
    StartDaily();
    LeaveFromSettings();
    Frames(60);
    ExpectHomeChoice();

    Relaunch();
    // The relaunch builds a new scene, so home is looked up again.
    home = Scene().Find("Canvas/Home");
    ActAsInterfaceRoot();
    At("Game/Game_Normal/Image/Button (1)")->GetComponent<GameStartButtom>()->GameContinue();
    ASSERT_TRUE(Model()->InGame.Value());
    // SetDay is not called after the relaunch, so this date can only come from the saved run and
    // not from the button's day.
    EXPECT_EQ(Seeds()->DailyDate(), "2026-12-25");
    EXPECT_EQ(Seeds()->RunSeed(), 5820047106124711750ull);
    EXPECT_EQ(Process()->GameType, 1);  // the continued run's own
    ASSERT_TRUE(FramesUntil([&] { return Process()->levelStep >= 1; }, 60 * 10));

    LeaveFromEndPanel();
    Frames(60);
    ExpectHomeChoice();
    EXPECT_FALSE(engine::KeyValueStore::Instance().HasKey("dailyHomeGameType"));
}

TEST_F(DailyRunTest, AnOrdinaryRunOverALeftDailyRunForgetsTheDailyChoice) {
    StartDaily();
    LeaveFromSettings();
    Frames(60);
    ASSERT_TRUE(Tap("Game/Game_Normal/Image/Button"));
    EXPECT_TRUE(Seeds()->DailyDate().empty());
    // The ordinary run takes the place of the daily run that was left, so no run remains for which
    // the home choice would have to be given back.
    EXPECT_FALSE(engine::KeyValueStore::Instance().HasKey("dailyHomeGameType"));
}

}  // namespace
}  // namespace tarnwick::testing
