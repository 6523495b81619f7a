#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModule.h"
#include "game/frame/UIEvents.h"
#include "game/platform/AdvertStandIn.h"
#include "game/platform/IAdvertSystem.h"
#include "game/platform/PlatformFixture.h"
#include "game/platform/Test_SDK.h"
#include "game/platform/Test_WatchTime.h"

namespace tarnwick {
namespace {

constexpr const char* kClose = "AdvertCanvas/Advert/Card/Close";

class AdvertTest : public testing::PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // Must come before BootRun, because the settings file is read at start-up. The 3 s set
        // here is the length that the frame counts below are worked out from.
        WriteSettings({{"AdvertSeconds", 3}});
        BootRun();
        Frames(5);
    }
    IAdvertSystem* Adverts() { return C().GetSystem<IAdvertSystem>(); }
    bool Showing() { return Scene().Find(AdvertStandIn::kCanvasName) != nullptr; }
    // Frames of the headless runner until the advert has gone.
    bool UntilClosed() {
        // Waits for both the canvas and the service to finish, since either could outlast the
        // other. The limit is 600 frames, or 10 s, well over the 3 s an advert takes.
        return FramesUntil([&] { return !Showing() && !AdvertService()->Showing(); }, 60 * 10);
    }
    Test_SDK* MakeButton() {
        auto* sdk = Scene().CreateNode("Test_SDK")->AddComponent<Test_SDK>();
        Frames(1);
        return sdk;
    }
    engine::ui::Text* MakeCounter() {
        auto* node = Scene().CreateNode("Test_WatchTime");
        auto* text = node->AddComponent<engine::ui::Text>();
        node->AddComponent<Test_WatchTime>();
        // One frame lets the new components start before a test reads the text.
        Frames(1);
        return text;
    }
    void TapClose() {
        ASSERT_TRUE(Scene().Module<engine::ui::UIModule>().TapPath(kClose));
        Frames(2);
    }
};

// The 20 s run from the first accepted press. The advert takes about 3 s and the next 600 frames
// add 10, so the third press comes at about 13 s and is ignored. Another 480 frames bring it to
// about 21 s, when the button is open again.
TEST_F(AdvertTest, TwoPressesWithinTwentySecondsAskForOneAdvert) {
    Test_SDK* sdk = MakeButton();
    EXPECT_TRUE(AdvertService()->Preloaded());
    sdk->ShowAD();
    sdk->ShowAD();
    EXPECT_EQ(AdvertService()->ShownCount(), 1);
    ASSERT_TRUE(UntilClosed());
    // Still inside the 20 s: the button ignores the press.
    Frames(60 * 10);
    sdk->ShowAD();
    EXPECT_EQ(AdvertService()->ShownCount(), 1);
    EXPECT_FALSE(sdk->canWatchAD);
    Frames(60 * 8);
    EXPECT_TRUE(sdk->canWatchAD);
    sdk->ShowAD();
    EXPECT_EQ(AdvertService()->ShownCount(), 2);
}

TEST_F(AdvertTest, AnAdvertWatchedToTheEndIsCountedAndTheCounterShowsIt) {
    engine::ui::Text* counter = MakeCounter();
    EXPECT_EQ(counter->GetText(), "已收看广告 0 次");
    engine::log::Capture log;
    int completes = 0;
    C().RegisterEvent<ADComplete>([&](ADComplete) { ++completes; });
    MakeButton()->ShowAD();
    ASSERT_TRUE(Showing());
    // Two of the three seconds: the advert is still up, so nothing may be paid yet.
    Frames(60 * 2);
    EXPECT_EQ(completes, 0) << "paid before the advert was over";
    ASSERT_TRUE(UntilClosed());
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(log.Count("广告ok了"), 1u);
    EXPECT_EQ(Profile()->playerSave_OutGame.WatchADTime, 1);
    EXPECT_EQ(ProfileFile()["WatchADTime"], 1);
    EXPECT_EQ(counter->GetText(), "已收看广告 1 次");
}

TEST_F(AdvertTest, AnAdvertClosedEarlyPaysNothing) {
    engine::log::Capture log;
    int completes = 0;
    C().RegisterEvent<ADComplete>([&](ADComplete) { ++completes; });
    ASSERT_TRUE(Adverts()->ShowRewardedVideo(AdvertAsker::Revival));
    // One second in, the advert is closed by hand. The five seconds run afterwards go past the
    // point where it would have ended by itself, so a late payment would be caught.
    Frames(60);
    TapClose();
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(Adverts()->IsPending(AdvertAsker::Revival));
    Frames(60 * 5);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(log.Contains("广告ok了"));
    EXPECT_EQ(Profile()->playerSave_OutGame.WatchADTime, 0);
}

// A press behind the advert reaches nothing: the advert covers the whole screen.
TEST_F(AdvertTest, TheAdvertTakesThePressesMeantForWhatLiesBelow) {
    // As in a run: the home screen has slid away and the run's layer takes the presses.
    Scene().Find("Canvas/Home")->SetActive(false);
    engine::Node* below = Scene().Find("Canvas/Game")->CreateChild("Below");
    below->EnsureRect().sizeDelta = {400, 400};
    below->AddComponent<engine::ui::Image>();
    Frames(1);
    auto& ui = Scene().Module<engine::ui::UIModule>();
    // The same tap has to succeed before the advert opens. Otherwise the failing tap at the end
    // could be due to a badly placed node and not to the advert.
    ASSERT_TRUE(ui.TapPath("Canvas/Game/Below"));
    ASSERT_TRUE(Adverts()->ShowRewardedVideo(AdvertAsker::TestButton));
    Frames(2);
    EXPECT_FALSE(ui.TapPath("Canvas/Game/Below"));
}

TEST_F(AdvertTest, ADCompletePaysOnlyTheAskerOfThatAdvert) {
    std::vector<AdvertAsker> paid;
    // Each handler keeps its own copy of asker, as the loop variable is gone by the time the event
    // fires. All three hear the same ADComplete, and IsRewardFor decides which of them records a
    // payment.
    for (AdvertAsker asker : {AdvertAsker::BossRewardRefresh, AdvertAsker::Revival, AdvertAsker::TestButton})
        C().RegisterEvent<ADComplete>([&, asker](ADComplete) {
            if (Adverts()->IsRewardFor(asker)) paid.push_back(asker);
        });
    // The boss panel asks and closes early; while its advert shows, the defeat panel cannot ask.
    ASSERT_TRUE(Adverts()->ShowRewardedVideo(AdvertAsker::BossRewardRefresh));
    EXPECT_TRUE(Adverts()->IsPending(AdvertAsker::BossRewardRefresh));
    EXPECT_FALSE(Adverts()->ShowRewardedVideo(AdvertAsker::Revival));
    Frames(30);
    TapClose();
    // The defeat panel's advert is watched: only the defeat panel is paid.
    ASSERT_TRUE(Adverts()->ShowRewardedVideo(AdvertAsker::Revival));
    ASSERT_TRUE(UntilClosed());
    EXPECT_EQ(paid, std::vector<AdvertAsker>{AdvertAsker::Revival});
    EXPECT_FALSE(Adverts()->IsRewardFor(AdvertAsker::Revival)) << "only during its ADComplete";
    EXPECT_FALSE(Adverts()->IsPending(AdvertAsker::BossRewardRefresh));
}

// The headless runner gets through an advert in its length of frame time, paused game or not.
TEST_F(AdvertTest, APausedGameStillPlaysItsAdvertToTheEnd) {
    int completes = 0;
    C().RegisterEvent<ADComplete>([&](ADComplete) { ++completes; });
    Scene().SetTimeScale(0);
    ASSERT_TRUE(Adverts()->ShowRewardedVideo(AdvertAsker::Revival));
    // 170 frames are about 2.8 s, just short of the end, and 20 more make about 3.2 s. With the
    // time scale at 0, the advert can only finish if it does not follow the game's scaled time.
    Frames(60 * 3 - 10);
    EXPECT_TRUE(Showing());
    Frames(20);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(completes, 1);
}

}  // namespace
}  // namespace tarnwick
