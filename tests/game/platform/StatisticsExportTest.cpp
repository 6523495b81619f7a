/*
 * Follows battle statistics from the recorded figures to the exported workbook. ExportDPS turns
 * one battle's start and end values into a row of totals, rates and shares, and
 * WriteStatisticsWorkbook puts these rows on one sheet and the damage totals by source on another.
 * The tests open the file again with a reader and compare it cell by cell with the data it was
 * made from. They do so first with hand-made battles, then with a headless run fought by real
 * characters, and finally with the program itself started as a separate process.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "game/combat/BattleStatistics.h"
#include "game/combat/Character.h"
#include "game/combat/DamageTotals.h"
#include "game/combat/IDamageSystem.h"
#include "game/combat/Player.h"
#include "game/platform/ISettingsModel.h"
#include "game/platform/PlatformFixture.h"
#include "game/platform/StatisticsWorkbook.h"
#include "support/XlsxReader.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using testing::XlsxBook;

constexpr const char* kBattles = "战斗记录";
constexpr const char* kDamage = "伤害记录";
// In column order from A to K. Column A is the battle's number, B to J hold the statistics in the
// order of kKeys, and K is the description.
const std::vector<std::string> kBattleHeaders = {"关卡",     "总伤害",    "dps",      "时间",
                                                 "承伤",     "tps",       "损失血量", "损失血量%",
                                                 "损失蓝量", "损失蓝量%", "事件描述"};
const char* kColumns = "ABCDEFGHIJK";

// Columns and rows both count from 1, as in a spreadsheet: Ref(3, 2) is C2.
std::string Ref(int column, int row) {
    return std::string(1, kColumns[column - 1]) + std::to_string(row);
}

// A failed open is recorded without stopping the test, and the book is returned all the same. The
// checks that follow then report missing cells.
XlsxBook Reopen(const fs::path& file) {
    XlsxBook book;
    std::string error;
    EXPECT_TRUE(book.Open(file, error)) << error;
    return book;
}

// Headers and number formats of both sheets, whatever the rows.
void ExpectLayout(const XlsxBook& book) {
    EXPECT_EQ(book.SheetNames(), (std::vector<std::string>{kBattles, kDamage}));
    // The ASSERTs guard the pointer before it is used. In a helper they leave only the helper, and
    // the calling test goes on.
    for (int c = 1; c <= 11; ++c) {
        const auto* cell = book.Cell(kBattles, Ref(c, 1));
        ASSERT_TRUE(cell && cell->isString) << Ref(c, 1);
        EXPECT_EQ(cell->text, kBattleHeaders[c - 1]);
    }
    for (int c = 1; c <= 10; ++c)
        EXPECT_EQ(book.ColumnFormat(kBattles, c), c == 8 || c == 10 ? "##0.0%" : "##0") << "column " << c;
    const char* damageHeaders[] = {"玩家伤害来源", "伤害值", "敌人伤害来源", "伤害值"};
    for (int c = 1; c <= 4; ++c) {
        const auto* cell = book.Cell(kDamage, Ref(c, 1));
        ASSERT_TRUE(cell) << Ref(c, 1);
        EXPECT_EQ(cell->text, damageHeaders[c - 1]);
    }
}

// The tolerance is relative for large values and never below 0.0001: a cell of 2,000,000 may be
// off by 200, one of 0.2 by 0.0001. The cell must hold a real number, not text that looks like
// one.
void ExpectNumber(const XlsxBook& book, const std::string& ref, double value, const char* format) {
    const auto* cell = book.Cell(kBattles, ref);
    ASSERT_TRUE(cell) << ref;
    EXPECT_FALSE(cell->isString) << ref;
    EXPECT_NEAR(cell->number, value, 1e-4 * std::max(1.0, std::fabs(value))) << ref;
    EXPECT_EQ(cell->format, format) << ref;
}

// One battle's row against what was recorded, cell by cell.
void ExpectRow(const XlsxBook& book, const BattleStatistics& s, std::size_t j) {
    // Battle j sits below the header row, so j = 0 is row 2 and shows 1 in column A.
    const int row = static_cast<int>(j) + 2;
    ExpectNumber(book, Ref(1, row), static_cast<double>(j + 1), "##0");
    for (std::size_t k = 0; k < BattleStatistics::kKeys.size(); ++k) {
        // Column A is taken by the battle number, so key k goes to column k + 2. Keys 6 and 8 land
        // in columns 8 and 10, the two shares shown as percentages.
        const int col = static_cast<int>(k) + 2;
        ExpectNumber(book, Ref(col, row), s.battleInfo.at(BattleStatistics::kKeys[k])[j],
                     col == 8 || col == 10 ? "##0.0%" : "##0");
    }
    const auto* des = book.Cell(kBattles, Ref(11, row));
    ASSERT_TRUE(des);
    EXPECT_EQ(des->text, s.des[j]);
}

// The two lists share a sheet: the player's in columns A and B, the enemies' in C and D. They may
// differ in length, so each is walked by itself, and the cell under its last entry must be absent.
void ExpectDamageList(const XlsxBook& book, const DamageTotals& totals, int column) {
    int row = 2;
    for (const auto& [key, value] : totals) {
        const auto* name = book.Cell(kDamage, Ref(column, row));
        const auto* amount = book.Cell(kDamage, Ref(column + 1, row));
        ASSERT_TRUE(name && amount) << Ref(column, row);
        EXPECT_EQ(name->text, key);
        EXPECT_NEAR(amount->number, value, 1e-3);
        ++row;
    }
    EXPECT_EQ(book.Cell(kDamage, Ref(column, row)), nullptr) << "more rows than entries";
}

// Builds statistics holding one finished battle. The fields have to be filled before ExportDPS,
// which reads them and appends one value under each key.
BattleStatistics Battle(float t0, float t1, float hp0, float hp1, float mp0, float mp1, float dealt, float taken,
                        std::string des, float maxHP, float maxMP) {
    BattleStatistics s;
    s.startTime = t0;
    s.endTime = t1;
    s.startHP = hp0;
    s.endHP = hp1;
    s.startMP = mp0;
    s.endMP = mp1;
    s.allDamage_enemy = dealt;
    s.allDamage_player = taken;
    s._des = std::move(des);
    s.ExportDPS(maxHP, maxMP);
    return s;
}

// Code can look up a key with at() before any battle has ended, because the lists are there from
// the start, only empty.
TEST(BattleStatisticsTest, EveryKeyExistsBeforeTheFirstBattle) {
    BattleStatistics s;
    for (const char* key : BattleStatistics::kKeys) EXPECT_EQ(s.battleInfo.count(key), 1u) << key;
    EXPECT_EQ(s.Count(), 0u);
}

TEST(BattleStatisticsTest, ExportDPSAppendsTheNineStatisticsAndNeverAnInfinityOrNaN) {
    const struct {
        const char* name;
        BattleStatistics s;
        // In the order of kKeys. The ordinary case lasts 20 s: 4000 dealt gives 200 per second and
        // 200 taken gives 10. Health falls by 200 of 1000, a share of 0.2, and mana by 150 of 500,
        // a share of 0.3. Where the duration or a maximum is zero, the rate or share is 0 while
        // the plain totals stay as they are.
        std::vector<float> expected;
    } cases[] = {
        {"ordinary", Battle(10, 30, 800, 600, 300, 150, 4000, 200, "第 1 关，第 1 步", 1000, 500),
         {4000, 200, 20, 200, 10, 200, 0.2f, 150, 0.3f}},
        {"zero duration", Battle(5, 5, 100, 100, 50, 50, 30, 12, "", 100, 50), {30, 0, 0, 12, 0, 0, 0, 0, 0}},
        {"zero maxima", Battle(0, 4, 100, 40, 50, 10, 8, 60, "", 0, 0), {8, 2, 4, 60, 15, 60, 0, 40, 0}},
        {"not a number", Battle(0, NAN, 100, 40, 50, 10, 8, 60, "", 100, 100), {8, 0, NAN, 60, 0, 60, 0.6f, 40, 0.4f}},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(c.s.Count(), 1u);
        for (std::size_t k = 0; k < c.expected.size(); ++k) {
            const float got = c.s.battleInfo.at(BattleStatistics::kKeys[k])[0];
            // NaN is unequal even to itself, so EXPECT_FLOAT_EQ could never match it and it needs
            // a check of its own.
            if (std::isnan(c.expected[k]))
                EXPECT_TRUE(std::isnan(got)) << c.name << " " << BattleStatistics::kKeys[k];
            else
                EXPECT_FLOAT_EQ(got, c.expected[k]) << c.name << " " << BattleStatistics::kKeys[k];
        }
        EXPECT_EQ(c.s.des, std::vector<std::string>{c.s._des});
    }
}

// Gives each test a folder named after it under the system's temporary folder. It is removed
// before the test as well as after, so files left by an aborted run cannot affect the names or
// contents checked. SetUp does not create it: the writer, or the test, has to.
class WorkbookTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("tarnwick-workbook-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(WorkbookTest, TwoBattlesAndBothDamageListsAreWrittenCellByCell) {
    BattleStatistics s = Battle(10, 30, 800, 600, 300, 150, 4000, 200, "第 1 关，第 1 步", 1000, 500);
    // The same object is used for a second battle, so health, mana and damage carry over from the
    // first and only the times and description change. The second ExportDPS adds a row and leaves
    // the first untouched.
    s.startTime = 40;
    s.endTime = 40;  // a battle over at once: 0 per second, not infinity
    s._des = "第 1 关，第 3 步";
    s.ExportDPS(0, 500);
    DamageTotals player, enemy;
    player.Add("史莱姆", 120);
    player.Add("骷髅弓手", 80.5f);
    // A source named twice is summed and keeps one row: 120 + 30 gives the 150 expected in B2.
    player.Add("史莱姆", 30);
    enemy.Add("普通攻击", 3000);
    enemy.Add("火球术", 1000.25f);

    // Neither the test folder nor "out" exists yet, so the writer has to create both.
    const fs::path file = dir / "out" / "stats.xlsx";
    ASSERT_TRUE(WriteStatisticsWorkbook(file, s, player, enemy));
    const XlsxBook book = Reopen(file);
    ExpectLayout(book);
    // The header and two battles.
    EXPECT_EQ(book.RowCount(kBattles), 3);
    ExpectRow(book, s, 0);
    ExpectRow(book, s, 1);
    // The second battle's two special cases: C3 is its damage per second with no duration, H3 its
    // share of health lost with a maximum of 0. Both must be plain zeros in the cell.
    ExpectNumber(book, "C3", 0, "##0");
    ExpectNumber(book, "H3", 0, "##0.0%");
    ExpectDamageList(book, player, 1);
    ExpectDamageList(book, enemy, 3);
    EXPECT_EQ(book.Cell(kDamage, "A2")->text, "史莱姆");
    EXPECT_NEAR(book.Cell(kDamage, "B2")->number, 150, 1e-6);
}

TEST_F(WorkbookTest, WithoutBattlesOnlyTheHeadersAreWritten) {
    const fs::path file = dir / "empty.xlsx";
    ASSERT_TRUE(WriteStatisticsWorkbook(file, BattleStatistics{}, DamageTotals{}, DamageTotals{}));
    const XlsxBook book = Reopen(file);
    ExpectLayout(book);
    EXPECT_EQ(book.RowCount(kBattles), 1);
    EXPECT_EQ(book.RowCount(kDamage), 1);
}

// A regular file stands where the path needs a folder, so the folder cannot be made. The writer
// must answer false, as an exception would fail the test.
TEST_F(WorkbookTest, AFileThatCannotBeWrittenIsReportedNotThrown) {
    fs::create_directories(dir);
    std::ofstream(dir / "file") << "x";
    EXPECT_FALSE(WriteStatisticsWorkbook(dir / "file" / "inside.xlsx", BattleStatistics{}, {}, {}));
}

TEST_F(WorkbookTest, TheFileIsNamedByDayAndMinuteAndNeverReplacesAnEarlierOne) {
    // 4 March 2026, 9:05. The names show which parts are padded: month, day and hour are not, the
    // minute is, giving 3月4日 and 905.
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 4;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_isdst = -1;
    const auto when = std::chrono::system_clock::from_time_t(std::mktime(&t));
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) {
        // Each file is written before the next name is asked for, so its name is already taken on
        // disk. The second and third then get _2 and _3.
        const fs::path file = StatisticsFileFor(dir, when);
        names.push_back(fs::relative(file, dir).string());
        ASSERT_TRUE(WriteStatisticsWorkbook(file, BattleStatistics{}, {}, {}));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"3月4日/905.xlsx", "3月4日/905_2.xlsx", "3月4日/905_3.xlsx"}));
    // Another day and time, 12 November at 14:30. Its folder holds no files yet, so the name has
    // no suffix.
    t.tm_hour = 14;
    t.tm_min = 30;
    t.tm_mday = 12;
    t.tm_mon = 10;
    EXPECT_EQ(fs::relative(StatisticsFileFor(dir, std::chrono::system_clock::from_time_t(std::mktime(&t))), dir),
              "11月12日/1430.xlsx");
}

// A headless run on the fixture tables: three battles in the first level, fought by the real
// fighters; the player strikes down whoever reaches it, after taking one blow from it.
class RunStatisticsTest : public testing::PlatformTest {
  protected:
    // Enemies that can still be struck: active children of the ground level that are alive and in
    // the enemy camp. They are gathered into a list first, so that dealing damage does not happen
    // while the child list is being walked.
    std::vector<Character*> Living() {
        std::vector<Character*> out;
        for (const auto& child : Scene().FindWithTag("GroundLevel")->Children()) {
            auto* c = child->GetComponent<Character>();
            if (c && child->ActiveSelf() && c->isAlive && c->myCamp == WhichCamp::enemy) out.push_back(c);
        }
        return out;
    }
    void Strike() {
        // Struck on every frame, including those before the player exists or after it has died, so
        // both cases simply return.
        auto* player = static_cast<Character*>(Model()->Player.Get());
        if (!player || !player->isAlive) return;
        auto* damage = C().GetSystem<IDamageSystem>();
        for (Character* enemy : Living())
            if (enemy->GetNode().LocalPosition().x < 1.5f) {
                // The enemy's blow comes first, as it would be dead after the player's. One pass
                // per enemy records 25 taken and 1,000,000 dealt, which is where the lower bounds
                // of the run test come from.
                damage->Damage(enemy, player, 25, DamageType::trueDamage, "普通攻击");
                damage->Damage(player, enemy, 1e6f, DamageType::trueDamage, "普通攻击");
            }
    }
};

TEST_F(RunStatisticsTest, AHeadlessRunOfThreeBattlesIsExportedRowByRow) {
    // Level 1 has three battle events of two enemies each. The run stops after the third battle.
    BootRun({{"LevelData", testing::LevelTable({{.events = "[1, 1, 1]", .count = 2}, {.id = 2}, {.id = 3}})}});
    ActAsInterfaceRoot();
    // Recording has to begin before the game starts, or the first battle's end could be missed and
    // the wait would never reach three.
    auto ends = Record<BattleEndEvent>();
    Process()->StartOneGame(false);
    // The condition does the fighting too: it strikes once per frame and then counts the ended
    // battles. The limit is 18,000 frames, five minutes of game time.
    ASSERT_TRUE(FramesUntil(
        [&] {
            Strike();
            return ends->size() == 3;
        },
        60 * 60 * 5));
    auto* damage = C().GetSystem<IDamageSystem>();
    const BattleStatistics& s = damage->Statistics();
    ASSERT_EQ(s.Count(), 3u);
    EXPECT_EQ(s.des, (std::vector<std::string>{"第 1 关，第 1 步", "第 1 关，第 2 步", "第 1 关，第 3 步"}));
    // Two enemies a battle give at least 2 × 1,000,000 dealt and 2 × 25 taken. These are lower
    // bounds because the fighters also land blows of their own. The rate is compared within 1, as
    // values this large lose the finer digits in a float.
    for (std::size_t j = 0; j < 3; ++j) {
        const float t = s.battleInfo.at("时间")[j];
        EXPECT_GT(t, 1.5f) << "battle " << j;
        EXPECT_GE(s.battleInfo.at("玩家总伤害")[j], 2e6f) << "two enemies struck down";
        EXPECT_NEAR(s.battleInfo.at("dps")[j], s.battleInfo.at("玩家总伤害")[j] / t, 1);
        EXPECT_GE(s.battleInfo.at("玩家总受伤")[j], 50.f);
    }

    const std::string file = damage->ExportData();
    ASSERT_FALSE(file.empty());
    // Taking the parent twice drops the file name and then the day's folder, leaving the export
    // folder.
    EXPECT_EQ(fs::path(file).parent_path().parent_path(), DataDir() / "exports");
    const XlsxBook book = Reopen(file);
    ExpectLayout(book);
    // The header and three battles.
    EXPECT_EQ(book.RowCount(kBattles), 4);
    for (std::size_t j = 0; j < 3; ++j) ExpectRow(book, s, j);
    ExpectDamageList(book, damage->DamageFor_player(), 1);
    ExpectDamageList(book, damage->DamageFor_enemy(), 3);
    // ExpectDamageList would pass for an empty list as well, so this makes sure there was
    // something to compare.
    EXPECT_FALSE(damage->DamageFor_player().Empty());

    // A second export of the same minute goes beside the first.
    const std::string again = damage->ExportData();
    EXPECT_NE(again, file);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_TRUE(fs::exists(again));
}

TEST_F(RunStatisticsTest, TheExportFolderIsASetting) {
    // Beside the data folder and not inside it, so a file there shows that the setting was used
    // instead of the default. The test clears the folder itself, before and after.
    const fs::path elsewhere = DataDir().parent_path() / (DataDir().filename().string() + "-elsewhere");
    fs::remove_all(elsewhere);
    // The setting is read at start-up, so it is written before BootRun.
    WriteSettings({{"ExportFolder", elsewhere.string()}});
    BootRun();
    EXPECT_EQ(C().GetModel<ISettingsModel>()->ExportFolder(), elsewhere);
    const std::string file = C().GetSystem<IDamageSystem>()->ExportData();
    EXPECT_EQ(fs::path(file).parent_path().parent_path(), elsewhere);
    EXPECT_TRUE(fs::exists(file));
    fs::remove_all(elsewhere);
}

// The binary itself: --export-stats writes the workbook at exit, headers and all, with or without
// battles, the preview's unfinished battle included.
TEST_F(WorkbookTest, ExportStatsWritesTheWorkbookOfTheProcessAtExit) {
    // The path of the built program comes in as a macro from the build.
    const fs::path binary = TARNWICK_BINARY;
    ASSERT_TRUE(fs::exists(binary));
    fs::create_directories(dir);
    // The SDL variables choose offscreen video, software drawing and a dummy audio driver, so the
    // program needs no display or sound device. Paths are quoted in case they contain spaces, and
    // all output goes to out.txt in the test folder. The result is 0 when the program ended
    // normally.
    auto run = [&](const std::string& args, const fs::path& file) {
        const std::string cmd = "SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy '" +
                                binary.string() + "' --headless " + args + " --data-dir '" + (dir / "data").string() +
                                "' --export-stats '" + file.string() + "' > '" + (dir / "out.txt").string() +
                                "' 2>&1";
        return std::system(cmd.c_str());
    };
    const fs::path idle = dir / "idle.xlsx", preview = dir / "preview.xlsx";
    ASSERT_EQ(run("--frames 40", idle), 0);
    {
        const XlsxBook book = Reopen(idle);
        ExpectLayout(book);
        // No battle took place in the 40 frames, so the sheet has just its header.
        EXPECT_EQ(book.RowCount(kBattles), 1);
    }
    ASSERT_EQ(run("--preview-battle --seed 3 --frames 400", preview), 0);
    const XlsxBook book = Reopen(preview);
    ExpectLayout(book);
    // The header and one battle. The preview is cut off after 400 frames with its battle still
    // going, yet that battle must have a row, marked as unfinished in its description.
    EXPECT_EQ(book.RowCount(kBattles), 2);
    const auto* des = book.Cell(kBattles, "K2");
    ASSERT_TRUE(des);
    EXPECT_NE(des->text.find("（未结束）"), std::string::npos) << des->text;
    // Column D is the battle's duration, which must be counted up to the moment of export although
    // the battle never ended.
    EXPECT_GT(book.Cell(kBattles, "D2")->number, 0);
    EXPECT_GE(book.RowCount(kDamage), 2) << "the preview's enemies were never hurt";
}

}  // namespace
}  // namespace tarnwick
