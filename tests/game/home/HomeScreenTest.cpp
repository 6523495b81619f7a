// The home screen's game-type list and difficulty widgets, driven through the pointer where a
// player would press, on the run fixture tables (hard mode starts at difficulty row 20).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModule.h"
#include "game/frame/RunEvents.h"
#include "game/home/DifficultyWidgets.h"
#include "game/home/GameTypeChooseCellView.h"
#include "game/home/GameTypeChooseController.h"
#include "game/run/RunTestFixture.h"

namespace tarnwick::testing {
namespace {

// Full scene paths from the canvas root, resolved again by each Press, Text or Find call. CardText
// and the card helpers take names relative to a card instead, so these constants don't fit there.
constexpr const char* kChooser = "Canvas/Home/ChooseGamePanel";
constexpr const char* kList = "Canvas/Home/GameTypeList";
constexpr const char* kLeft = "Canvas/Home/HardLevel/Left";
constexpr const char* kRight = "Canvas/Home/HardLevel/Right";
constexpr const char* kDifficulty = "Canvas/Home/HardLevel/HardLevelText";
constexpr const char* kStart = "Canvas/Home/Game/Game_Normal/Image/Button";

// Entries is called directly with a save and three backgrounds, so the unlock rules are checked
// without booting a scene. Hard mode opens from the normal level and the third mode from the hard
// level, both at 30; a mode counts as complete at 50.
TEST(GameTypeEntries, UnlockRulesAndCardTexts) {
    struct Case {
        const char* what;
        int normal, hard, omen;
        bool hardOpen, omenOpen;
        bool normalDone, hardDone;
    };
    // Rows sit on both sides of each threshold: 29 and 30 for opening, 49 and 50 for completion.
    // In the fifth row normal 50 gives hardOpen and normalDone, while hard 30 gives omenOpen but
    // not yet hardDone.
    const Case cases[] = {
        {"fresh profile", 0, 0, 0, false, false, false, false},
        {"normal 29 keeps hard locked", 29, 0, 0, false, false, false, false},
        {"normal 30 opens hard", 30, 0, 0, true, false, false, false},
        {"normal 49 is not complete", 49, 29, 0, true, false, false, false},
        {"normal 50 is complete; hard 30 opens omen", 50, 30, 0, true, true, true, false},
        {"hard 50 is complete", 50, 50, 7, true, true, true, true},
    };
    const std::array<std::string, 3> backs{"a", "b", "c"};
    for (const Case& c : cases) {
        // Names the row in a failure message, since all rows share the same expectation lines.
        SCOPED_TRACE(c.what);
        PlayerSave_outGame save;
        save.UnlockHardLevel_Normal = c.normal;
        save.UnlockHardLevel_Hard = c.hard;
        save.UnlockHardLevel_DLC1 = c.omen;
        const auto e = GameTypeChooseController::Entries(save, backs);
        // Stops the test here on a wrong count, because the lines below index entries 0 to 2
        // without a check.
        ASSERT_EQ(e.size(), 3u);
        EXPECT_TRUE(e[0]->unlock);
        EXPECT_EQ(e[1]->unlock, c.hardOpen);
        EXPECT_EQ(e[2]->unlock, c.omenOpen);
        EXPECT_EQ(e[0]->fullComplete, c.normalDone);
        EXPECT_EQ(e[1]->fullComplete, c.hardDone);
        EXPECT_EQ(e[0]->hardlevel, std::to_string(c.normal) + "/50");
        EXPECT_EQ(e[1]->hardlevel, std::to_string(c.hard) + "/50");
        EXPECT_EQ(e[2]->hardlevel, std::to_string(c.omen) + "/50");
    }
    // A default save is enough for the fixed texts. The ids count from 0 while the itemName keys
    // count from 1, so id 0 goes with gameType1.
    const auto e = GameTypeChooseController::Entries(PlayerSave_outGame{}, backs);
    const char* names[] = {"普通模式", "困难模式", "恶兆模式"};
    const char* stars[] = {"难度：★★", "难度：★★★", "难度：★★★★"};
    const char* keys[] = {"gameType1", "gameType2", "gameType3"};
    const char* unlockDes[] = {"", "到达普通30强化解锁", "到达困难30强化解锁"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(e[i]->gameTypeID, i);
        EXPECT_EQ(e[i]->itemName, keys[i]);
        EXPECT_EQ(e[i]->gameTypeName, names[i]);
        EXPECT_EQ(e[i]->hardTer, stars[i]);
        EXPECT_EQ(e[i]->unlockDes, unlockDes[i]);
        EXPECT_EQ(e[i]->background, backs[static_cast<std::size_t>(i)]);
    }
}

// An empty result means there is nothing to write; a value is the level to store. The expected
// results match this order: bring the stored level into 0 to unlocked, add the step, clamp again,
// then compare with what was stored. For 50 with 3 unlocked, Left gives 3 - 1 = 2, and Right gives
// 3, which still counts as a change because 50 was stored. A negative unlocked level acts as 0.
TEST(HardLevelArrows, StepsStayWithinZeroAndTheUnlockedLevel) {
    struct Case {
        int stored, unlocked, delta;
        std::optional<int> next;
    };
    const Case cases[] = {
        {0, 3, -1, std::nullopt},  // Left at 0
        {3, 3, +1, std::nullopt},  // Right at the unlocked level
        {1, 3, +1, 2},
        {1, 3, -1, 0},
        {0, 0, +1, std::nullopt},
        // An edited profile: above the unlocked level, or below 0.
        {50, 3, -1, 2},
        {50, 3, +1, 3},
        {-3, 3, -1, 0},
        {-3, 3, +1, 1},
        {4, -2, -1, 0},
        {0, -2, +1, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HardLevelButton::Step(c.stored, c.unlocked, c.delta), c.next)
            << c.stored << " of " << c.unlocked << " by " << c.delta;
}

class HomeScreenTest : public RunTest {
  public:
    // Shared body of the reload tests; send raises the event under test. The profile goes from 29
    // straight to 50 so that one reload shows in three places: the lock goes, the completion mark
    // appears and the text reads 50/50. The check before send proves that the event, not the
    // passing frame, causes the change.
    void ExpectReloadOn(const std::function<void()>& send) {
        Boot({{"UnlockHardLevel_Normal", 29}});
        ASSERT_TRUE(OpenList());
        ASSERT_TRUE(Locked(1));
        Profile().UnlockHardLevel_Normal = 50;
        Frames(1);
        EXPECT_TRUE(Locked(1)) << "nothing reloads by itself";
        send();
        Frames(1);
        EXPECT_FALSE(Locked(1));
        EXPECT_TRUE(Shown(Card(0)->FindChild("FullComplete")));
        EXPECT_EQ(CardText(0, "Des"), "难度：★★\n50/50");
        // The run's game type keeps its highlight across the reload.
        EXPECT_TRUE(Selected(0));
    }

  protected:
    void Prepare(const nlohmann::json& profile) {
        std::filesystem::create_directories(DataDir());
        // The temporary stream is closed at the end of this statement, so the whole profile is on
        // disk before Boot goes on to BootRun.
        std::ofstream(DataDir() / "PlayerSave") << profile.dump();
    }
    // The profile has to be written before BootRun for the game to start with it. Without an
    // argument the file holds an empty object, which stands for a fresh profile.
    void Boot(const nlohmann::json& profile = nlohmann::json::object()) {
        Prepare(profile);
        BootRun();
        Frames(2);
    }
    // True means the tap was delivered, not that it changed anything: an arrow at its limit still
    // returns true. The extra frame lets the result of the tap show before the caller looks.
    bool Press(engine::Node* n) {
        if (!n || !n->ActiveInHierarchy() || !Scene().Module<engine::ui::UIModule>().Tap(*n)) return false;
        Frames(1);
        return true;
    }
    bool Press(const std::string& path) { return Press(Scene().Find(path)); }
    // Goes through the scroll list, so index is the entry's position in the list and not a child
    // number. Null when that entry has no view at the moment. Fetch the card again after a drag or
    // reload, since views are recycled between entries.
    engine::Node* Card(int index) {
        auto* list = Scene().Find(std::string(kList) + "/List");
        auto* scroller = list ? list->GetComponent<engine::ui::ScrollList>() : nullptr;
        engine::Node* view = scroller ? scroller->ViewOf(index) : nullptr;
        return view ? view->FindChild("Card") : nullptr;
    }
    GameTypeChooseCellView* View(int index) {
        engine::Node* c = Card(index);
        return c ? c->GetComponent<GameTypeChooseCellView>() : nullptr;
    }
    bool Shown(engine::Node* n) { return n && n->ActiveInHierarchy(); }
    // False also covers a card without a view, here and in Selected.
    bool Locked(int index) { return Card(index) && Shown(Card(index)->FindChild("LockPanel")); }
    bool Selected(int index) { return Card(index) && Shown(Card(index)->FindChild("Selection")); }
    std::string Text(const std::string& path) {
        engine::Node* n = Scene().Find(path);
        auto* t = n ? n->GetComponent<engine::ui::Text>() : nullptr;
        return t ? t->GetText() : "<none>";
    }
    std::string CardText(int index, const char* child) {
        engine::Node* c = Card(index);
        engine::Node* n = c ? c->FindChild(child) : nullptr;
        // Some texts, such as UnlockDes, may sit under the lock panel rather than on the card
        // itself, so that is the second place to look.
        if (!n && c)
            if (engine::Node* lock = c->FindChild("LockPanel")) n = lock->FindChild(child);
        auto* t = n ? n->GetComponent<engine::ui::Text>() : nullptr;
        return t ? t->GetText() : "<none>";
    }
    // The plate is a toggle: called with the list already open, this closes it and returns false.
    bool OpenList() { return Press(kChooser) && Shown(Scene().Find(kList)); }
    // The finger drags the list up by `by` canvas units and rests before it lets go, so the list
    // stays where it was put.
    void DragListUp(float by) {
        auto& ui = Scene().Module<engine::ui::UIModule>();
        // A fixed canvas point that has to lie over the open list for the drag to take hold.
        const engine::Vec2 at{570, 250};
        ui.PointerDown(at);
        Frames(1);
        // Ten equal steps, one per frame: with by at 300 the pointer rises 30 units a frame, from
        // 250 to 550.
        for (int i = 1; i <= 10; ++i) {
            ui.PointerMove({at.x, at.y + by * static_cast<float>(i) / 10});
            Frames(1);
        }
        for (int i = 0; i < 20; ++i) {
            ui.PointerMove({at.x, at.y + by});
            Frames(1);
        }
        ui.PointerUp({at.x, at.y + by});
        Frames(2);
    }
    // A tap on a card of the open list; the second is brought into sight first.
    bool PressCard(int index) {
        if (index > 0) DragListUp(300);
        return Press(Card(index));
    }
    IHardLevelSystem* Hard() { return C().GetSystem<IHardLevelSystem>(); }
    // A reference to the live model, so tests can change a stored level behind the widgets' backs,
    // with no event sent.
    PlayerSave_outGame& Profile() { return C().GetModel<IPlayerSaveModel>()->playerSave_OutGame; }
};

TEST_F(HomeScreenTest, AFreshProfileShowsOnlyTheNormalModeOpenAndSelected) {
    Boot();
    EXPECT_FALSE(Shown(Scene().Find(kList)));
    ASSERT_TRUE(OpenList());
    EXPECT_FALSE(Locked(0));
    EXPECT_TRUE(Locked(1));
    EXPECT_EQ(CardText(0, "GameTypeName"), "普通模式");
    EXPECT_EQ(CardText(0, "Des"), "难度：★★\n0/50");
    EXPECT_EQ(CardText(1, "UnlockDes"), "到达普通30强化解锁");
    EXPECT_FALSE(Shown(Card(0)->FindChild("FullComplete")));
    EXPECT_TRUE(Selected(0));
    EXPECT_FALSE(Selected(1));
    // The plate hides the list again.
    ASSERT_TRUE(Press(kChooser));
    EXPECT_FALSE(Shown(Scene().Find(kList)));
}

// Highlight and game type are separate: the tap moves the highlight, but with normal at 29, one
// short of opening, no ChangeBackground goes out and the difficulty text still describes normal
// level 0.
TEST_F(HomeScreenTest, ALockedCardIsSelectedButChangesNothing) {
    Boot({{"UnlockHardLevel_Normal", 29}});
    auto changes = Record<ChangeBackground>();
    ASSERT_TRUE(OpenList());
    ASSERT_TRUE(PressCard(1));
    EXPECT_TRUE(changes->empty());
    EXPECT_EQ(Process()->GameType, 0);
    EXPECT_TRUE(Selected(1)) << "a locked card still takes the highlight";
    EXPECT_FALSE(Selected(0));
    EXPECT_EQ(Text(kDifficulty), "强化0:测试难度0");
}

TEST_F(HomeScreenTest, AnUnlockedCardSetsTheNextRunsGameType) {
    Boot({{"UnlockHardLevel_Normal", 30}, {"UnlockHardLevel_Hard", 4}, {"HardLevel_Hard", 1}});
    // Recording has to begin before the tap, so that the single event it sends is caught.
    auto changes = Record<ChangeBackground>();
    ASSERT_TRUE(OpenList());
    ASSERT_TRUE(PressCard(1));
    ASSERT_EQ(changes->size(), 1u);
    EXPECT_EQ(changes->front().gameType, 1);
    EXPECT_EQ(Process()->GameType, 1);
    EXPECT_TRUE(Selected(1));
    EXPECT_FALSE(Selected(0));
    // The difficulty is now the hard mode's own, described by its row (20 + 1).
    EXPECT_EQ(Text(kDifficulty), "强化1:测试难度21");
    EXPECT_EQ(Text("Canvas/Home/ChooseGamePanel/GameTypeName"), "困难模式");
}

// The hard mode opens while the home screen is up; the list shows it after the event.
TEST_F(HomeScreenTest, TheListReloadsOnTheWayHome) {
    ExpectReloadOn([this] { C().SendEvent(BackToHomeEvent{}); });
}

TEST_F(HomeScreenTest, TheListReloadsOnADifficultyChange) {
    ExpectReloadOn([this] { C().SendEvent(ChangeLevel{}); });
}

TEST_F(HomeScreenTest, TheListIsBuiltFromTheProfileAtStart) {
    Boot({{"UnlockHardLevel_Normal", 50}, {"UnlockHardLevel_Hard", 30}, {"UnlockHardLevel_DLC1", 12}});
    ASSERT_TRUE(OpenList());
    EXPECT_FALSE(Locked(0));
    EXPECT_FALSE(Locked(1));
    EXPECT_EQ(CardText(1, "Des"), "难度：★★★\n30/50");
}

TEST_F(HomeScreenTest, ArrowsStopAtZeroAndAtTheUnlockedLevel) {
    Boot({{"UnlockHardLevel_Normal", 2}, {"HardLevel_Normal", 0}});
    auto levels = Record<ChangeLevel>();
    ASSERT_TRUE(Press(kLeft));
    EXPECT_EQ(Hard()->HardLevel(), 0);
    EXPECT_TRUE(levels->empty()) << "Left at 0 writes nothing";
    // From 0 the first two presses give 1 and 2; the other two reach the button but send no
    // ChangeLevel, hence the count of 2 below.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(Press(kRight));
    EXPECT_EQ(Hard()->HardLevel(), 2);
    EXPECT_EQ(levels->size(), 2u) << "Right at the unlocked level writes nothing";
    EXPECT_EQ(Text(kDifficulty), "强化2:测试难度2");
    ASSERT_TRUE(Press(kLeft));
    EXPECT_EQ(Hard()->HardLevel(), 1);
    EXPECT_EQ(Text(kDifficulty), "强化1:测试难度1");
    EXPECT_EQ(Profile().HardLevel_Normal, 1);
}

TEST_F(HomeScreenTest, ArrowsBringAnEditedProfileBackInRange) {
    // The profile clamps only above 50: a chosen level above the unlocked one, or below 0, stays.
    Boot({{"UnlockHardLevel_Normal", 3}, {"HardLevel_Normal", 40}});
    ASSERT_EQ(Hard()->HardLevel(), 40);
    // 40 is first brought down to 3 and the step up is clamped there, so Right lowers the level to
    // 3.
    ASSERT_TRUE(Press(kRight));
    EXPECT_EQ(Hard()->HardLevel(), 3);
    // Written straight into the model, so the arrow must read the stored level at the time of the
    // press.
    Profile().HardLevel_Normal = -5;
    ASSERT_TRUE(Press(kLeft));
    EXPECT_EQ(Hard()->HardLevel(), 0);
}

TEST_F(HomeScreenTest, DifficultyTextOfAMissingRowHasNoDescription) {
    // Row 20 + 7 is not in the fixture table.
    Boot({{"UnlockHardLevel_Normal", 30}, {"UnlockHardLevel_Hard", 9}, {"HardLevel_Hard", 7}});
    // Switches to the hard mode by event alone, without opening the list; its stored level 7 then
    // points to row 27.
    C().SendEvent(ChangeBackground{1});
    EXPECT_EQ(Text(kDifficulty), "强化7:");
}

// A recycled card lets go of its old entry only while that entry is still its own.
TEST_F(HomeScreenTest, ACardThatMovesOnLeavesAnotherCardsEntryAlone) {
    Boot();
    auto* controller = Scene().Find(kChooser)->GetComponent<GameTypeChooseController>();
    ASSERT_NE(controller, nullptr);
    // Makes a bare card with just a controller and a selection panel, all that this test's
    // highlight checks look at.
    auto make = [&](const char* name) {
        engine::Node* n = Scene().CreateNode(name);
        auto* v = n->AddComponent<GameTypeChooseCellView>();
        v->controller = controller;
        v->selectionPanel = n->CreateChild("Selection");
        return v;
    };
    GameTypeChooseCellView* a = make("a");
    GameTypeChooseCellView* c = make("c");
    // Both cards take entry 1, c last, so the entry belongs to c when a moves on to entry 2. Had a
    // cleared the entry's link regardless of owner, selecting c would no longer light its panel.
    // Selecting a afterwards must turn c off and a on.
    a->SetData(controller->_data[1], 1);
    c->SetData(controller->_data[1], 1);
    a->SetData(controller->_data[2], 2);
    controller->CellViewSelected(c);
    EXPECT_TRUE(c->selectionPanel->ActiveSelf());
    EXPECT_FALSE(a->selectionPanel->ActiveSelf());
    controller->CellViewSelected(a);
    EXPECT_FALSE(c->selectionPanel->ActiveSelf());
    EXPECT_TRUE(a->selectionPanel->ActiveSelf());
}

TEST_F(HomeScreenTest, ChoosingTheHardModeAndDifficultyOneThenStartRunsWithThem) {
    Boot({{"UnlockHardLevel_Normal", 30}, {"UnlockHardLevel_Hard", 1}});
    auto starts = Record<GameStartEvent>();
    ASSERT_TRUE(OpenList());
    ASSERT_TRUE(PressCard(1));
    ASSERT_TRUE(Press(kChooser)) << "the plate closes the list";
    ASSERT_TRUE(Press(kRight));
    // Hard mode is unlocked to 1, so this second press changes nothing and the level stays 1.
    ASSERT_TRUE(Press(kRight));
    ASSERT_TRUE(Press(kStart));
    ASSERT_EQ(starts->size(), 1u);
    EXPECT_EQ(starts->front().gameType, 1);
    EXPECT_EQ(Process()->GameType, 1);
    EXPECT_EQ(Hard()->HardLevel(), 1);
    EXPECT_EQ(Profile().HardLevel_Hard, 1);
    // The arrows write to the chosen mode's own level, so the normal one keeps its 0.
    EXPECT_EQ(Profile().HardLevel_Normal, 0);
    EXPECT_TRUE(Model()->InGame.Value());
    // Starting health is difficulty row 1's (row 0 has 1000).
    EXPECT_FLOAT_EQ(Model()->HP_normal.Value(), 1100);
    // The first step comes from the hard mode's first level (row 101).
    EXPECT_TRUE(FramesUntil([&] { return Model()->inBattle; }, 240));
}

}  // namespace
}  // namespace tarnwick::testing
