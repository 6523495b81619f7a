// The history file: what a line holds, what reading makes of damaged lines, and the best-of rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/history/RunHistoryModel.h"
#include "game/history/RunRecord.h"
#include "game/home/HistoryPanel.h"
#include "support/GameTestFixture.h"

namespace tarnwick::testing {
namespace {

RunRecord Sample(std::string result, int level, std::string time = "2026-12-20T10:00:00+08:00") {
    RunRecord r;
    r.time = std::move(time);
    r.runId = "run-" + r.time + "-" + std::to_string(level);
    r.result = std::move(result);
    r.level = level;
    return r;
}

TEST(RunRecordTest, EveryFieldSurvivesALine) {
    RunRecord r;
    r.time = "2026-12-25T14:30:05+08:00";
    r.runId = "1766644205000000000-3";
    r.gameType = 2;
    r.difficulty = 17;
    // Past 2^53: a seed must not pass through a double.
    r.seed = 18446744073709551557ull;
    r.dailyDate = "2026-12-25";
    r.result = "lost";
    r.level = 9;
    r.step = 4;
    r.gameSeconds = 1234.5f;
    r.kills = 311;
    r.gold = 2480;
    r.superGold = 57;
    r.skills = {{6, 3}, {21, 1}};
    r.items = {1003, 1017};
    r.blessings = {5, 13};
    r.omens = {{0, 2}, {11, 0}};
    r.damage = {{"普通攻击", 10234.5f}, {"火球术·爆炸", 777}};
    const std::string line = ToJsonLine(r);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    RunRecord back;
    std::string problem;
    ASSERT_TRUE(FromJsonLine(line, back, problem)) << problem;
    EXPECT_EQ(back, r) << line;
}

TEST(RunRecordTest, ALineOfTheWrongShapeIsNoRecord) {
    const char* lines[] = {
        R"({"result":"won","level":"9"})",           // a number as text
        R"({"result":"won","skills":[{"id":6}]})",   // a skill without its level
        R"({"result":"won","seed":-4})",             // seeds are never negative
        R"({"result":"won","damage":[["普通攻击",5]]})",
        R"([1,2,3])",
        R"({"result":"won","level":9)",             // cut off
    };
    for (const char* line : lines) {
        RunRecord r;
        std::string problem;
        EXPECT_FALSE(FromJsonLine(line, r, problem)) << line;
        EXPECT_FALSE(problem.empty()) << line;
    }
}

class HistoryFileTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        UseDataFolder();
    }
    std::filesystem::path File() const { return DataDir() / std::string(kRunHistoryFile); }
    void Write(const std::string& text) { std::ofstream(File(), std::ios::binary) << text; }
};

// A crash in the middle of an append leaves a cut-off last line; a damaged line inside the file is
// someone's edit or a bad disk. Either is skipped with one line, and every whole record is kept.
TEST_F(HistoryFileTest, DamagedLinesAreSkippedAndTheRestKept) {
    const std::string a = ToJsonLine(Sample("won", 20)), b = ToJsonLine(Sample("lost", 3)),
                      c = ToJsonLine(Sample("left", 5));
    struct Case {
        const char* what;
        std::string text;
        std::vector<int> levels;
        const char* logged;
    };
    const Case cases[] = {
        {"cut-off last line", a + "\n" + b + "\n" + c.substr(0, c.size() / 2), {20, 3}, "the last line was cut off"},
        {"damaged middle line", a + "\n{\"result\":\"won\",\n" + b + "\n", {20, 3}, "line 2 is damaged"},
        {"a line with no result", a + "\n{\"level\":4}\n" + b + "\n", {20, 3}, "line 2 is damaged (result is missing)"},
        {"blank lines and Windows ends", a + "\r\n\n  \n" + b + "\r\n", {20, 3}, nullptr},
    };
    for (const Case& k : cases) {
        Write(k.text);
        engine::log::Capture log;
        RunHistoryModel model;
        model.Load();
        std::vector<int> levels;
        for (const RunRecord& r : model.Records()) levels.push_back(r.level);
        EXPECT_EQ(levels, k.levels) << k.what;
        if (k.logged) {
            EXPECT_EQ(log.Count(k.logged), 1u) << k.what;
            EXPECT_EQ(log.Lines().size(), 1u) << k.what;
        } else {
            EXPECT_TRUE(log.Lines().empty()) << k.what;
        }
    }
}

TEST_F(HistoryFileTest, AnAppendAfterACutOffLineStartsALineOfItsOwn) {
    const std::string a = ToJsonLine(Sample("won", 20)), b = ToJsonLine(Sample("lost", 3));
    Write(a + "\n" + b.substr(0, 10));
    RunHistoryModel model;
    model.Load();
    ASSERT_EQ(model.Records().size(), 1u);
    const int revision = model.Revision.Value();
    ASSERT_TRUE(model.Append(Sample("lost", 7)));
    EXPECT_EQ(model.Revision.Value(), revision + 1);

    RunHistoryModel again;
    engine::log::Capture log;
    again.Load();
    ASSERT_EQ(again.Records().size(), 2u);
    EXPECT_EQ(again.Records()[0].level, 20);
    EXPECT_EQ(again.Records()[1].level, 7);
    // The broken fragment now sits on a line of its own, in the middle.
    EXPECT_TRUE(log.Contains("line 2 is damaged")) << engine::files::ReadAll(File()).value_or("");
}

TEST_F(HistoryFileTest, AFailedAppendLeavesTheRecordsAsTheyWere) {
    std::filesystem::create_directories(File());  // nothing can be appended to a folder
    RunHistoryModel model;
    engine::log::Capture log;
    EXPECT_FALSE(model.Append(Sample("won", 20)));
    EXPECT_TRUE(model.Records().empty());
    EXPECT_GE(log.ErrorCount(), 1u);
}

TEST(HistoryBestTest, BestRunPerGameTypeAndDifficulty) {
    auto run = [](int type, int difficulty, const char* result, int level, int step, float seconds) {
        RunRecord r = Sample(result, level);
        r.gameType = type;
        r.difficulty = difficulty;
        r.step = step;
        r.gameSeconds = seconds;
        return r;
    };
    const std::vector<RunRecord> records = {
        run(0, 3, "lost", 12, 2, 900),
        run(0, 3, "won", 10, 0, 1500),  // a win beats a deeper defeat
        run(0, 3, "won", 10, 0, 1400),  // and the quicker of two wins
        run(0, 5, "left", 4, 3, 100),
        run(0, 5, "lost", 4, 1, 50),   // not as far: step 1 before step 3
        run(2, 0, "lost", 2, 0, 10),
    };
    const auto best = BestByMode(records);
    ASSERT_EQ(best.size(), 3u);
    // By game type, then the highest difficulty first.
    EXPECT_EQ(std::pair(best[0].gameType, best[0].difficulty), std::pair(0, 5));
    EXPECT_EQ(best[0].best.step, 3);
    EXPECT_EQ(std::pair(best[1].gameType, best[1].difficulty), std::pair(0, 3));
    EXPECT_TRUE(best[1].best.Won());
    EXPECT_FLOAT_EQ(best[1].best.gameSeconds, 1400);
    EXPECT_EQ(std::pair(best[2].gameType, best[2].difficulty), std::pair(2, 0));
}

TEST(HistoryBestTest, TheDailyStripIsTheLastThirtyDaysWithTheBestRunOfEach) {
    auto daily = [](const char* date, const char* result, int level) {
        RunRecord r = Sample(result, level);
        r.dailyDate = date;
        return r;
    };
    RunRecord ordinary = Sample("won", 20);  // not a daily run: left out even on a day of the strip
    ordinary.time = "2027-01-05T09:00:00+08:00";
    const std::vector<RunRecord> records = {
        daily("2026-12-06", "won", 20),   // 31 days before: off the strip
        daily("2026-12-07", "lost", 3),   // the first day of the strip
        daily("2026-12-31", "lost", 8),
        daily("2026-12-31", "lost", 11),  // the deeper of the two
        daily("2027-01-05", "won", 20),
        ordinary,
    };
    const auto days = DailyBests(records, "2027-01-05");
    ASSERT_EQ(days.size(), 30u);
    EXPECT_EQ(days.front().date, "2026-12-07");
    EXPECT_EQ(days.back().date, "2027-01-05");
    ASSERT_TRUE(days.front().best);
    EXPECT_EQ(days.front().best->level, 3);
    EXPECT_EQ(days[24].date, "2026-12-31");
    ASSERT_TRUE(days[24].best);
    EXPECT_EQ(days[24].best->level, 11);
    ASSERT_TRUE(days.back().best);
    EXPECT_TRUE(days.back().best->Won());
    int played = 0;
    for (const auto& d : days) played += d.best ? 1 : 0;
    EXPECT_EQ(played, 3);
    // Leap day and a broken date.
    EXPECT_EQ(DailyBests({}, "2028-03-01", 2).front().date, "2028-02-29");
    EXPECT_TRUE(DailyBests(records, "2027-13-01").empty());
}

TEST(HistoryBestTest, TimesAndAmountsAsTheBoardWritesThem) {
    for (auto [seconds, text] : {std::pair{0.f, "0:00"}, {59.6f, "1:00"}, {754.f, "12:34"}, {3600.f, "1:00:00"},
                                 {-3.f, "0:00"}, {7325.f, "2:02:05"}})
        EXPECT_EQ(ClockText(seconds), text) << seconds;
    for (auto [amount, text] : {std::pair{0.f, "0"}, {9999.4f, "9999"}, {11900.f, "1.2万"}, {68129.f, "6.8万"},
                                {1234567.f, "123.5万"}, {-5.f, "0"}})
        EXPECT_EQ(AmountText(amount), text) << amount;
}

}  // namespace
}  // namespace tarnwick::testing
