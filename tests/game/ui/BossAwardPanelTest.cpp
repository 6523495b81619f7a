// The item reward panel: the draw and what is saved of it, selection and confirmation, the matching
// bonuses, the advert refreshes and a grant that nothing can change once confirmed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "RewardPanelsFixture.h"
#include "game/gear/IItemSystem.h"

namespace tarnwick::testing {
namespace {

constexpr const char* kPanel = "MovePanel/BossAwardPanel";

class BossAwardPanelTest : public RewardPanelsTest {
  protected:
    std::string P(const std::string& child) { return std::string(kPanel) + "/" + child; }
    // Counts copies rather than presence: the item list holds an id once per copy, so a triple
    // match can be seen as three.
    long Owned(int item) { return std::count(Model()->itemList.begin(), Model()->itemList.end(), item); }
};

TEST_F(BossAwardPanelTest, FreshOffersAreSavedAtOnceAndShownByTier) {
    struct Case {
        int ter;
        const char* title;
        bool advertRefresh;
    };
    // The value sent with the offer decides the tier: 100 gives the boss title and the advert
    // refresh, 0 the elite title without it.
    for (const Case& c : {Case{100, "<bounce>选择一个boss奖励</bounce>", true},
                          Case{0, "<bounce>选择一个精英奖励</bounce>", false}}) {
        SCOPED_TRACE(c.ter);
        OfferItems(c.ter);
        ASSERT_TRUE(Shown(kPanel));
        const std::vector<int> offer = Boss()->itemID;
        ASSERT_EQ(offer.size(), 3u);
        EXPECT_EQ(RunSave()->willGet_InGame.item_willGet, offer);
        // The file is read back as well as the model, so an offer that was only changed in memory
        // and not written would fail here.
        EXPECT_EQ(nlohmann::json::parse(SavedFile("WillGetDataInGame"))["item_willGet"].get<std::vector<int>>(), offer);
        for (int i = 0; i < 3; ++i) {
            const auto* row = data->itemData()->Find(offer[i]);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(TextAt(P("AwardPanel/Image (" + std::to_string(i) + ")/Name")), row->Name_Chinese);
            EXPECT_EQ(TextAt(P("AwardPanel/Image (" + std::to_string(i) + ")/Type")), row->Type);
        }
        EXPECT_EQ(TextAt(P("Tittle")), c.title);
        // The draw is random and may hold equal items. A pair puts the free refresh in place of
        // the advert one, so the button is checked only for an offer without a match.
        if (Boss()->sameCount == 0) {
            EXPECT_EQ(Shown(P("Refresh")), c.advertRefresh);
        }
        // Closed by hand, so that the next pass proves its own offer opens the panel.
        At(kPanel)->SetActive(false);
    }
}

TEST_F(BossAwardPanelTest, OutsideARunNothingOpens) {
    // The same event that opens the panel in the other tests goes out here; only the run flag
    // differs.
    Model()->InGame = false;
    OfferItems(100);
    EXPECT_FALSE(Shown(kPanel));
}

TEST_F(BossAwardPanelTest, FirstPressSelectsAnotherMovesTheSecondTakesItOnce) {
    // Handing over a saved offer fixes the three items, so the presses below act on known ids
    // instead of a random draw.
    const std::vector<int> saved = SomeItems(3);
    OfferItems(100, &saved);
    ASSERT_EQ(Boss()->itemID, saved);
    auto ends = Record<LevelStepEnd>();

    ASSERT_TRUE(TapSlot(0));
    EXPECT_EQ(Boss()->itemchoose, 0);
    EXPECT_FLOAT_EQ(SlotAlpha(0), 1);
    // Alpha shows the selection: the chosen slot is at 1 and an unchosen one at 0.6, and the
    // values swap when the choice moves.
    EXPECT_FLOAT_EQ(SlotAlpha(1), 0.6f);
    const auto* row = data->itemData()->Find(saved[1]);
    ASSERT_TRUE(TapSlot(1));
    EXPECT_EQ(Boss()->itemchoose, 1);
    EXPECT_FLOAT_EQ(SlotAlpha(0), 0.6f);
    const std::string des = TextAt(P("Des"));
    EXPECT_EQ(des.rfind(row->Name_Chinese + ":\n    ", 0), 0u) << des;
    // The item's text carries a {0} placeholder for its value, which must be filled in before it
    // is shown.
    EXPECT_EQ(des.find("{0}"), std::string::npos) << des;
    EXPECT_EQ(Owned(saved[1]), 0) << "a first press only selects";

    ASSERT_TRUE(TapSlot(1));
    // The two waits bracket the 0.9 s delay: nothing is granted at 0.8 s, and the item is there at
    // 1.0 s.
    Seconds(0.8f);
    EXPECT_EQ(Owned(saved[1]), 0) << "granted 0.9 s after the confirmation";
    Seconds(0.2f);
    EXPECT_EQ(Owned(saved[1]), 1);
    ASSERT_EQ(ends->size(), 1u);
    EXPECT_EQ(ends->front().des, "获得道具 " + row->Name_Chinese);
    EXPECT_FALSE(ends->front().isContinue);
    Seconds(1);
    EXPECT_FALSE(Shown(kPanel));
}

TEST_F(BossAwardPanelTest, MatchingOffersGiveTheirBonus) {
    const std::vector<int> ids = SomeItems(3);
    const int a = ids[0], b = ids[1], c3 = ids[2];
    struct Case {
        std::vector<int> offer;
        int sameCount;
        const char* banner;  // nullptr: no banner
        bool freeRefresh, advertRefresh;
        long granted;  // copies of the slot-0 item a confirmation of slot 0 gives
    };
    // The pairs sit at slots 1 and 2 and at slots 0 and 2, so a match does not need neighbouring
    // slots. The expected sameCount agrees with the number of equal pairs: one in {b, a, b}, three
    // in {a, a, a}, none in {a, b, c3}.
    const Case cases[] = {
        {{a, b, b}, 1, "二连·刷新", true, false, 1},
        {{b, a, b}, 1, "二连·刷新", true, false, 1},
        {{a, a, a}, 3, "三连·全拿", false, true, 3},
        {{a, b, c3}, 0, nullptr, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.offer));
        // The cases share one run and items pile up in it, so the grant is measured as a
        // difference. By the third case a copy of the first item is already owned.
        const long before = Owned(c.offer[0]);
        OfferItems(100, &c.offer);
        EXPECT_EQ(Boss()->sameCount, c.sameCount);
        EXPECT_EQ(Boss()->getAll, c.sameCount == 3);
        EXPECT_EQ(Shown(P("Bonus")), c.banner != nullptr);
        if (c.banner) {
            EXPECT_EQ(TextAt(P("Bonus/Text")), c.banner);
        }
        EXPECT_EQ(Shown(P("Refresh2")), c.freeRefresh);
        EXPECT_EQ(Shown(P("Refresh")), c.advertRefresh);
        // The first press selects and the second confirms.
        ASSERT_TRUE(TapSlot(0));
        ASSERT_TRUE(TapSlot(0));
        // Outlasts the 0.9 s grant delay. The next offer must not arrive while a grant still
        // waits, because it would then change nothing.
        Seconds(1.5f);
        EXPECT_EQ(Owned(c.offer[0]) - before, c.granted);
    }
}

TEST_F(BossAwardPanelTest, TheFreeRefreshDrawsAnewAndSavesIt) {
    const std::vector<int> ids = SomeItems(2);
    // A pair is needed here, as it is what puts the free refresh on show.
    const std::vector<int> pair{ids[0], ids[1], ids[1]};
    OfferItems(0, &pair);
    // A slot is selected first, so that the reset to -1 and the emptied description below are real
    // changes.
    ASSERT_TRUE(TapSlot(0));
    ASSERT_TRUE(Tap(P("Refresh2")));
    EXPECT_EQ(Boss()->itemchoose, -1);
    EXPECT_TRUE(Boss()->canChoose);
    EXPECT_EQ(TextAt(P("Des")), "");
    EXPECT_NE(Boss()->itemID, pair);
    EXPECT_EQ(RunSave()->willGet_InGame.item_willGet, Boss()->itemID);
    EXPECT_FALSE(Shown(P("Refresh"))) << "an elite reward never offers the advert refresh";
}

TEST_F(BossAwardPanelTest, ARestoredOfferThatDoesNotFitIsDrawnAfresh) {
    const std::vector<int> ids = SomeItems(2);
    // Three ways for a saved offer not to fit: no items, one too few for the three slots, and the
    // right number with an id that is not in the item table.
    const std::vector<std::vector<int>> broken = {{}, {ids[0], ids[1]}, {ids[0], ids[1], 99999}};
    for (const auto& saved : broken) {
        SCOPED_TRACE(::testing::PrintToString(saved));
        OfferItems(100, &saved);
        ASSERT_EQ(Boss()->itemID.size(), 3u);
        for (int id : Boss()->itemID) EXPECT_NE(data->itemData()->Find(id), nullptr);
        EXPECT_EQ(RunSave()->willGet_InGame.item_willGet, Boss()->itemID);
        // All three slots must be showing, even after an offer that held fewer items.
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(Shown(P("AwardPanel/Image (" + std::to_string(i) + ")")));
    }
}

TEST_F(BossAwardPanelTest, AConfirmedRewardIsGrantedAsConfirmedWhateverHappensMeanwhile) {
    FakeAdvert* advert = InstallAdvert();
    const std::vector<int> ids = SomeItems(3);
    const std::vector<int> pair{ids[0], ids[1], ids[1]};  // the free refresh is on show
    OfferItems(100, &pair);
    auto ends = Record<LevelStepEnd>();
    ASSERT_TRUE(TapSlot(0));
    ASSERT_TRUE(TapSlot(0));
    // The second press starts the waiting time before the grant, and Granting() reports it.
    // Everything below happens inside that wait.
    EXPECT_TRUE(Boss()->Granting());

    // Redraws of every kind, an advert and more presses while the grant waits.
    Boss()->ResetItem();
    // The results of these taps are not checked, since a press may land or not; what counts is
    // that the offer, the refresh count and the grant stay as they were.
    Tap(P("Refresh2"));
    Boss()->WatchAdvert();
    advert->Reward();
    Send(GetItemReward{100, &pair});
    Tap(P("AwardPanel/Image (1)"));
    Tap(P("AwardPanel/Image (1)"));
    EXPECT_EQ(Boss()->itemID, pair);
    EXPECT_EQ(Boss()->refreshTime, 0);
    // Far longer than one grant takes, so a second grant or step end set off by the extra presses
    // would have arrived by now.
    Seconds(3);
    EXPECT_EQ(Owned(ids[0]), 1);
    EXPECT_EQ(Owned(ids[1]), 0);
    ASSERT_EQ(ends->size(), 1u) << "the step ends once";
    EXPECT_EQ(ends->front().des, "获得道具 " + ItemName(ids[0]));
}

TEST_F(BossAwardPanelTest, AdvertRefreshesAreCountedAndSavedWithTheRefreshTheyPayFor) {
    FakeAdvert* advert = InstallAdvert();
    // Three different items, so that the advert refresh is offered and not the free one of a pair.
    const std::vector<int> plain = SomeItems(3);
    // The pass number is also the expected total: after the first advert the label reads 1 / 2,
    // after the second 0 / 2.
    for (int used = 1; used <= 2; ++used) {
        SCOPED_TRACE(used);
        OfferItems(100, &plain);
        ASSERT_TRUE(Shown(P("Refresh")));
        ASSERT_TRUE(Tap(P("Refresh")));
        EXPECT_EQ(advert->shown, used);
        advert->Reward();
        EXPECT_EQ(Boss()->refreshTime, used);
        EXPECT_EQ(RunSave()->playerSave_InGame.restRefreshTime_inGame, used);
        // Read right after the reward with no frame in between, so the count must be written
        // within the reward's own handling.
        EXPECT_EQ(nlohmann::json::parse(SavedFile("SaveDataInGame"))["restRefreshTime_inGame"].get<int>(), used)
            << "on file at once, with this refresh counted";
        EXPECT_EQ(TextAt(P("Refresh/des")), "本场剩余刷新\n（" + std::to_string(2 - used) + " / 2）");
        EXPECT_NE(Boss()->itemID, plain);
        EXPECT_EQ(RunSave()->willGet_InGame.item_willGet, Boss()->itemID);
        EXPECT_FALSE(Shown(P("Refresh"))) << "one advert refresh per showing";
        At(kPanel)->SetActive(false);
        Seconds(21);  // the button's cool-down
    }
    OfferItems(100, &plain);
    EXPECT_FALSE(Shown(P("Refresh"))) << "two a run";
    // Called directly, past the hidden button: the limit of two must hold in the method too, so no
    // third advert is shown.
    Boss()->WatchAdvert();
    EXPECT_EQ(advert->shown, 2);

    Send(GameStartEvent{});  // a new run has both again
    EXPECT_EQ(Boss()->refreshTime, 0);
    EXPECT_EQ(TextAt(P("Refresh/des")), "本场剩余刷新\n（2 / 2）");
}

TEST_F(BossAwardPanelTest, TheAdvertButtonRestsTwentySecondsAfterAnAsk) {
    FakeAdvert* advert = InstallAdvert();
    OfferItems(100, nullptr);
    Boss()->WatchAdvert();
    // Asked again at once, so it must be ignored and the count stays at one.
    Boss()->WatchAdvert();
    EXPECT_EQ(advert->shown, 1);
    // 19.5 s is still inside the rest and 20.5 s is past it. No reward is reported in this test,
    // so the rest runs from the ask and does not depend on the advert being watched.
    Seconds(19.5f);
    Boss()->WatchAdvert();
    EXPECT_EQ(advert->shown, 1);
    Seconds(1);
    Boss()->WatchAdvert();
    EXPECT_EQ(advert->shown, 2);
}

TEST_F(BossAwardPanelTest, AnAdvertOfSomeoneElseRefreshesNothing) {
    FakeAdvert* advert = InstallAdvert();
    const std::vector<int> plain = SomeItems(3);
    OfferItems(100, &plain);
    // The advert is asked for on behalf of Revival while this panel is open with an offer that
    // could be refreshed. The reward that follows must neither be counted nor redraw the items
    // here.
    advert->ShowRewardedVideo(AdvertAsker::Revival);
    advert->Reward();
    EXPECT_EQ(Boss()->refreshTime, 0);
    EXPECT_EQ(Boss()->itemID, plain);
}

}  // namespace
}  // namespace tarnwick::testing
