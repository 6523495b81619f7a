/*
 * Exercises the stops between battles, the rest window and the shop, together with the item bar,
 * the item description and the home screen's notice. The main fixture starts a run whose battle
 * stays empty, so a test can open a stop directly and press its buttons without a fight
 * interfering. Checks follow the shared run model (gold, rest points, items, movement speed) and
 * the events that tell the run a stop is over. Windows open and close over time and may ask for a
 * card afterwards, so a test that opens several in a row waits and clears up between them. One
 * further fixture reaches a rest through the run's own steps.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "RunPanelsFixture.h"
#include "game/data/IDataModel.h"
#include "game/data/ItemData.h"
#include "game/frame/GearEvents.h"
#include "game/gear/IEquipmentFunctionSystem.h"
#include "game/ui/ItemPanel.h"
#include "game/ui/MainUI.h"
#include "game/ui/RestWindow.h"
#include "game/ui/ShopWindow.h"
#include "game/ui/TalkToPlayer.h"

namespace tarnwick {
namespace {

using testing::RunPanelsTest;

// A run in progress on the shipped items, at a difficulty whose rests give 150 %.
class StopPanelsTest : public RunPanelsTest {
  protected:
    Tables Replacements() override {
        namespace fs = std::filesystem;
        std::string hard = ReadFile(fs::path(TARNWICK_FIXTURES) / "run" / "tables" / "HardLevelData.json");
        const std::string from = "\"Firebone_rate\": 100", to = "\"Firebone_rate\": 150";
        // The search resumes at the place just replaced. It still ends, because the new text does
        // not contain the old one.
        for (size_t at = hard.find(from); at != std::string::npos; at = hard.find(from, at)) hard.replace(at, from.size(), to);
        return {{"ItemData", ReadFile(fs::path(TARNWICK_SOURCE_CONTENT) / "tables" / "ItemData.json")},
                {"HardLevelData", hard}};
    }
    void SetUp() override {
        RunPanelsTest::SetUp();
        // The first battle waits for enemies that never come: nothing fights while the stops are tried.
        InstallSpawnSpy();
        // Comes after the spy is installed, so that the run's first battle already meets it.
        StartRun();
        Seconds(1);
    }
    IEquipmentFunctionSystem* Gear() { return C().GetSystem<IEquipmentFunctionSystem>(); }
    MainUI* Root() { return Scene().Find("Canvas")->GetComponent<MainUI>(); }
    // The number in the node's name is the index the window's own methods take: Choice(3) is the
    // button for Choose(3), and Slot(0) the one for Buy(0).
    static std::string Choice(int k) { return "RestWindow/ChooseRestPanel/Image (" + std::to_string(k) + ")"; }
    static std::string Slot(int i) { return "ShopWindow/ShopPanel/Panel (" + std::to_string(i) + ")"; }
    static std::string Cell(int i) { return "ItemPanel/Image (" + std::to_string(i) + ")"; }

    // As the bonfire does when the fighter reaches it.
    void OpenRest(int restPoints) {
        // Set before the window becomes active, so that it opens on the count given.
        Model()->RestPoint = restPoints;
        At("RestWindow")->SetActive(true);
        Frames(1);
    }
    // Gathers the indices in rising order, so the result can be compared directly with a written
    // list.
    std::vector<int> ChoicesShown() {
        std::vector<int> shown;
        for (int k = 0; k < RestWindow::kChoices; ++k)
            if (Shown(Choice(k))) shown.push_back(k);
        return shown;
    }
    ShopWindow* OpenShop() {
        Root()->OpenShop();
        Frames(40);  // the pop-up's opening and the pictures are done
        return Component<ShopWindow>("ShopWindow");
    }
    // The card window the shop's end asks for, answered as the player would before the next stop.
    void DismissCard() {
        // Returns quietly when there is no card window or when it stays shut for 90 frames; a test
        // that needs the card has to check for it separately.
        engine::Node* card = At("CardWindow");
        // It opens a moment after it is asked for.
        if (!card || !FramesUntil([&] { return card->ActiveSelf(); }, 90)) return;
        // A window with a Popup is closed through it, so that the closing runs its course; one
        // without is simply switched off.
        if (auto* popup = card->GetComponent<Popup>())
            popup->Close(false);
        else
            card->SetActive(false);
        Frames(40);
    }
    int ItemsShown() {
        int n = 0;
        for (int i = 0; i < ItemPanel::kSlots; ++i) n += Shown(Cell(i)) ? 1 : 0;
        return n;
    }
    void GiveItems(int n) {
        // Cycles through the IDs 1 to 13: the thirteenth item gets 13 and the fourteenth gets 1
        // again. The frames afterwards let the pictures arrive, without which the slots would not
        // be shown yet.
        for (int i = 0; i < n; ++i) Model()->AddItem(1 + i % 13);
        Frames(3);
    }
    std::vector<kit::Unregister> keep_;
};

// ---- rest window ----

TEST_F(StopPanelsTest, RestChoicesFollowTheGearThatGrantsThem) {
    struct Case {
        bool snake, weapon;
        std::vector<int> shown;
    } cases[] = {
        {false, false, {0, 1, 2}},
        {true, false, {0, 1, 2, 3}},
        {false, true, {0, 1, 2, 4}},
        {true, true, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        Gear()->canSummonSnake = c.snake;
        Gear()->restAddATK = c.weapon;
        OpenRest(5);
        EXPECT_EQ(ChoicesShown(), c.shown) << "snake " << c.snake << ", weapon " << c.weapon;
        // Switched off so that the next case is a real opening and not a second look at the same
        // one.
        At("RestWindow")->SetActive(false);
    }
    // Taking the gear off while the window is open takes its choice away at once.
    Gear()->canSummonSnake = true;
    Gear()->restAddATK = true;
    OpenRest(5);
    Gear()->restAddATK = false;
    EXPECT_EQ(ChoicesShown(), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(StopPanelsTest, RestTextsShowTheDifficultysShareOfEachAmount) {
    OpenRest(2);
    EXPECT_EQ(TextAt("RestWindow/RestPt/Num"), "2");
    // With the rate raised to 150 %, a base of 30 reads 45 here and a base of 120 reads 180 in the
    // gold line.
    EXPECT_EQ(TextAt(Choice(0) + "/Text"), "休憩:恢复45%最大生命值");
    EXPECT_EQ(TextAt(Choice(1) + "/Text"), "冥想:恢复45%最大法力值");
    EXPECT_EQ(TextAt(Choice(2) + "/Text"), "拾荒:在营地周围搜寻，获得180金币");
}

TEST_F(StopPanelsTest, TheLastRestPointClosesTheStopOnce) {
    struct Case {
        // A stop entered with no points, or with fewer than none, still closes at the first press
        // instead of trapping the player.
        int restPoints, pressesToClose;
    } cases[] = {{2, 2}, {3, 3}, {1, 1}, {0, 1}, {-2, 1}};
    for (const Case& c : cases) {
        auto steps = Record<LevelStepEnd>();
        auto over = Record<RestOverEvent>();
        OpenRest(c.restPoints);
        // Makes every press but the last. With 3 points the counter shows 2 and then 1 while the
        // window stays open, and the press after the loop closes it.
        for (int i = 1; i < c.pressesToClose; ++i) {
            ASSERT_TRUE(Tap(Choice(0))) << c.restPoints;
            EXPECT_TRUE(Shown("RestWindow")) << c.restPoints << " points, press " << i;
            EXPECT_EQ(TextAt("RestWindow/RestPt/Num"), std::to_string(c.restPoints - i));
        }
        ASSERT_TRUE(Tap(Choice(0)));
        EXPECT_FALSE(Shown("RestWindow")) << c.restPoints;
        // The fighter's speed limit is back at its running value, so the run can move on from the
        // stop.
        EXPECT_EQ(Model()->maxMoveSpeed.Value(), 10.f);
        // A press that still reaches the closed window ends no second step.
        Component<RestWindow>("RestWindow")->Choose(1);
        // The recorders are made anew in each pass, so one entry means one per stop. It also
        // covers the extra Choose() on the closed window.
        EXPECT_EQ(steps->size(), 1u) << c.restPoints;
        EXPECT_EQ(over->size(), 1u) << c.restPoints;
    }
}

TEST_F(StopPanelsTest, ARestChoiceCastsItsSkillOnTheFighter) {
    const int gold = Model()->Gold.Value();
    OpenRest(2);
    ASSERT_TRUE(Tap(Choice(2)));
    // The skill needs a few frames before its gold arrives. The amount is the same 180 that the
    // choice's text promises at this difficulty.
    Frames(5);
    EXPECT_EQ(Model()->Gold.Value(), gold + 180);
}

TEST_F(StopPanelsTest, TheSnakeComesOncePerStop) {
    Gear()->canSummonSnake = true;
    OpenRest(3);
    ASSERT_TRUE(Tap(Choice(3)));
    EXPECT_FALSE(Shown(Choice(3)));
    // Calls the window directly, since the hidden button can no longer be pressed. The snake took
    // the points from 3 to 2, and a refused second call must cost nothing, so 2 still stands.
    Component<RestWindow>("RestWindow")->Choose(3);
    EXPECT_EQ(TextAt("RestWindow/RestPt/Num"), "2");
    // Takes the points from 2 to 1; refreshing the window after another choice must not bring the
    // snake back.
    ASSERT_TRUE(Tap(Choice(0)));
    EXPECT_FALSE(Shown(Choice(3)));
    // The stop closed by its last point: the next stop offers the snake again.
    ASSERT_TRUE(Tap(Choice(0)));
    OpenRest(2);
    EXPECT_TRUE(Shown(Choice(3)));
    // A stop left by going home ends without RestOverEvent; the next one still offers it.
    ASSERT_TRUE(Tap(Choice(3)));
    // Leaves with one of the two points unspent, so the window has not closed by itself and its
    // memory of the snake must be cleared another way.
    LeaveFromSettings();
    Frames(2);
    Gear()->canSummonSnake = true;  // the next run's armour
    OpenRest(2);
    EXPECT_TRUE(Shown(Choice(3)));
}

// A run whose first step is a rest: the bonfire opens the window and its last point ends the step.
class BonfireStopTest : public RunPanelsTest {
  protected:
    Tables Replacements() override { return {{"LevelData", testing::LevelTable({{.events = "[5, 1]"}})}}; }
};

TEST_F(BonfireStopTest, TheBonfiresWindowLeadsToTheNextStep) {
    InstallSpawnSpy();
    StartRun();
    // Registered after the run starts and still in time for the first step, which is why the count
    // is 1 when the window opens.
    auto steps = Record<TriggerStep>();
    auto battles = Record<BattleStartEvent>();
    engine::Node* window = At("RestWindow");
    ASSERT_TRUE(FramesUntil([&] { return window->ActiveSelf(); }, 60 * 20));
    EXPECT_EQ(steps->size(), 1u);
    ASSERT_TRUE(Tap("RestWindow/ChooseRestPanel/Image (0)"));
    // The second press closes the window, so this bonfire grants two rest points. The step after
    // it is the battle counted below.
    ASSERT_TRUE(Tap("RestWindow/ChooseRestPanel/Image (1)"));
    EXPECT_FALSE(window->ActiveSelf());
    ASSERT_TRUE(FramesUntil([&] { return steps->size() == 2; }, 120));
    EXPECT_EQ(battles->size(), 1u);
}

// ---- shop ----

TEST_F(StopPanelsTest, TheShopStocksThreeWaresAtEveryOpening) {
    const ItemData* items = C().GetModel<IDataModel>()->itemData();
    std::set<std::string> stocks;
    for (int opening = 0; opening < 6; ++opening) {
        ShopWindow* shop = OpenShop();
        ASSERT_NE(shop, nullptr);
        // Three wares are on sale at first; the loop below checks their IDs against 1 to 13 and
        // their prices against 40 to 119.
        EXPECT_EQ(shop->onsellCount, 3);
        std::string stock;
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(shop->itemID[i], 1);
            EXPECT_LE(shop->itemID[i], 13);
            EXPECT_GE(shop->price[i], 40);
            EXPECT_LE(shop->price[i], 119);
            const ItemDataRow* row = items->Find(shop->itemID[i]);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(TextAt(Slot(i) + "/Item/Price"), std::to_string(shop->price[i]) + "$");
            EXPECT_EQ(TextAt(Slot(i) + "/Item/Des"), row->Name_Chinese + ":\n\u3000" + row->Description_Chinese);
            EXPECT_TRUE(Shown(Slot(i) + "/Item"));
            EXPECT_FALSE(Shown(Slot(i) + "/SoldOut"));
            stock += std::to_string(shop->itemID[i]) + "@" + std::to_string(shop->price[i]) + " ";
        }
        // One string per opening, in the form "3@57 8@110 1@44 ", so a change in any item or price
        // makes a different entry in the set.
        stocks.insert(stock);
        // More than the highest price of 119, so the purchase cannot fail for want of gold.
        Model()->Gold = 1000;
        ASSERT_TRUE(Tap(Slot(0))) << "opening " << opening;
        Tap("ShopWindow/Button/Close");
        // Long enough for the shop to close and ask for its card, which has to be out of the way
        // before the next opening.
        Seconds(1.5f);
        DismissCard();
    }
    // New wares each time: six equal draws of three items and prices would be a fault, not chance.
    EXPECT_GT(stocks.size(), 1u);
}

TEST_F(StopPanelsTest, AWareIsBoughtOnlyWithGoldEnoughForIt) {
    struct Case {
        int goldOverPrice;
        // For a ware priced 80, gold of 80 leaves 0 and gold of 105 leaves 25, while 79 buys
        // nothing and stays 79.
        bool bought;
    } cases[] = {{0, true}, {25, true}, {-1, false}};
    for (const Case& c : cases) {
        ShopWindow* shop = OpenShop();
        auto bought = Record<BuyItemEvent>();
        const int price = shop->price[1];
        const int item = shop->itemID[1];
        Model()->Gold = price + c.goldOverPrice;
        const size_t held = Model()->itemList.size();
        ASSERT_TRUE(Tap(Slot(1)));
        EXPECT_EQ(Model()->Gold.Value(), c.bought ? c.goldOverPrice : price + c.goldOverPrice);
        EXPECT_EQ(Model()->itemList.size(), held + (c.bought ? 1 : 0));
        if (c.bought) {
            EXPECT_EQ(Model()->itemList.back(), item);
        }
        EXPECT_EQ(bought->size(), c.bought ? 1u : 0u);
        EXPECT_EQ(Shown(Slot(1) + "/SoldOut"), c.bought);
        EXPECT_EQ(Shown(Slot(1) + "/Item"), !c.bought);
        // A sold slot sells nothing more.
        Model()->Gold = 1000;
        Tap(Slot(1));
        // One purchase in every case, for two reasons: a slot already sold ignores the second
        // press, while the slot refused before is bought now that there is gold.
        EXPECT_EQ(bought->size(), 1u);
        Tap("ShopWindow/Button/Close");
        Seconds(1.5f);
        DismissCard();
    }
}

TEST_F(StopPanelsTest, TheShopEndsOnceWhicheverWayItCloses) {
    struct Case {
        const char* name;
        bool buyAll;
        // Closing by hand brings the card after 1 s, selling out after 1.6 s. A press 0.3 s into
        // the sold-out wait must not move this to 1.3 s or add a second card.
        float closeAt;  // seconds after the last purchase (or the opening) when "Close" is pressed; <0: never
        float expectCardAt;
    } cases[] = {
        {"sold out", true, -1, 1.6f},
        {"closed", false, 0, 1.f},
        {"closed during the sold-out close", true, 0.3f, 1.6f},
        {"closed twice", false, 0, 1.f},
    };
    for (const Case& c : cases) {
        ShopWindow* shop = OpenShop();
        // Zeroed so that the 10 found later can only have been restored during this pass.
        Model()->maxMoveSpeed = 0;
        Model()->Gold = 1000;
        auto cards = Record<GetNormalCard>();
        if (c.buyAll) {
            for (int i = 0; i < 3; ++i) ASSERT_TRUE(Tap(Slot(i))) << c.name;
        }
        // The clock starts after the purchases, so the sold-out times count from the last ware
        // bought.
        const double start = Now();
        std::vector<double> cardAt;
        keep_.push_back(C().RegisterEvent<GetNormalCard>([&](GetNormalCard) { cardAt.push_back(Now() - start); }));
        if (c.closeAt >= 0) {
            Seconds(c.closeAt);
            shop->Close();
            if (std::string(c.name) == "closed twice") shop->Close();
        }
        Seconds(0.95f);  // the pop-up's closing is over
        EXPECT_FALSE(Shown("ShopWindow")) << c.name;
        EXPECT_EQ(Model()->maxMoveSpeed.Value(), 10.f) << c.name;
        // Waits well beyond the latest expected card at 1.6 s, so that a second one would still be
        // counted.
        Seconds(2);
        ASSERT_EQ(cards->size(), 1u) << c.name;
        EXPECT_NEAR(cardAt[0], c.expectCardAt, 0.05) << c.name;
        // The listener holds this pass's cardAt and start by reference, so its handle is dropped
        // before they go out of scope.
        keep_.clear();
        DismissCard();
    }
}

TEST_F(StopPanelsTest, AShopLeftWithTheRunClosesAndAsksForNoCard) {
    // Closing first leaves a card request pending when the run is left; the other pass leaves with
    // the shop still open. Neither may produce a card.
    for (bool closedFirst : {true, false}) {
        OpenShop();
        auto cards = Record<GetNormalCard>();
        if (closedFirst) {
            ASSERT_TRUE(Tap("ShopWindow/Button/Close"));
        }
        LeaveFromSettings();
        // Twice the second a card takes after a shop is closed by hand, so a request that survived
        // would show up.
        Seconds(2);
        EXPECT_FALSE(Shown("ShopWindow")) << closedFirst;
        EXPECT_TRUE(cards->empty()) << closedFirst;
        // The next run's shop.
        Scene().Find("Canvas/Home")->SetActive(false);
        StartRun();
        Seconds(1);
    }
}

TEST_F(StopPanelsTest, AWareBoughtBeforeItsPictureArrivesStaysSoldOut) {
    Model()->Gold = 1000;
    Root()->OpenShop();
    // Bought in the same frame as the opening, without the wait in OpenShop(). The picture that
    // arrives during the frames below must not put the ware back on display.
    Component<ShopWindow>("ShopWindow")->Buy(0);
    Frames(40);
    EXPECT_FALSE(Shown(Slot(0) + "/Item"));
    EXPECT_TRUE(Shown(Slot(0) + "/SoldOut"));
}

// ---- item bar and item description ----

TEST_F(StopPanelsTest, TheItemBarShowsTheFirstThirtyThreeItems) {
    // Held items and the rows of cells the bar grows to hold them.
    const std::pair<int, int> rowsFor[] = {{0, 1}, {1, 1}, {12, 2}, {33, 3}, {34, 3}};
    for (auto [held, rows] : rowsFor) {
        Send(ResetItemEvent{});
        // The reset event empties the bar but leaves the model's list alone, so the list is
        // cleared separately.
        Model()->itemList.clear();
        GiveItems(held);
        const int shown = std::min(held, 33);
        EXPECT_EQ(ItemsShown(), shown) << held << " items";
        int cells = 0;
        for (int i = 0; i < ItemPanel::kSlots; ++i) cells += Shown("ItemPanel/Cells/Cell (" + std::to_string(i) + ")");
        // A row has 11 cells: 12 items need a second row and show 22 cells, while an empty bar
        // keeps its first 11. With 34 items the bar stays at 33 cells and the last item has no
        // slot.
        EXPECT_EQ(cells, rows * 11) << held << " items";
        if (shown == 0) continue;
        // The last slot shown opens the item it stands for.
        auto opened = Record<OpenItemDesPanelEvent>();
        ASSERT_TRUE(Tap(Cell(shown - 1))) << held;
        ASSERT_EQ(opened->size(), 1u);
        // Slot and list position must agree up to the end: with 34 items held, the last slot is
        // index 32, which GiveItems() filled with item 7.
        EXPECT_EQ(opened->at(0).itemID, Model()->itemList[shown - 1]);
        Frames(40);
        ASSERT_TRUE(Tap("ItemDesPanel/Button/Close"));
        Frames(40);
    }
}

TEST_F(StopPanelsTest, TheItemBarEmptiesAtTheRunsEndAndOnReset) {
    GiveItems(3);
    Send(ResetItemEvent{});
    EXPECT_EQ(ItemsShown(), 0);
    // The reset hides the slots but the items are still owned, which is why adding one more brings
    // four back. The end of the run clears the list as well.
    EXPECT_EQ(Model()->itemList.size(), 3u);
    GiveItems(1);
    EXPECT_EQ(ItemsShown(), 4);
    Send(GameEndEvent{false});
    EXPECT_EQ(ItemsShown(), 0);
    EXPECT_TRUE(Model()->itemList.empty());
    // A picture already on its way when the bar was emptied does not bring its slot back.
    Model()->AddItem(2);
    Send(ResetItemEvent{});
    Frames(5);
    EXPECT_EQ(ItemsShown(), 0);
}

TEST_F(StopPanelsTest, TheItemDescriptionOpensWithItsValueAndEachButtonClosesIt) {
    for (const char* button : {"Button/Close", "Button/Orange", "Button/Green"}) {
        Model()->AddItem(14);
        Frames(3);
        ASSERT_TRUE(Tap(Cell(0)));
        EXPECT_FALSE(Shown("ItemDesPanel")) << "opens only once the picture is in";
        Frames(40);
        ASSERT_TRUE(Shown("ItemDesPanel"));
        EXPECT_EQ(TextAt("ItemDesPanel/Des"), "每场战斗结束时恢复25%最大法力值。");
        ASSERT_TRUE(Tap(std::string("ItemDesPanel/") + button)) << button;
        Frames(40);
        EXPECT_FALSE(Shown("ItemDesPanel")) << button;
        // Clears the bar and the list for the next button, so that the new item again lands in the
        // first slot.
        Send(ResetItemEvent{});
        Model()->itemList.clear();
    }
}

// ---- notice ----

TEST_F(StopPanelsTest, TheNoticeHidesItsButtonWhileUp) {
    engine::Node* notice = Scene().Find("Canvas/Home/TalkToPlayer");
    ASSERT_NE(notice, nullptr);
    engine::Node* dlc = Scene().Find("Canvas/Home/Game/Game_DLC/Image/Button (2)");
    ASSERT_NE(dlc, nullptr);
    // The notice and the button it hides both hang under Canvas/Home, which must be active before
    // the notice can be seen and pressed.
    Scene().Find("Canvas/Home")->SetActive(true);
    for (const char* button : {"Button/Orange", "Button/Green"}) {
        notice->GetComponent<Popup>()->Open(false);
        Frames(40);
        // ActiveSelf() reads the button's own switch, so the answer does not depend on whether its
        // parents are shown.
        EXPECT_FALSE(dlc->ActiveSelf());
        ASSERT_TRUE(Scene().Module<engine::ui::UIModule>().Tap(*notice->Find(button))) << button;
        Frames(40);
        EXPECT_FALSE(notice->ActiveSelf()) << button;
        EXPECT_TRUE(dlc->ActiveSelf()) << button;
    }
}

}  // namespace
}  // namespace tarnwick
