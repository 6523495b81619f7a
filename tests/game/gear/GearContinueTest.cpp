#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/data/RuleIds.h"
#include "game/frame/RunEvents.h"
#include "game/gear/ItemCardFixture.h"
#include "game/player/IPlayerSaveModel.h"
#include "game/run/IGameContinueSystem.h"

namespace tarnwick {
namespace {

using testing::ItemCardTest;
using testing::Stats;

// What a continued run must give back: gold, items (the emblems of profession cards come back
// through the replayed card, so after the other items), skill levels, the profession and every stat.
struct RunState {
    int gold = 0;
    std::vector<int> items;
    std::map<int, int> skills;
    int profession = 0;
    Stats stats;
};

class GearContinueTest : public ItemCardTest {
  protected:
    RunState State() {
        RunState s;
        s.gold = Model()->Gold.Value();
        s.items = Model()->itemList;
        std::sort(s.items.begin(), s.items.end());
        for (const auto& e : Model()->skillList) s.skills[e.at("skillID")] = e.at("skillLevel");
        s.profession = Profession()->Player_Professional.Value();
        s.stats = Numbers();
        // Where the fighter stands and walks is not part of a run's state.
        for (const char* moving : {"CurrentMoveSpeed", "IsWalking"}) s.stats.erase(moving);
        return s;
    }
    void ExpectSame(const RunState& a, const RunState& b, const std::string& what) {
        EXPECT_EQ(b.gold, a.gold) << what;
        EXPECT_EQ(b.items, a.items) << what;
        EXPECT_EQ(b.skills, a.skills) << what;
        EXPECT_EQ(b.profession, a.profession) << what;
        for (const auto& [name, value] : a.stats)
            EXPECT_NEAR(b.stats.at(name), value, 1e-3) << what << ": " << name;
    }
    // The app is closed and opened again, and the run continued; then its first step is saved.
    void CloseAndContinue() {
        Relaunch();
        Process()->StartOneGame(true);
        C().SendEvent(TriggerStep{});
    }
};

TEST_F(GearContinueTest, ARunWithItemsAndCardsContinuedThreeTimesKeepsItsGoldItemsSkillsAndStats) {
    const auto shipped = std::filesystem::path(TARNWICK_SOURCE_CONTENT) / "tables";
    BootRun({{"ItemData", ReadFile(shipped / "ItemData.json")},
             {"EventData", ReadFile(shipped / "EventData.json")}});
    Process()->StartOneGame(false);
    Model()->GetSkill(3);
    Model()->GetSkill(5);
    Model()->Gold = 500;

    ICardSystem& cards = *Cards();
    cards.TriggerACardAndSave(1000, 1, 0);                   // the warrior: health, a passive, an emblem
    for (int item : {4, 9, 17, 35, 35, 36, 64, 64, 15, 25})  // stats, skill levels, repeats
        Model()->AddItem(item);
    cards.TriggerACardAndSave(GoldCard, 2, 120);  // gold
    cards.TriggerACardAndSave(ItemCard, 3, 3);    // three items, the last after a second
    cards.TriggerACardAndSave(SkillLevelCard, 2, 2);
    cards.TriggerACardAndSave(5, 3, 12);
    cards.TriggerACardAndSave(9, 2, 140);
    cards.TriggerACardAndSave(1001, 1, 0);  // the swordmaster on top
    Frames(75);                             // the treasure is in
    C().SendEvent(TriggerStep{});           // the step's save
    const RunState saved = State();
    ASSERT_EQ(saved.items.size(), 10u + 3 + 2);
    ASSERT_GE(saved.gold, 620);

    for (int time = 1; time <= 3; ++time) {
        CloseAndContinue();
        ExpectSame(saved, State(), "continue " + std::to_string(time));
    }
}

TEST_F(GearContinueTest, TheReplayOfAContinueGrantsNothingTheFileAlreadyHolds) {
    const auto shipped = std::filesystem::path(TARNWICK_SOURCE_CONTENT) / "tables";
    BootRun({{"ItemData", ReadFile(shipped / "ItemData.json")},
             {"EventData", ReadFile(shipped / "EventData.json")}});
    PlayerSave_inGame r;
    r.hasInGameFile = true;
    r.Level_inGame = 1;
    r.Gold_inGame = 300;
    r.skillID_inGame = {3};
    r.skillLevel_inGame = {4};
    r.itemsID_inGame = {17, 4};
    r.cardsID_inGame = {GoldCard, ItemCard, SkillLevelCard};
    r.cardsLevel_inGame = {1, 2, 3};
    r.cardsValue_inGame = {60, 2, 3};
    ASSERT_TRUE(C().GetModel<IPlayerSaveModel>()->SaveData("SaveDataInGame", r));
    Relaunch();
    Process()->StartOneGame(true);
    Frames(90);
    EXPECT_EQ(Model()->Gold.Value(), 300);
    EXPECT_EQ(Model()->itemList, (std::vector<int>{17, 4}));
    ASSERT_EQ(Model()->skillList.size(), 1u);
    EXPECT_EQ(Model()->skillList[0].at("skillLevel"), 4);

    // Once the run goes on, the same cards and items give in full again.
    C().SendEvent(TriggerStep{});
    Cards()->TriggerACardAndSave(GoldCard, 1, 60);
    Model()->AddItem(17);
    EXPECT_EQ(Model()->Gold.Value(), 360);
    EXPECT_EQ(Model()->skillList[0].at("skillLevel"), 5);
}

}  // namespace
}  // namespace tarnwick
