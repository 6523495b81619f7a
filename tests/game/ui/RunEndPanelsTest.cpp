/*
 * Exercises the panels that close a battle or a run: victory, defeat and the settlement after a
 * battle. The tests open a popup, tap its buttons and compare the events sent, the texts and the
 * visible nodes, waiting about half a second where a closing animation has to finish. The revival
 * tests follow one chain: the defeat panel asks for an advert, FakeAdvert pays the reward, the
 * panel checks that the reward is its own, and the player stands up with the revival marked as
 * spent in the run save.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "RunPanelsFixture.h"
#include "engine/core/Log.h"
#include "game/combat/Player.h"
#include "game/data/ItemData.h"
#include "game/frame/GearEvents.h"
#include "game/frame/SkillEvents.h"
#include "game/player/IPlayerSaveModel.h"

namespace tarnwick {
namespace {

using testing::FakeAdvert;
using testing::RunPanelsTest;
using testing::SpawnSpy;

class RunEndPanelsTest : public RunPanelsTest {
  protected:
    // The order in which the run-end events went out.
    std::shared_ptr<std::vector<std::string>> RecordOrder() {
        // Every handler holds its own share of the list, so the list lives as long as the
        // registrations do.
        auto order = std::make_shared<std::vector<std::string>>();
        // The win flag is spelt out because the expected lists hold plain GameEnd even for the
        // victory panel; a win sent by one of its buttons would fail the test.
        keep_.push_back(C().RegisterEvent<GameEndEvent>(
            [order](GameEndEvent e) { order->push_back(e.win ? "GameEnd(win)" : "GameEnd"); }));
        keep_.push_back(
            C().RegisterEvent<GameResetEvent>([order](GameResetEvent) { order->push_back("Reset"); }));
        // No expected list contains ResetItem, so a button that sends this event fails the
        // comparison.
        keep_.push_back(
            C().RegisterEvent<ResetItemEvent>([order](ResetItemEvent) { order->push_back("ResetItem"); }));
        keep_.push_back(
            C().RegisterEvent<BackToHomeEvent>([order](BackToHomeEvent) { order->push_back("Home"); }));
        keep_.push_back(
            C().RegisterEvent<GameStartEvent>([order](GameStartEvent) { order->push_back("Start"); }));
        keep_.push_back(C().RegisterEvent<OpenBattleDataPanel>(
            [order](OpenBattleDataPanel) { order->push_back("BattleData"); }));
        return order;
    }
    FakeAdvert* InstallAdvert() {
        auto advert = std::make_unique<FakeAdvert>();
        // Ownership moves to the registered system; the raw pointer is for driving it and must not
        // be used after a relaunch.
        FakeAdvert* raw = advert.get();
        C().RegisterSystem<IAdvertSystem>(std::move(advert));
        return raw;
    }
    Player* Fighter() { return Model()->Player.Get(); }
    // The player down and the defeat panel open, as after PlayerEnd.
    void Defeat() {
        Fighter()->isAlive = false;
        OpenPopup("LoseGame");
    }
    using Order = std::vector<std::string>;
    // Handles of the registrations made by RecordOrder, emptied after each button case so that the
    // next one starts with a single recorder.
    std::vector<kit::Unregister> keep_;
};

TEST_F(RunEndPanelsTest, VictoryAndDefeatButtonsSendTheirEventsInOrder) {
    struct Case {
        const char* panel;
        const char* button;
        Order events;
        bool closes;
    } cases[] = {
        {"WinGame", "Button/Close", {"GameEnd", "Reset", "Home"}, true},
        {"WinGame", "Button/Orange", {"BattleData"}, false},
        {"WinGame", "Button/Green", {"GameEnd", "Reset", "Start"}, true},
        {"LoseGame", "Button/Close", {"GameEnd", "Reset", "Home"}, true},
        {"LoseGame", "Button/Orange", {"BattleData"}, false},
        {"LoseGame", "Button/Green", {"GameEnd", "Reset", "Start"}, true},
    };
    for (const Case& c : cases) {
        StartRun();
        OpenPopup(c.panel);
        // An earlier Orange case may have left this panel open over the buttons, and Tap fails on
        // a covered node.
        At("BattleDataPanel")->SetActive(false);
        // Recording begins after the run has started, which keeps the events of StartRun out of
        // the list.
        auto order = RecordOrder();
        ASSERT_TRUE(Tap(std::string(c.panel) + "/" + c.button)) << c.panel << " " << c.button;
        EXPECT_EQ(*order, c.events) << c.panel << " " << c.button;
        Seconds(0.5f);
        EXPECT_EQ(Shown(c.panel), !c.closes) << c.panel << " " << c.button;
        if (!c.closes) At(c.panel)->GetComponent<Popup>()->Close(false);
        Seconds(0.5f);
        keep_.clear();
    }
}

TEST_F(RunEndPanelsTest, PlayAgainStartsANewRunWithoutTheHomeScreen) {
    StartRun();
    OpenPopup("WinGame");
    auto homes = Record<BackToHomeEvent>();
    auto starts = Record<GameStartEvent>();
    ASSERT_TRUE(Tap("WinGame/Button/Green"));
    EXPECT_TRUE(homes->empty());
    ASSERT_EQ(starts->size(), 1u);
    EXPECT_FALSE(starts->front().isContinue);
    EXPECT_TRUE(Model()->InGame.Value());
}

TEST_F(RunEndPanelsTest, APressOnAClosingPanelDoesNothing) {
    StartRun();
    OpenPopup("LoseGame");
    auto order = RecordOrder();
    ASSERT_TRUE(Tap("LoseGame/Button/Close"));
    // Click skips the hit test that Tap makes, so it is the panel's own state that must refuse the
    // press.
    At("LoseGame/Button/Close")->GetComponent<engine::ui::Button>()->Click();  // still drawn while closing
    At("LoseGame/Button/Orange")->GetComponent<engine::ui::Button>()->Click();
    EXPECT_EQ(*order, (Order{"GameEnd", "Reset", "Home"}));
}

// The row of the level being played, as the level title shows it (the level number counts from 1).
TEST_F(RunEndPanelsTest, LevelLineShowsTheCurrentRowAndTheDifficulty) {
    StartRun();
    C().GetSystem<IHardLevelSystem>()->SetHardLevel(0);
    C().GetSystem<ILevelSystem>()->Level = 2;
    OpenPopup("WinGame");
    EXPECT_EQ(TextAt("WinGame/Level"), "当前关卡：第2关<size=40>(难度：0)</size>");
}

TEST_F(RunEndPanelsTest, LevelLinePastTheLastRowIsEmptyAndLogged) {
    StartRun();
    C().GetSystem<ILevelSystem>()->Level = 5;  // the fixture has rows 1 to 4
    // Has to exist before the popup opens, as the line is built and logged then.
    engine::log::Capture log;
    OpenPopup("LoseGame");
    EXPECT_EQ(TextAt("LoseGame/Level"), "");
    EXPECT_TRUE(log.Contains("no level row 5"));
}

TEST_F(RunEndPanelsTest, SettlementShowsWhatTheBattlePaid) {
    auto* data = C().GetModel<IDataModel>();
    const int item = data->itemData()->dataArray.front().ID;
    // 0 stands for no item in the cases below, so a real ID must differ from it.
    ASSERT_NE(item, 0);
    struct Case {
        int itemGet;
        bool itemShown;
    } cases[] = {{0, false}, {-1, false}, {item, true}};
    // The case with an item comes last because the name check after the loop reads what it left
    // behind.
    for (const Case& c : cases) {
        Send(BattlementEndSettlement{120, 3, c.itemGet, 9});
        // ActiveSelf reads the item's own flag, whatever the state of the EndGame popup above it.
        EXPECT_EQ(At("EndGame/Rewards/Item")->ActiveSelf(), c.itemShown) << c.itemGet;
        EXPECT_EQ(TextAt("EndGame/Rewards/Gold/Text"), "金币+120");
        EXPECT_EQ(TextAt("EndGame/SuperGold/Count"), "+3");
    }
    EXPECT_EQ(TextAt("EndGame/Rewards/Item/Text"), data->itemData()->dataArray.front().Name_Chinese);
    // The end panels show the run's total.
    EXPECT_EQ(TextAt("WinGame/SuperGold/Count"), "+9");
    EXPECT_EQ(TextAt("LoseGame/SuperGold/Count"), "+9");
}

TEST_F(RunEndPanelsTest, SettlementButtonsLeadToTheSkillOffer) {
    for (const char* button : {"EndGame/Button/Close", "EndGame/Button/Green"}) {
        OpenPopup("EndGame");
        auto offers = Record<ChooseSkillEvent>();
        ASSERT_TRUE(Tap(button)) << button;
        ASSERT_EQ(offers->size(), 1u) << button;
        EXPECT_FALSE(offers->front().isContinue);
        EXPECT_EQ(offers->front().skill_willGet, nullptr);
        Seconds(0.5f);
        EXPECT_FALSE(Shown("EndGame"));
    }
}

TEST_F(RunEndPanelsTest, RevivalByTheAdvertThisPanelAskedFor) {
    FakeAdvert* advert = InstallAdvert();
    StartRun();
    Defeat();
    EXPECT_TRUE(Shown("LoseGame/Button/Red"));
    EXPECT_FALSE(Shown("LoseGame/Button/Gray"));
    auto reborn = Record<PlayerReborn>();
    ASSERT_TRUE(Tap("LoseGame/Button/Red"));
    ASSERT_TRUE(Tap("LoseGame/Button/Red"));  // a second press within 20 s asks for nothing
    EXPECT_EQ(advert->shown, 1);
    EXPECT_TRUE(reborn->empty()) << "nothing before the advert is verified";

    // The reward is delivered inside this call, so the revival is complete on return and no frame
    // is needed before the checks.
    advert->Reward();
    EXPECT_EQ(reborn->size(), 1u);
    EXPECT_TRUE(Fighter()->isAlive);
    EXPECT_EQ(Fighter()->GetNode().Layer(), layers::Friend);
    EXPECT_FALSE(RunSave()->playerSave_InGame.canReborn);
    EXPECT_FALSE(Shown("LoseGame/Button/Red"));
    Seconds(0.5f);
    EXPECT_FALSE(Shown("LoseGame"));

    // The next defeat of the run offers no revival, and a stray advert pays none.
    Defeat();
    EXPECT_FALSE(Shown("LoseGame/Button/Red"));
    EXPECT_TRUE(Shown("LoseGame/Button/Gray"));
    // Sent outside Reward, so IsRewardFor is false for every asker.
    Send(ADComplete{});
    EXPECT_EQ(reborn->size(), 1u);
    EXPECT_FALSE(Fighter()->isAlive);
}

// A revival needs three things: this panel asked for the advert, it is open, and a run is in
// progress. Each case breaks exactly one of them.
TEST_F(RunEndPanelsTest, AnAdvertTheDefeatPanelDidNotAskForPaysNothing) {
    FakeAdvert* advert = InstallAdvert();
    StartRun();
    auto reborn = Record<PlayerReborn>();
    struct Case {
        const char* what;
        bool ask, open, inGame;
    } cases[] = {
        {"another panel's advert", false, true, true},
        {"the panel is not open", true, false, true},
        {"no run in progress", true, true, false},
    };
    for (const Case& c : cases) {
        LosePanel* lose = Component<LosePanel>("LoseGame");
        // WatchAdvert locks itself for 20 s. Without lifting the lock here, the third case would
        // ask for nothing and pass for the wrong reason.
        lose->canWatchAD = true;
        Defeat();
        if (c.ask)
            lose->WatchAdvert();
        else
            advert->ShowRewardedVideo(AdvertAsker::BossRewardRefresh);
        if (!c.open) At("LoseGame")->SetActive(false);
        Model()->InGame = c.inGame;
        advert->Reward();
        EXPECT_TRUE(reborn->empty()) << c.what;
        EXPECT_TRUE(RunSave()->playerSave_InGame.canReborn) << c.what;
        At("LoseGame")->SetActive(false);
        Model()->InGame = true;
        Send(GameStartEvent{});  // a new run forgets the advert asked for
    }
}

TEST_F(RunEndPanelsTest, TheAdvertButtonIsUsableAgainTwentySecondsLater) {
    FakeAdvert* advert = InstallAdvert();
    StartRun();
    Defeat();
    LosePanel* lose = Component<LosePanel>("LoseGame");
    lose->WatchAdvert();
    // 19.5 s is still inside the wait and 20.5 s is past it. The refused press in between must not
    // restart the wait, or the last call would be refused too.
    Seconds(19.5f);
    lose->WatchAdvert();
    EXPECT_EQ(advert->shown, 1);
    Seconds(1);
    lose->WatchAdvert();
    EXPECT_EQ(advert->shown, 2);
}

TEST_F(RunEndPanelsTest, RevivalStaysSpentAfterTheRunIsSavedAndContinued) {
    FakeAdvert* advert = InstallAdvert();
    StartRun();
    auto triggers = Record<TriggerStep>();
    ASSERT_TRUE(FramesUntil([&] { return !triggers->empty(); }, 300));  // the run is on file
    Defeat();
    Component<LosePanel>("LoseGame")->WatchAdvert();
    advert->Reward();
    ASSERT_FALSE(RunSave()->playerSave_InGame.canReborn);

    Relaunch();
    BuildPanels();
    ActAsInterfaceRoot();
    PressContinue();
    Seconds(1);
    EXPECT_FALSE(RunSave()->playerSave_InGame.canReborn);
    // The defeat panel need not be open after a continue, so the buttons' own flags are read;
    // under a closed panel Shown would be false for both.
    EXPECT_FALSE(At("LoseGame/Button/Red")->ActiveSelf());
    EXPECT_TRUE(At("LoseGame/Button/Gray")->ActiveSelf());
}

TEST_F(RunEndPanelsTest, RevivalEndsABattleWhoseLastEnemyFellWhileThePlayerWasDown) {
    FakeAdvert* advert = InstallAdvert();
    SpawnSpy* spy = InstallSpawnSpy();
    StartRun();
    // Waits for the first spawn, so that a battle is running before the player is put down.
    ASSERT_TRUE(FramesUntil([&] { return !spy->calls.empty(); }, 300));
    Fighter()->isAlive = false;
    Enemies()->EnemyCount = 0;  // the last enemy falls after the player did
    auto ends = Record<BattleEndEvent>();
    // Longer than the 1.6 s in which the battle ends after the revival, so an end that was not
    // held back would show here.
    Seconds(2);
    ASSERT_TRUE(ends->empty()) << "no battle ends while the player is down";
    OpenPopup("LoseGame");
    Component<LosePanel>("LoseGame")->WatchAdvert();
    advert->Reward();
    Seconds(1.6f);
    EXPECT_EQ(ends->size(), 1u);
}

}  // namespace
}  // namespace tarnwick
