/*
 * Checks how a battle creates its enemies, when it ends, what it pays and how strong the enemies
 * are. The spawner tests put a spy in place of real creation and play the deaths by lowering
 * EnemyCount, so timing and order can be read from the spy's calls and the recorded events. The
 * strength tests compare attack and health with worked values, and the growth formula with
 * whole-number arithmetic over the tables. The factory tests create real fighters and read the
 * numbers they were given.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/combat/Character.h"
#include "game/combat/Player.h"
#include "game/data/TableSet.h"
#include "game/frame/RunEvents.h"
#include "game/player/IPlayerSaveModel.h"
#include "game/run/EnemyPropSystem.h"
#include "game/run/IBattleSystem.h"
#include "game/run/ICreatEnemySystem.h"
#include "game/run/IEnemyPropSystem.h"
#include "game/run/IHardLevelSystem.h"
#include "game/run/ILevelSystem.h"
#include "game/run/RunTestFixture.h"

namespace tarnwick {
namespace {

using testing::LevelTable;
using testing::RunTest;
using testing::SpawnSpy;

constexpr float kFrame = 1.f / 60.f;

// The fixture for battles with a spy as the enemy maker. Times are measured from battleStart, the
// frame in which the start event was seen.
class SpawnerTest : public RunTest {
  protected:
    // Boots on the given level rows and starts a run whose first step is the battle.
    void StartBattle(const std::string& levels, int difficulty = 0) {
        BootRun({{"LevelData", levels}});
        // The spy and the recorders must be in place before StartOneGame, or the first calls and
        // events would be missed.
        spy = InstallSpawnSpy();
        ActAsInterfaceRoot();
        starts = Record<BattleStartEvent>();
        ends = Record<BattleEndEvent>();
        C().GetSystem<IHardLevelSystem>()->SetHardLevel(difficulty);
        Process()->StartOneGame(false);
        ASSERT_TRUE(FramesUntil([&] { return !starts->empty(); }));
        battleStart = Now();
    }
    // Lowers the counter as deaths would. No fighter exists to be killed, because the spy just
    // notes the calls.
    void Kill(int n = 1) { Enemies()->EnemyCount = Enemies()->EnemyCount.Value() - n; }
    Character* Fighter() { return static_cast<Character*>(Model()->Player.Get()); }

    SpawnSpy* spy = nullptr;
    std::shared_ptr<std::vector<BattleStartEvent>> starts;
    std::shared_ptr<std::vector<BattleEndEvent>> ends;
    double battleStart = 0;
};

TEST_F(SpawnerTest, NormalsWithTheExtraEnemiesThenTheEliteOneSecondApart) {
    // Count 3 + elite 1 + boss 0 + no specials, and two extra enemies from difficulty 1.
    StartBattle(LevelTable({{.count = 3, .maxSpecial = 0, .elite = 1, .boss = 0}}), 1);
    // The total is known when the battle starts, before the first enemy has come: 3 + 2 + 1 = 6.
    EXPECT_EQ(Enemies()->EnemyCount.Value(), 6);
    EXPECT_TRUE(spy->calls.empty());
    ASSERT_TRUE(FramesUntil([&] { return spy->calls.size() == 6; }, 60 * 8));
    std::vector<int> types;
    for (std::size_t i = 0; i < spy->calls.size(); ++i) {
        const auto& call = spy->calls[i];
        types.push_back(call.enemyType);
        EXPECT_EQ(call.enemyID, 0);
        EXPECT_EQ(call.characterType, 0);
        // The first enemy comes a full second after the start and not at once, so enemy i is due
        // at i + 1 seconds. Two frames of tolerance cover the rounding to whole frames.
        EXPECT_NEAR(call.at - battleStart, static_cast<double>(i + 1), 2 * kFrame) << "enemy " << i;
    }
    EXPECT_EQ(types, (std::vector<int>{0, 0, 0, 0, 0, 1}));
    // Two more seconds would be time enough for a seventh enemy.
    Frames(120);
    EXPECT_EQ(spy->calls.size(), 6u);
}

TEST_F(SpawnerTest, SpecialsComeBetweenTheNormalsAndTheEliteAndTheBoss) {
    StartBattle(
        LevelTable({{.types = "[0]", .special = "[8]", .count = 2, .maxSpecial = 3, .elite = 1, .boss = 1}}));
    // The number of specials is drawn from 0 to 3, so the total is 2 normals, the specials, 1
    // elite and 1 boss, from 4 to 7.
    const int total = Enemies()->EnemyCount.Value();
    ASSERT_GE(total, 4);
    ASSERT_LE(total, 7);
    ASSERT_TRUE(FramesUntil([&] { return static_cast<int>(spy->calls.size()) == total; }, 60 * 10));
    std::string order;
    // Specials are known by their ID 8, which the normal list does not contain. For the others the
    // type 0, 1 or 2 picks the letter N, E or B.
    for (const auto& call : spy->calls) order += call.enemyID == 8 ? 'S' : "NEB"[call.enemyType];
    EXPECT_EQ(order, "NN" + std::string(static_cast<std::size_t>(total - 4), 'S') + "EB");
}

TEST_F(SpawnerTest, GradesAreDrawnFromMinToBeforeMaxAndKindsFromTheList) {
    StartBattle(LevelTable({{.grade = "[3, 5]", .types = "[0, 2]", .count = 40}}));
    // Forty draws make it very unlikely that one of two values never shows up. At one enemy a
    // second they take 40 seconds, and the limit allows 45.
    ASSERT_TRUE(FramesUntil([&] { return spy->calls.size() == 40; }, 60 * 45));
    std::set<int> grades, kinds;
    for (const auto& call : spy->calls) {
        grades.insert(call.grade);
        kinds.insert(call.enemyID);
    }
    // The upper end of "[3, 5]" is not drawn, so 5 must be missing. The list of kinds is no range:
    // 1 must not appear between 0 and 2.
    EXPECT_EQ(grades, (std::set<int>{3, 4}));
    EXPECT_EQ(kinds, (std::set<int>{0, 2}));
}

TEST_F(SpawnerTest, LeavingDuringSpawningStopsItBeforeTheNextEnemy) {
    StartBattle(LevelTable({{.count = 5}}));
    ASSERT_TRUE(FramesUntil([&] { return spy->calls.size() == 2; }, 60 * 3));
    LeaveFromSettings();
    // Three enemies were still due, one a second, so four seconds would have shown them.
    Frames(60 * 4);
    EXPECT_EQ(spy->calls.size(), 2u);
}

TEST_F(SpawnerTest, ARestartFromTheDefeatPanelNeverReceivesTheOldBattlesEnemies) {
    StartBattle(LevelTable({{.count = 5}}));
    ASSERT_TRUE(FramesUntil([&] { return spy->calls.size() == 2; }, 60 * 3));
    // The restart button: the run is over and a new one starts at once, so InGame is true again
    // while the old spawner still waits for its next second.
    C().SendEvent(GameEndEvent{false});
    C().SendEvent(GameResetEvent{});
    Process()->StartOneGame(false);
    ASSERT_TRUE(FramesUntil([&] { return starts->size() == 2; }, 60 * 3));
    // Still 2, so the old spawner has added nothing by the time the second battle starts.
    EXPECT_EQ(spy->calls.size(), 2u);
    EXPECT_EQ(Enemies()->EnemyCount.Value(), 5);
    // The 2 of the old battle and the 5 of the new one make 7. A surviving old spawner would push
    // the count beyond that within the two seconds that follow.
    ASSERT_TRUE(FramesUntil([&] { return spy->calls.size() == 7; }, 60 * 7));
    Frames(120);
    EXPECT_EQ(spy->calls.size(), 7u);
}

TEST_F(SpawnerTest, TheBattleEndsOncePointFiveSecondsAfterItsLastEnemyDies) {
    StartBattle(LevelTable({{.events = "[1, 1]", .count = 2}}));
    ASSERT_TRUE(FramesUntil([&] { return spy->calls.size() == 2; }, 60 * 3));
    std::vector<std::string> order;
    auto steps = Record<LevelStepEnd>();
    C().RegisterEvent<BattleEndEvent>(
        [&](BattleEndEvent) { order.push_back("end after " + std::to_string(steps->size())); });
    Kill();
    // One enemy is left, and two seconds, longer than the usual wait of 1.5, pass without an end.
    Frames(120);
    EXPECT_TRUE(ends->empty());
    Kill();
    const double lastDeath = Now();
    ASSERT_TRUE(FramesUntil([&] { return !ends->empty(); }, 120));
    EXPECT_NEAR(Now() - lastDeath, 1.5, 2 * kFrame);
    // LevelStepEnd first, so every battle-end handler runs before the next step is scheduled.
    EXPECT_EQ(order, (std::vector<std::string>{"end after 1"}));
    // The end must be sent once, so a few more frames go by to catch a second one.
    Frames(20);
    EXPECT_EQ(ends->size(), 1u);
}

TEST_F(SpawnerTest, ADeadPlayerEndsNothingUntilTheRevival) {
    StartBattle(LevelTable({{.count = 2}}));
    ASSERT_TRUE(FramesUntil([&] { return spy->calls.size() == 2; }, 60 * 3));
    Fighter()->isAlive = false;
    // The count reaches 0 while the player is dead. That must not start the wait for the end, not
    // even within three seconds.
    Kill(2);
    Frames(60 * 3);
    EXPECT_TRUE(ends->empty());

    // The defeat panel's revival tells the enemy system the count it finds.
    Fighter()->isAlive = true;
    const double revived = Now();
    // Called with a count of 0 and the player alive again, this starts the usual 1.5 seconds,
    // measured from here and not from the last death.
    Enemies()->EnemyClear(Enemies()->EnemyCount.Value());
    ASSERT_TRUE(FramesUntil([&] { return !ends->empty(); }, 120));
    EXPECT_NEAR(Now() - revived, 1.5, 2 * kFrame);
}

TEST_F(SpawnerTest, ARevivalWithEnemiesLeftEndsNothing) {
    StartBattle(LevelTable({{.count = 2}}));
    ASSERT_TRUE(FramesUntil([&] { return spy->calls.size() == 2; }, 60 * 3));
    Fighter()->isAlive = false;
    Kill();
    Fighter()->isAlive = true;
    // The count passed on is 1, so the battle goes on.
    Enemies()->EnemyClear(Enemies()->EnemyCount.Value());
    Frames(60 * 3);
    EXPECT_TRUE(ends->empty());
}

TEST_F(SpawnerTest, ABattleWithoutEnemiesEndsAtOnce) {
    StartBattle(LevelTable({{.count = 0}}));
    ASSERT_TRUE(FramesUntil([&] { return !ends->empty(); }, 120));
    // With nothing to wait for, the usual 1.5 seconds run from the start of the battle.
    EXPECT_NEAR(Now() - battleStart, 1.5, 2 * kFrame);
    EXPECT_TRUE(spy->calls.empty());
}

TEST_F(SpawnerTest, EnemiesThatCannotBeMadeAreNotWaitedFor) {
    BootRun({{"LevelData", LevelTable({{.count = 3}})}});
    spy = InstallSpawnSpy();
    // StartBattle cannot be used here, because the spy must be told to fail before the run starts.
    spy->succeed = false;
    ActAsInterfaceRoot();
    starts = Record<BattleStartEvent>();
    ends = Record<BattleEndEvent>();
    Process()->StartOneGame(false);
    ASSERT_TRUE(FramesUntil([&] { return spy->calls.size() == 3; }, 60 * 6));
    // Each failed creation takes its enemy off the count, from 3 down to 0. Otherwise the battle
    // would wait for deaths that cannot happen.
    EXPECT_EQ(Enemies()->EnemyCount.Value(), 0);
    ASSERT_TRUE(FramesUntil([&] { return !ends->empty(); }, 120));
    EXPECT_NEAR(Now() - spy->calls.back().at, 1.5, 2 * kFrame);
}

class BattleRewardTest : public RunTest {};

TEST_F(BattleRewardTest, TheFirstBattleOfARunCountsSuperGoldFromZeroLaterOnesFromOne) {
    auto& c = BootRun();
    auto* battle = c.GetSystem<IBattleSystem>();
    auto* profile = c.GetModel<IPlayerSaveModel>();
    auto settled = Record<BattlementEndSettlement>();
    Process()->StartOneGame(false);
    Model()->GoldRate = 150;
    const int superGold = profile->SuperGold.Value();

    // Awards add up until BattleEndEvent settles them, so the order of these calls decides which
    // battle an award belongs to.
    c.SendEvent(AddBattleEndAward{21, 0, -1});
    c.SendEvent(AddBattleEndAward{21, 0, -1});
    c.SendEvent(BattleEndEvent{});
    c.SendEvent(AddBattleEndAward{10, 5, -1});
    c.SendEvent(BattleEndEvent{});

    ASSERT_EQ(settled->size(), 2u);
    // 21 × 150 % is 31.5, truncated per award.
    EXPECT_EQ(settled->at(0).goldGet, 62);
    EXPECT_EQ(settled->at(0).superGoldGet, 0);
    EXPECT_EQ(settled->at(0).totalSuperGoldGet, 0);
    EXPECT_EQ(settled->at(1).goldGet, 15);
    // The award of 5 comes on top of the 1 that later battles start with. The gold rate does not
    // apply to it.
    EXPECT_EQ(settled->at(1).superGoldGet, 6);
    EXPECT_EQ(settled->at(1).totalSuperGoldGet, 6);
    EXPECT_EQ(settled->at(1).itemGet, 0);
    EXPECT_EQ(Model()->Gold.Value(), 77);
    EXPECT_EQ(profile->SuperGold.Value(), superGold + 6);
    // After a settlement the counters stand ready for the next battle of the same run: gold at 0,
    // super gold at 1.
    EXPECT_EQ(battle->goldGet.Value(), 0);
    EXPECT_EQ(battle->superGoldGet.Value(), 1);

    c.SendEvent(GameResetEvent{});
    EXPECT_EQ(battle->totalSuperGoldGet.Value(), 0);
    Process()->StartOneGame(false);
    // A new run starts at 0 again, so the extra 1 depends on the run and not on how many battles
    // were fought since launch.
    EXPECT_EQ(battle->superGoldGet.Value(), 0);
}

// One row of input with its expected strength. A growth factor is applied to attack and health,
// while defence and enemy level stay as the table gives them.
struct StrengthCase {
    int gameType, difficulty, level, id;
    int atk, hp, def, enemyLevel;
};

// GoogleTest finds this function through the argument's namespace and uses it to name a failing
// case. Without it the raw bytes of the struct would be printed.
void PrintTo(const StrengthCase& k, std::ostream* os) {
    *os << "type " << k.gameType << " difficulty " << k.difficulty << " level " << k.level << " row " << k.id;
}

class StrengthTest : public RunTest, public ::testing::WithParamInterface<StrengthCase> {};

// Attack grows with the difficulty row at D + FirstHardLevel, health with the one at D + FirstEnemyID.
TEST_P(StrengthTest, GrowsWithTheRunLevelFromTheRowsOfItsOwnOffsets) {
    const StrengthCase k = GetParam();
    auto& c = BootRun();
    Process()->GameType = k.gameType;
    c.GetSystem<IHardLevelSystem>()->SetHardLevel(k.difficulty);
    c.GetSystem<ILevelSystem>()->Level = k.level;
    auto* strength = c.GetSystem<IEnemyPropSystem>();
    // The result is truncated, not rounded: in the second case 60 × 1.125 is 67.5 and gives 67.
    EXPECT_EQ(strength->GetATK(k.id, 0), k.atk);
    EXPECT_EQ(strength->GetHP(k.id, 0), k.hp);
    EXPECT_EQ(strength->GetDEF(k.id, 0), k.def);
    EXPECT_EQ(strength->GetLevel(k.id), k.enemyLevel);
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, StrengthTest,
    ::testing::Values(StrengthCase{0, 0, 20, 6, 60, 600, 6, 6},  // no growth at row 0
                      StrengthCase{1, 0, 20, 6, 67, 750, 6, 6},  // rows 20 and 40: 1.125, 1.25
                      StrengthCase{1, 1, 40, 6, 72, 840, 6, 6},  // rows 21 and 41: 1.2, 1.4
                      StrengthCase{1, 0, 20, 42, 1125, 12500, 100, 2}));

// Cells of the shipped tables that float (1274) and double (1006) arithmetic got one below.
TEST_F(RunTest, ShippedCellsGiveTheFormulasExactHealth) {
    auto& c = Boot();
    // The tables arrive some frames after the boot, and the cells can be asked for when they are
    // loaded.
    ASSERT_TRUE(FramesUntil([&] { return c.GetModel<IDataModel>()->Loaded(); }));
    const struct {
        int gameType, difficulty, level, id, hp;
    } cells[] = {{0, 1, 12, 20, 1275}, {0, 2, 5, 17, 1007}};
    for (const auto& k : cells) {
        Process()->GameType = k.gameType;
        c.GetSystem<IHardLevelSystem>()->SetHardLevel(k.difficulty);
        c.GetSystem<ILevelSystem>()->Level = k.level;
        EXPECT_EQ(c.GetSystem<IEnemyPropSystem>()->GetHP(k.id, 0), k.hp) << "row " << k.id;
    }
}

// Every cell of the shipped tables against the truncation of the exact fraction: q is the value
// exactly when q * D <= N < (q + 1) * D, with N / D the formula over whole numbers.
TEST(EnemyGrowthTest, EveryTableCellIsTheFormulasExactValue) {
    std::vector<std::string> problems;
    const TableSet t = LoadTableSet(TARNWICK_SOURCE_CONTENT, problems);
    ASSERT_TRUE(problems.empty()) << problems.front();
    int cells = 0;
    for (const auto& h : t.Get<HardLevelData>()->dataArray) {
        for (const float growth : {h.Grow_atk, h.Grow_coe}) {
            // The exact check works with whole numbers, so a growth value with a fraction must
            // stop the test here instead of being cut off silently.
            const auto g = static_cast<std::int64_t>(growth);
            ASSERT_EQ(static_cast<float>(g), growth)
                << "difficulty row " << h.HardLevel << " grows by a fraction";
            for (int level = 1; level <= 41; ++level) {
                // With d = (level + 60) * 100 the formula is base * (d + g * level) / d. For base
                // 60, growth 50 and level 20, d is 8000 and n is 540,000. The quotient is 67.5, so
                // q must be 67, as 536,000 <= 540,000 < 544,000.
                const std::int64_t d = (level + 60) * 100;
                for (const auto& e : t.Get<EnemyLevelData>()->dataArray) {
                    for (const int base : {e.Atk, e.HP}) {
                        const std::int64_t n = base * (d + g * level);
                        const std::int64_t q = EnemyPropSystem::Grown(base, growth, level);
                        ASSERT_TRUE(q * d <= n && n < (q + 1) * d)
                            << "difficulty row " << h.HardLevel << " level " << level << " base " << base
                            << " gives " << q;
                        ++cells;
                    }
                }
            }
        }
    }
    // Empty tables would run no check in the loops and pass, so at least one cell must have been
    // seen.
    EXPECT_GT(cells, 0);
}

class FactoryTest : public RunTest {
  protected:
    // Goes through the real factory. Null means that nothing was created or that the node carries
    // no Character, so tests for a refusal can expect nullptr.
    Character* Make(int enemyID, int grade, int enemyType) {
        engine::Node* n = C().GetSystem<ICreatEnemySystem>()->CreatSomeone(enemyID, 0, grade, enemyType);
        return n ? n->GetComponent<Character>() : nullptr;
    }
};

TEST_F(FactoryTest, ABossWearsTheNextLookAndGetsItsBossNumbers) {
    BootRun();
    // Both fighter templates came in on data ready.
    EXPECT_NE(Enemies()->GetCharacter(0), nullptr);
    EXPECT_NE(Enemies()->GetCharacter(1), nullptr);
    Process()->StartOneGame(false);
    Character* boss = Make(10, 2, 2);
    ASSERT_NE(boss, nullptr);
    const CharactorProp& p = boss->charactorProp;
    // A boss takes the look one above its own ID, 10 + 1. The elite below keeps 10.
    EXPECT_EQ(p.charactorID, 11);
    EXPECT_FLOAT_EQ(p.atk, 30);     // 20 × 1.5
    EXPECT_FLOAT_EQ(p.MaxHP, 400);  // 200 × 200 % (difficulty row 2, keyed by the enemy's level)
    EXPECT_EQ(p.Level, 3);
    EXPECT_FLOAT_EQ(p.Weight, 1.1f);  // the row's 1.0 + 0.1
    EXPECT_FLOAT_EQ(p._hitPower, 200.5f);
    // Both templates exist outside the run, so this shows that the created fighter was hung under
    // the level's ground node.
    EXPECT_EQ(boss->GetNode().Parent(), Scene().FindWithTag("GroundLevel"));

    // The same enemy and grade as the boss, with type 1 instead of 2, so the differences come from
    // the type alone: 0.05 more weight instead of 0.1, and a hit power of 200.2 instead of 200.5.
    Character* elite = Make(10, 2, 1);
    ASSERT_NE(elite, nullptr);
    EXPECT_EQ(elite->charactorProp.charactorID, 10);
    EXPECT_FLOAT_EQ(elite->charactorProp.Weight, 1.05f);
    EXPECT_FLOAT_EQ(elite->charactorProp._hitPower, 200.2f);
    EXPECT_TRUE(elite->charactorProp.canHealing);
}

TEST_F(FactoryTest, SkeletonsCannotBeHealedAndMissingRowsMakeNothing) {
    BootRun();
    Process()->StartOneGame(false);
    // The kinds that cannot be healed are 18 and 19. The elite in the test before shows the usual
    // case, where healing is allowed.
    for (int kind : {18, 19}) {
        Character* c = Make(kind, 1, 0);
        ASSERT_NE(c, nullptr) << kind;
        EXPECT_FALSE(c->charactorProp.canHealing) << kind;
    }
    EXPECT_EQ(Make(99, 1, 0), nullptr);  // no enemy row
    EXPECT_EQ(Make(0, 30, 0), nullptr);  // no strength row
    LeaveFromSettings();
    Model()->InGame = false;
    EXPECT_EQ(Make(0, 1, 0), nullptr);  // no run
}

}  // namespace
}  // namespace tarnwick
