/*
 * Drives the steps of a run that are not battles, through the real systems and scene nodes, with a
 * bare node tree standing in for the interface. A step brings a bonfire or statue into sight, the
 * fighter approaches it, and then a window opens or an event is sent; EventOverCommand ends the
 * step and lets the run go on. Separate fixtures check the weighted draw of event kinds, the
 * book's story from opening to rest, and the chest's throw and reset. Progress is awaited frame by
 * frame with an upper limit, so a step that never comes fails the test instead of hanging it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TypingText.h"
#include "game/frame/RunEvents.h"
#include "game/run/Bonfire.h"
#include "game/run/EventOverCommand.h"
#include "game/run/IGameEventSystem.h"
#include "game/run/RunSceneNodes.h"
#include "game/run/RunTestFixture.h"
#include "game/run/Test_Book.h"
#include "game/run/Test_Chest.h"

namespace tarnwick {
namespace {

using testing::LevelTable;
using testing::RunTest;

// Stands in for the interface root: its rest and blessing windows, closed.
class FakeInterfaceRoot : public engine::Component {};

class MapEventTest : public RunTest {
  protected:
    // Row 1 holds the steps under test; row 201 is where a run of game type 2 starts, with a
    // single battle. The spawn spy fails each enemy so that battles clear by themselves. mainUI is
    // set after StartOneGame but before any frame runs, so it is in place when the first step
    // comes.
    void StartRun(const std::string& events, int gameType = 0) {
        BootRun({{"LevelData", LevelTable({{.id = 1, .events = events}, {.id = 201, .events = "[1]"}})}});
        InstallSpawnSpy()->succeed = false;
        ActAsInterfaceRoot();
        events_ = C().GetSystem<IGameEventSystem>();
        auto* ui = Scene().CreateNode("fake interface root");
        // substr(5) cuts off "Game/", so "Game/RestWindow" creates "RestWindow". The parent "Game"
        // is created on the first pass and reused on the next two. The windows start inactive, so
        // an active one must have been opened by a step.
        for (const char* w : {"Game/RestWindow", "Game/UpgradeWindow", "Game/UpgradeWindow2"}) {
            engine::Node* game = ui->FindChild("Game") ? ui->FindChild("Game") : ui->CreateChild("Game");
            game->CreateChild(std::string(w).substr(5))->SetActive(false);
        }
        ui_ = ui->AddComponent<FakeInterfaceRoot>();
        Process()->GameType = gameType;
        Process()->StartOneGame(false);
        events_->mainUI = ui_;
    }
    engine::Node* Window(const char* name) { return ui_->GetNode().Find(std::string("Game/") + name); }
    // Inside the tests Bonfire() is this method, while Bonfire::StopAt still means the component
    // class, because name lookup before :: ignores functions.
    engine::Node* Bonfire() { return events_->bonfire.Get(); }
    engine::Node* Statue() { return events_->statue.Get(); }

    // Both stay null until StartRun, so Window, Bonfire and Statue may only be called after it.
    IGameEventSystem* events_ = nullptr;
    FakeInterfaceRoot* ui_ = nullptr;
};

TEST_F(MapEventTest, TheFighterWalksUpToTheBonfireAndTheRestWindowOpensOnce) {
    StartRun("[5, 5]");
    auto rests = Record<GetRestEvent>();
    ASSERT_TRUE(FramesUntil([&] { return Bonfire()->ActiveSelf(); }, 120));
    EXPECT_EQ(rests->size(), 1u);
    EXPECT_FLOAT_EQ(Bonfire()->LocalPosition().x, 10);

    ASSERT_TRUE(FramesUntil([&] { return Window("RestWindow")->ActiveSelf(); }, 60 * 15));
    // The position changes once per frame, so the bonfire may pass StopAt slightly; 0.2 is the
    // largest overshoot accepted.
    EXPECT_LE(Bonfire()->LocalPosition().x, Bonfire::StopAt);
    EXPECT_GT(Bonfire()->LocalPosition().x, Bonfire::StopAt - 0.2f);
    EXPECT_FALSE(Model()->CanMove.Value());
    EXPECT_FLOAT_EQ(Model()->CurrentMoveSpeed.Value(), 0);
    // The window is closed by hand while the step is still open, since EventOverCommand has not
    // been sent. An approach that kept testing the distance would open it again within these 60
    // frames.
    Window("RestWindow")->SetActive(false);
    Frames(60);
    EXPECT_FALSE(Window("RestWindow")->ActiveSelf());

    // Closing the event lets the fighter walk again and ends the step; the next rest brings the
    // bonfire, still in sight, back to its start.
    auto order = std::make_shared<std::vector<std::string>>();
    C().RegisterEvent<LevelStepEnd>([order](LevelStepEnd) { order->push_back("step end"); });
    C().RegisterEvent<RestOverEvent>([order](RestOverEvent) { order->push_back("rest over"); });
    std::vector<float> xAtStep;
    // The position is taken inside the handler because the bonfire starts moving again afterwards;
    // read after the wait, it could already be below 10.
    C().RegisterEvent<TriggerStep>([&](TriggerStep) { xAtStep.push_back(Bonfire()->LocalPosition().x); });
    C().SendCommand<EventOverCommand>();
    // No frame runs between the command and this check, so both events must be sent within the
    // command itself, the step end first.
    EXPECT_EQ(*order, (std::vector<std::string>{"step end", "rest over"}));
    EXPECT_TRUE(Model()->CanMove.Value());
    EXPECT_FLOAT_EQ(Model()->maxMoveSpeed.Value(), 10);
    ASSERT_TRUE(FramesUntil([&] { return !xAtStep.empty(); }, 60));
    EXPECT_FLOAT_EQ(xAtStep[0], 10);
    ASSERT_TRUE(FramesUntil([&] { return Window("RestWindow")->ActiveSelf(); }, 60 * 15));
}

TEST_F(MapEventTest, StatuesOpenTheBlessingWindowsAndTheThirdThroughItsEvent) {
    StartRun("[7, 8, 9]");
    auto third = Record<StartUpgrade3>();
    for (const char* window : {"UpgradeWindow", "UpgradeWindow2"}) {
        ASSERT_TRUE(FramesUntil([&] { return Window(window)->ActiveSelf(); }, 60 * 15)) << window;
        EXPECT_TRUE(Statue()->ActiveSelf());
        EXPECT_FALSE(Bonfire()->ActiveSelf());
        Window(window)->SetActive(false);
        C().SendCommand<EventOverCommand>();
    }
    ASSERT_TRUE(FramesUntil([&] { return !third->empty(); }, 60 * 15));
    EXPECT_FALSE(third->front().isContinue);
    EXPECT_FALSE(Window("RestWindow")->ActiveSelf());
}

TEST_F(MapEventTest, ARestoredRunReachesTheThirdWindowAsContinued) {
    StartRun("[1]");
    auto third = Record<StartUpgrade3>();
    // The row has no step 9, so the event comes from this direct call, and the flag must survive
    // the whole approach to arrive as isContinue.
    events_->GetPray3(true);
    ASSERT_TRUE(FramesUntil([&] { return !third->empty(); }, 60 * 15));
    EXPECT_TRUE(third->front().isContinue);
}

TEST_F(MapEventTest, ARunThatEndsDuringTheApproachOpensNothing) {
    StartRun("[5]");
    // Below 6 the bonfire has left its start at 10, so the run is left in the middle of the
    // approach; the 8 seconds that follow give a leftover approach time to finish.
    ASSERT_TRUE(
        FramesUntil([&] { return Bonfire()->ActiveSelf() && Bonfire()->LocalPosition().x < 6; }, 60 * 10));
    LeaveFromSettings();
    Frames(60 * 8);
    EXPECT_FALSE(Window("RestWindow")->ActiveSelf());
}

// Unlike after leaving for good, a run is in progress again here, so an approach that only asked
// whether a run is on would carry on and open the window.
TEST_F(MapEventTest, ARestartDuringTheApproachDoesNotOpenTheOldRunsWindow) {
    StartRun("[5]");
    ASSERT_TRUE(FramesUntil([&] { return Bonfire()->LocalPosition().x < Bonfire::SlowDownAt; }, 60 * 10));
    // The new run (another game type, whose first step is a battle) is in progress at once.
    LeaveFromEndPanel();
    Process()->GameType = 2;
    Process()->StartOneGame(false);
    Frames(60 * 4);
    EXPECT_FALSE(Window("RestWindow")->ActiveSelf());
}

class GameEventDrawTest : public RunTest {
  protected:
    // Each character is the weight of one kind, numbered from 1: "00500" gives kind 3 weight 5 and
    // the other four 0. Weights are therefore single digits. Returns the distinct kinds seen in
    // 200 draws.
    std::set<int> Draws(const std::string& weights) {
        std::string table = "[";
        int kind = 1;
        for (char w : weights) {
            if (kind > 1) table += ",";
            // std::string(1, w) keeps the digit as text; std::to_string(w) would write the
            // character code, 53 for '5'.
            table += R"({"ID": )" + std::to_string(kind++) +
                     R"(, "Name": "卡", "Description_Chinese": "", "Icon": 0, "Weight": )" +
                     std::string(1, w) + R"(, "Value": 1, "Price": 0, "MaxLevel": 1, "Ter": 0})";
        }
        BootRun({{"EventData", table + "]"}});
        std::set<int> kinds;
        for (int i = 0; i < 200; ++i) kinds.insert(C().GetSystem<IGameEventSystem>()->GetAGameEvent());
        return kinds;
    }
};

TEST_F(GameEventDrawTest, AllWeightsZeroDrawTheFirstKind) {
    EXPECT_EQ(Draws("00000"), (std::set<int>{1}));
}

// The draw includes 0, at which the first kind wins even with no weight.
TEST_F(GameEventDrawTest, AKindIsDrawnByItsWeight) {
    EXPECT_EQ(Draws("00500"), (std::set<int>{1, 3}));
}

class BookTest : public RunTest {};

TEST_F(BookTest, TellsItsStoryOffersTwoChoicesShowsTheResultAndGrantsARest) {
    BootRun();
    // The scene's one book: the choice event is heard by every book there is.
    Test_Book* book = Scene().Find("Game/GroundLevel/book of choices")->GetComponent<Test_Book>();
    ASSERT_NE(book, nullptr);
    auto rests = Record<GetRestEvent>();
    auto text = [](engine::Node* n) { return n->GetComponent<engine::ui::Text>()->GetText(); };
    // Active alone is not enough: the text is typed out over time, and the choices count as shown
    // once the typing is done.
    auto shown = [](engine::Node* n) {
        return n->ActiveSelf() && n->GetComponent<engine::ui::TypingText>()->IsShownInFull();
    };

    C().SendEvent(OpenBookEvent{});
    ASSERT_TRUE(FramesUntil([&] { return book->text_1->ActiveSelf(); }, 120));
    EXPECT_NEAR(book->GetNode().WorldPosition().y, Test_Book::OpenHeight, 1e-3);
    EXPECT_EQ(book->book->GetComponent<engine::Animator>()->CurrentState(), "Open");
    EXPECT_TRUE(book->text->ActiveSelf());
    EXPECT_EQ(text(book->text_1), "【旧书】\n\n路边有一本摊开的旧书。\n书页在风中翻动。\n");

    ASSERT_TRUE(FramesUntil([&] { return shown(book->Choose_1); }, 60 * 10));
    EXPECT_EQ(text(book->Choose_1), "1.读下去");
    ASSERT_TRUE(FramesUntil([&] { return shown(book->Choose_2); }, 60 * 5));
    EXPECT_EQ(text(book->Choose_2), "2.合上它");

    book->Choose_2->GetComponent<engine::ui::Button>()->Click();
    // The result text is set during the click, before any frame runs, though it is shown only
    // after both choices have gone.
    EXPECT_EQ(text(book->text_2), "书合上了，\n四周安静下来。");
    ASSERT_TRUE(
        FramesUntil([&] { return !book->Choose_1->ActiveSelf() && !book->Choose_2->ActiveSelf(); }, 60 * 5));
    ASSERT_TRUE(FramesUntil([&] { return shown(book->text_2); }, 60 * 5));
    ASSERT_TRUE(FramesUntil([&] { return !rests->empty(); }, 60 * 10));
    // No frame passes after the rest event is seen, so the book must already be lowered, closed
    // and emptied by then.
    EXPECT_NEAR(book->GetNode().WorldPosition().y, Test_Book::ClosedHeight, 1e-3);
    EXPECT_EQ(book->book->GetComponent<engine::Animator>()->CurrentState(), "Close");
    EXPECT_FALSE(book->text_1->ActiveSelf());
    EXPECT_FALSE(book->text_2->ActiveSelf());
    EXPECT_EQ(text(book->text_2), "");
    EXPECT_EQ(rests->size(), 1u);
}

class ChestTest : public RunTest {};

TEST_F(ChestTest, OpensOnceThrowsItsItemsLeftAndIsPutBackByGetChest) {
    BootRun();
    Test_Chest* chest = Scene().Find("Game/GroundLevel/chest stand/chest")->GetComponent<Test_Chest>();
    ASSERT_NE(chest, nullptr);
    ASSERT_EQ(chest->items.size(), 3u);
    engine::Node* stand = chest->GetNode().Parent();
    chest->GetChest();  // brings the stand out
    EXPECT_TRUE(stand->ActiveSelf());
    Frames(1);
    chest->OpenChestFunc();
    // The second call must do nothing while the chest is open; a repeated throw would push the
    // items again.
    chest->OpenChestFunc();
    Frames(30);
    for (engine::Node* item : chest->items) EXPECT_TRUE(item->ActiveSelf());
    // Items leave in order, so the last one hanging under the stand means that the others have
    // been thrown too.
    ASSERT_TRUE(FramesUntil([&] { return chest->items.back()->Parent() == stand; }, 60 * 4));
    Frames(2);
    std::vector<float> vx;
    for (engine::Node* item : chest->items) {
        EXPECT_EQ(item->Parent(), stand);
        auto* body = item->GetComponentInChildren<engine::Rigidbody2D>(true);
        EXPECT_EQ(body->BodyType(), engine::BodyType2D::Dynamic);
        vx.push_back(body->Velocity().x);
    }
    // Earlier items are pushed harder to the left; opening twice threw each item once.
    EXPECT_LT(vx[0], vx[1]);
    EXPECT_LT(vx[1], vx[2]);
    // With the two checks above, a negative last speed proves that all three items fly left.
    EXPECT_LT(vx[2], 0);

    // The same call that brought the stand out also resets a used chest: it can be opened again,
    // and the items return hidden to itemParent with static bodies, which gravity does not move.
    chest->GetChest();
    EXPECT_FALSE(chest->isOpen);
    EXPECT_FLOAT_EQ(chest->GetNode().LocalPosition().x, 1.36f);
    EXPECT_FLOAT_EQ(stand->LocalPosition().y, 4.14f);
    for (engine::Node* item : chest->items) {
        EXPECT_EQ(item->Parent(), chest->itemParent);
        EXPECT_FALSE(item->ActiveSelf());
        EXPECT_FLOAT_EQ(item->LocalPosition().x, 0);
        EXPECT_EQ(item->GetComponentInChildren<engine::Rigidbody2D>(true)->BodyType(),
                  engine::BodyType2D::Static);
    }
}

}  // namespace
}  // namespace tarnwick
