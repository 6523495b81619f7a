#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/frame/CombatEvents.h"
#include "game/frame/RunEvents.h"
#include "game/frame/SkillEvents.h"
#include "game/run/IHardLevelSystem.h"
#include "game/run/ILevelSystem.h"
#include "game/run/RunTestFixture.h"

namespace tarnwick {
namespace {

using testing::RunTest;

// Every step the run takes, as "kind@level", plus the level changes and the win.
class StepLog {
  public:
    explicit StepLog(Tarnwick& c) {
        keep.push_back(c.RegisterEvent<BattleStartEvent>([&](BattleStartEvent) { Add("battle"); }));
        keep.push_back(c.RegisterEvent<ChooseSkillEvent>([&](ChooseSkillEvent) { Add("skill"); }));
        keep.push_back(c.RegisterEvent<LevelEnd>([&](LevelEnd) { Add("level end"); }));
        keep.push_back(c.RegisterEvent<GameEndEvent>([&](GameEndEvent e) { Add(e.win ? "won" : "left"); }));
        keep.push_back(c.RegisterEvent<TriggerStep>([&](TriggerStep) { ++triggers; }));
        level = [&c] { return c.GetSystem<ILevelSystem>()->Level.Value(); };
    }
    void Add(const std::string& what) { steps.push_back(what + "@" + std::to_string(level())); }
    std::vector<std::string> steps;
    int triggers = 0;
    std::function<int()> level;
    std::vector<kit::Unregister> keep;
};

class ProcessSystemTest : public RunTest {
  protected:
    // Battles end by themselves: the stand-in factory fails every enemy, which the battle counts off.
    void Prepare() {
        InstallSpawnSpy()->succeed = false;
        ActAsInterfaceRoot();
        // A skill offer is answered at once, as a chosen skill would.
        keep_.push_back(
            C().RegisterEvent<ChooseSkillEvent>([this](ChooseSkillEvent) { C().SendEvent(LevelStepEnd{}); }));
    }
    std::vector<kit::Unregister> keep_;
};

TEST_F(ProcessSystemTest, WalksTheStepsOfEachLevelAndWinsAtTheFirstBattleOfTheLastLevel) {
    auto& c = BootRun({{"LevelData", testing::LevelTable({{.id = 1, .events = "[1, 2, 1]"},
                                                          {.id = 2, .events = "[1]"},
                                                          {.id = 3, .events = "[1, 1]"},
                                                          {.id = 4, .events = "[1]"}})}});
    Prepare();
    StepLog log(c);
    Process()->StartOneGame(false);
    ASSERT_TRUE(
        FramesUntil([&] { return !log.steps.empty() && log.steps.back().rfind("won", 0) == 0; }, 60 * 60));
    EXPECT_EQ(log.steps, (std::vector<std::string>{"battle@1", "skill@1", "battle@1", "level end@1",
                                                   "battle@2", "level end@2", "battle@3", "won@3"}));
    EXPECT_EQ(Process()->levelStep, 1);  // the first step of level 3 was the last one taken
    const int triggers = log.triggers;
    // The step the cleared battle asked for comes after the win: it must not start.
    Frames(120);
    EXPECT_EQ(log.triggers, triggers);
    EXPECT_EQ(log.steps.back(), "won@3");
}

TEST_F(ProcessSystemTest, ARunOfOneLevelIsWonInsideTheReset) {
    auto& c =
        BootRun({{"HardLevelData", R"([{"HardLevel": 0, "LevelCount": 1, "Firebone_rate": 100, "MaxHP": 700,
        "MaxMP": 200, "Boss_SpillHP": 30, "All_exNum": 0, "Boss_maxHP": 100, "Grow_coe": 0, "Grow_atk": 0, "Des": ""}])"}});
    Prepare();
    StepLog log(c);
    engine::log::Capture capture;
    Process()->StartOneGame(false);
    EXPECT_EQ(log.steps, (std::vector<std::string>{"won@1"}));
    EXPECT_EQ(capture.Count("关卡全部打完"), 1u);
    Frames(180);
    EXPECT_EQ(log.triggers, 0);
}

TEST_F(ProcessSystemTest, AnUnknownStepKindIsSavedAndCounted) {
    auto& c = BootRun({{"LevelData", testing::LevelTable({{.id = 1, .events = "[42, 1]"}})}});
    Prepare();
    StepLog log(c);
    Process()->StartOneGame(false);
    ASSERT_TRUE(FramesUntil([&] { return log.triggers == 1; }));
    Frames(120);
    EXPECT_EQ(log.triggers, 1);
    EXPECT_TRUE(log.steps.empty());
    EXPECT_EQ(Process()->levelStep, 1);
    auto saved = c.GetModel<IPlayerSaveModel>()->LoadData<PlayerSave_inGame>("SaveDataInGame");
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->hasInGameFile);
    EXPECT_EQ(saved->Step_inGame, 0);
    EXPECT_EQ(saved->Level_inGame, 1);
}

TEST_F(ProcessSystemTest, LevelStepEndOutsideARunStartsNothing) {
    auto& c = BootRun();
    Prepare();
    StepLog log(c);
    c.SendEvent(LevelStepEnd{});
    Frames(120);
    EXPECT_EQ(log.triggers, 0);

    // Nor once the run has been left.
    Process()->StartOneGame(false);
    ASSERT_TRUE(FramesUntil([&] { return log.triggers == 1; }));
    LeaveFromSettings();
    c.SendEvent(LevelStepEnd{});
    Frames(120);
    EXPECT_EQ(log.triggers, 1);
}

TEST_F(ProcessSystemTest, ARestartDropsTheStepTheOldRunHadScheduled) {
    auto& c = BootRun();
    Prepare();
    StepLog log(c);
    Process()->StartOneGame(false);
    ASSERT_TRUE(FramesUntil([&] { return log.triggers == 1; }));
    // The battle clears, its next step is due 0.5 s later; the run is restarted in between, and
    // the new run stays where its own start puts it.
    ASSERT_TRUE(FramesUntil([&] { return Process()->levelStep == 1 && Enemies()->EnemyCount.Value() == 0; }));
    auto ends = Record<BattleEndEvent>();
    ASSERT_TRUE(FramesUntil([&] { return !ends->empty(); }));
    LeaveFromEndPanel();
    Process()->StartOneGame(false);
    const int afterRestart = log.triggers;
    Frames(40);  // past the old step's 0.5 s, before the new run's first step at 1.25 s
    EXPECT_EQ(log.triggers, afterRestart);
    EXPECT_EQ(Process()->levelStep, 0);
    ASSERT_TRUE(FramesUntil([&] { return log.triggers == afterRestart + 1; }));
    EXPECT_EQ(log.steps.back(), "battle@1");
}

struct DifficultyCase {
    int gameType;
    int difficulty;
    float maxHP, maxMP;  // from the difficulty row itself
    int wonAtLevel;      // from the row at difficulty + FirstHardLevel
};

void PrintTo(const DifficultyCase& k, std::ostream* os) {
    *os << "type " << k.gameType << " difficulty " << k.difficulty;
}

class DifficultyRowsTest : public ProcessSystemTest, public ::testing::WithParamInterface<DifficultyCase> {};

TEST_P(DifficultyRowsTest, StartingHealthFromTheRowItselfRunLengthFromTheOffsetRow) {
    const DifficultyCase k = GetParam();
    auto& c = BootRun({{"LevelData", testing::LevelTable({{.id = 1, .events = "[1]"},
                                                          {.id = 2, .events = "[1]"},
                                                          {.id = 3, .events = "[1]"},
                                                          {.id = 4, .events = "[1]"},
                                                          {.id = 101, .events = "[1]"},
                                                          {.id = 102, .events = "[1]"},
                                                          {.id = 103, .events = "[1]"}})}});
    Prepare();
    StepLog log(c);
    Process()->GameType = k.gameType;
    c.GetSystem<IHardLevelSystem>()->SetHardLevel(k.difficulty);
    Model()->HP_fill = 0;
    Process()->StartOneGame(false);
    EXPECT_FLOAT_EQ(Model()->HP_normal.Value(), k.maxHP);
    EXPECT_FLOAT_EQ(Model()->currentHP.Value(), k.maxHP);
    EXPECT_FLOAT_EQ(Model()->mP.Value(), k.maxMP);
    EXPECT_TRUE(Model()->InGame.Value());
    EXPECT_EQ(Level(), 1);
    ASSERT_TRUE(
        FramesUntil([&] { return !log.steps.empty() && log.steps.back().rfind("won", 0) == 0; }, 60 * 60));
    EXPECT_EQ(log.steps.back(), "won@" + std::to_string(k.wonAtLevel));
}

INSTANTIATE_TEST_SUITE_P(Rows, DifficultyRowsTest,
                         ::testing::Values(DifficultyCase{0, 0, 1000, 300, 3},    // rows 0 and 0
                                           DifficultyCase{0, 1, 1100, 310, 3},    // rows 1 and 1
                                           DifficultyCase{1, 0, 1000, 300, 2},    // rows 0 and 20
                                           DifficultyCase{1, 1, 1100, 310, 2}));  // rows 1 and 21

TEST_F(ProcessSystemTest, TheResetClearsTheLastRunAndEndsAndStartsABattle) {
    BootRun();
    Prepare();
    IPlayerModel& p = *Model();
    p.Gold = 500;
    p.atk = 99;
    p.critDamage_OneBattle = 40;
    p.Shield = 200;
    p.ShieldStayRate = 50;
    p.CanMove = false;
    p.maxMoveSpeed = 0;
    p.itemList = {1, 2};
    auto shields = Record<LoseShieldOnBattleEnd>();
    Process()->levelStep = 3;
    Process()->StartOneGame(false);
    EXPECT_EQ(p.Gold.Value(), 0);
    EXPECT_EQ(p.atk.Value(), 20);
    EXPECT_EQ(p.critDamage_OneBattle.Value(), 0);
    EXPECT_TRUE(p.itemList.empty());
    EXPECT_TRUE(p.CanMove.Value());
    EXPECT_FLOAT_EQ(p.maxMoveSpeed.Value(), 10);
    EXPECT_TRUE(p.inBattle);  // the battle-start set-up closes the reset
    EXPECT_EQ(Process()->levelStep, 0);
    // The run-start values clear the shield before the battle end announces it.
    ASSERT_EQ(shields->size(), 1u);
    EXPECT_EQ(shields->front().shield, 0);
}

// The first run of a launch once read the constructed one-battle mana (300 on top of the base):
// the bar showed 600/600 and the first cast was free. Every run starts as the second one does.
TEST_F(ProcessSystemTest, TheFirstRunOfALaunchStartsWithTheManaOfEveryLaterRun) {
    BootRun();
    Prepare();
    IPlayerModel& p = *Model();
    float start[2] = {}, full[2] = {};
    for (int run = 0; run < 2; ++run) {
        Process()->StartOneGame(false);
        start[run] = p.currentMP.Value();
        full[run] = p.MP();
        LeaveFromEndPanel();
    }
    EXPECT_FLOAT_EQ(start[0], start[1]);
    EXPECT_FLOAT_EQ(full[0], full[1]);
    EXPECT_FLOAT_EQ(start[0], p.mP.Value());
}

}  // namespace
}  // namespace tarnwick
