// Runs played through the game end in exactly one history record each, whichever way they end.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/autopilot/Autopilot.h"
#include "game/combat/Player.h"
#include "game/frame/RunEvents.h"
#include "game/gear/IUpgradeSystem.h"
#include "game/history/RunHistoryModel.h"
#include "game/history/RunHistorySystem.h"
#include "game/run/IRunSeedSystem.h"
#include "game/run/RunTestFixture.h"

namespace tarnwick::testing {
namespace {

const char* kShortRuns = R"([{"ID": 1, "Level": "第1关", "Name": "测试", "Grade": [1, 3], "Type": [0], "Type_Special": [8], "Count": 2, "CountMAX_Special": 0, "Count_Elite": 0, "Count_Boss": 0, "EventList": [1, 3]},
{"ID": 2, "Level": "第2关", "Name": "测试", "Grade": [1, 3], "Type": [0], "Type_Special": [8], "Count": 2, "CountMAX_Special": 0, "Count_Elite": 0, "Count_Boss": 0, "EventList": [2, 1]},
{"ID": 3, "Level": "第3关", "Name": "测试", "Grade": [1, 3], "Type": [0], "Type_Special": [8], "Count": 1, "CountMAX_Special": 0, "Count_Elite": 0, "Count_Boss": 0, "EventList": [1]}])";

class HistoryRunTest : public RunTest {
  protected:
    IRunHistoryModel* History() { return C().GetModel<IRunHistoryModel>(); }
    IRunHistorySystem* Follower() { return C().GetSystem<IRunHistorySystem>(); }
    std::filesystem::path PendingFile() const { return DataDir() / std::string(kRunHistoryPendingFile); }
    // What the file holds, read afresh.
    std::vector<RunRecord> OnFile() {
        RunHistoryModel m;
        m.Load();
        return m.Records();
    }
    // Battles that end by themselves, omen steps answered.
    void PlayAlong() {
        InstallSpawnSpy()->succeed = false;
        ActAsInterfaceRoot();
        AnswerOmens();
    }
    void UntilSteps(int n) {
        auto triggers = Record<TriggerStep>();
        ASSERT_TRUE(FramesUntil([&] { return static_cast<int>(triggers->size()) >= n; }, 60 * 20));
    }
    void ContinueAndEnd(bool relaunch);
    std::uint64_t ExpectedSeed() {
        auto* seeds = C().GetSystem<IRunSeedSystem>();
        return seeds ? seeds->RunSeed() : 0;
    }
};

// Whole runs through the interface: the record says what the autopilot's own summary says.
TEST_F(HistoryRunTest, EachAutoplayedRunGivesOneRecordWithEveryField) {
    BootRun({{"LevelData", kShortRuns}});
    AutopilotOptions o;
    o.runs = 2;
    o.seed = 11;
    std::vector<std::string> lines;
    Autopilot pilot(o, [&](const std::string& l) { lines.push_back(l); });
    auto paid = Record<BattlementEndSettlement>();
    for (int i = 0; i < 60 * 60 * 60 && !pilot.Finished(); ++i) {
        Frames(1);
        pilot.After(Scene());
    }
    ASSERT_TRUE(pilot.Finished() && !pilot.Failed()) << (lines.empty() ? "" : lines.back());
    const auto& summaries = pilot.Summaries();
    ASSERT_EQ(summaries.size(), 2u);

    const auto records = OnFile();
    ASSERT_EQ(records.size(), 2u) << engine::files::ReadAll(DataDir() / std::string(kRunHistoryFile)).value_or("");
    EXPECT_EQ(History()->Records(), records);
    EXPECT_FALSE(Follower()->Pending());
    EXPECT_FALSE(std::filesystem::exists(PendingFile()));
    // "2026-12-25T14:30:05+08:00": digits where the pattern has 9.
    auto iso = [](const std::string& t) {
        const std::string pattern = "9999-99-99T99:99:99+99:99";
        if (t.size() != pattern.size()) return false;
        for (std::size_t i = 0; i < t.size(); ++i) {
            const bool digit = t[i] >= '0' && t[i] <= '9';
            if (pattern[i] == '9' ? !digit : pattern[i] == '+' ? (t[i] != '+' && t[i] != '-') : t[i] != pattern[i])
                return false;
        }
        return true;
    };
    for (std::size_t i = 0; i < 2; ++i) {
        const RunRecord& r = records[i];
        const AutopilotSummary& s = summaries[i];
        SCOPED_TRACE("run " + std::to_string(i));
        EXPECT_TRUE(iso(r.time)) << r.time;
        EXPECT_EQ(r.result, s.won ? "won" : "lost");
        EXPECT_EQ(r.gameType, s.gameType);
        EXPECT_EQ(r.difficulty, s.difficulty);
        EXPECT_EQ(r.level, s.level);
        // The autopilot's summary takes its gold and SuperGold from the record.
        EXPECT_EQ(r.gold, s.goldEarned);
        EXPECT_EQ(r.superGold, s.superGoldEarned);
        EXPECT_NEAR(r.gameSeconds, s.gameSeconds, 2.0);
        std::vector<HeldSkill> skills;
        for (auto [id, level] : s.skills) skills.push_back({id, level});
        EXPECT_EQ(r.skills, skills);
        EXPECT_EQ(r.items, s.items);
        EXPECT_TRUE(r.dailyDate.empty());
        EXPECT_GT(r.kills, 0);
        EXPECT_GT(r.gold, 0);
        ASSERT_FALSE(r.damage.empty());
        float dealt = 0;
        for (const auto& d : r.damage) dealt += d.amount;
        EXPECT_GT(dealt, 0);
    }
    // Every battle's pay is in the records (the last battle's too, settled in the frame the run ends).
    long long battleGold = 0, battleSuperGold = 0, gold = 0, superGold = 0;
    for (const auto& e : *paid) {
        battleGold += e.goldGet;
        battleSuperGold += e.superGoldGet;
    }
    for (const RunRecord& r : records) {
        gold += r.gold;
        superGold += r.superGold;
    }
    EXPECT_GE(gold, battleGold);
    EXPECT_GT(battleGold, 0);
    EXPECT_EQ(superGold, battleSuperGold);
    EXPECT_NE(records[0].runId, records[1].runId);
    EXPECT_EQ(records[1].seed, ExpectedSeed());
}

// Blessings and omens come from the run save; a defeat left through the defeat panel is "lost",
// and the panel's second end (its buttons send one more) adds nothing.
TEST_F(HistoryRunTest, ADefeatIsRecordedOnceWithItsBlessingsAndOmens) {
    BootRun();
    PlayAlong();
    Process()->StartOneGame(false);
    UntilSteps(1);
    // A blessing bought at a statue, as the upgrade window buys it; saved with the next step.
    C().GetSystem<IUpgradeSystem>()->TriggerUpgradeAndSave(1);
    UntilSteps(1);  // the omen step
    ASSERT_TRUE(Follower()->Pending());
    EXPECT_TRUE(std::filesystem::exists(PendingFile()));
    auto* fighter = static_cast<Character*>(Model()->Player.Get());
    ASSERT_NE(fighter, nullptr);
    fighter->Die();
    LeaveFromEndPanel();
    C().SendEvent(GameEndEvent{false});

    const auto records = OnFile();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].result, "lost");
    EXPECT_EQ(records[0].level, 1);
    EXPECT_EQ(records[0].omens.size(), 1u);
    EXPECT_EQ(records[0].blessings, std::vector<int>{1});
    EXPECT_FALSE(Follower()->Pending());
}

// Left from the settings panel, a run can still be continued: it is only "left" once a new run is
// started over it.
TEST_F(HistoryRunTest, ALeftRunIsRecordedOnceANewRunStartsOverIt) {
    BootRun();
    PlayAlong();
    Process()->StartOneGame(false);
    UntilSteps(2);
    LeaveFromSettings();
    EXPECT_TRUE(OnFile().empty());
    ASSERT_TRUE(Follower()->Pending());
    const RunRecord left = *Follower()->Pending();

    Relaunch();  // the app closed and opened again in between changes nothing
    PlayAlong();
    Process()->StartOneGame(false);
    auto records = OnFile();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].result, "left");
    EXPECT_EQ(records[0].runId, left.runId);
    EXPECT_EQ(records[0].level, left.level);
    EXPECT_EQ(records[0].step, left.step);
    ASSERT_TRUE(Follower()->Pending());
    EXPECT_NE(Follower()->Pending()->runId, left.runId);

    LeaveFromEndPanel();
    records = OnFile();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].result, "lost");
}

// A run continued, in the same session or after the app was closed, ends in one record with the
// totals of all its sessions.
void HistoryRunTest::ContinueAndEnd(bool relaunch) {
    BootRun();
    PlayAlong();
    Process()->StartOneGame(false);
    UntilSteps(2);
    Model()->Gold = Model()->Gold.Value() + 40;  // gold from a step: earned
    UntilSteps(1);                               // saved with the next step
    LeaveFromSettings();
    ASSERT_TRUE(Follower()->Pending());
    const RunRecord first = *Follower()->Pending();
    EXPECT_GE(first.gold, 40);
    EXPECT_GT(first.gameSeconds, 0);

    if (relaunch) {
        Relaunch();
        PlayAlong();
    }
    auto paid = Record<BattlementEndSettlement>();
    Process()->StartOneGame(true);
    UntilSteps(1);
    ASSERT_TRUE(Follower()->Pending());
    EXPECT_EQ(Follower()->Pending()->runId, first.runId);
    Model()->Gold = Model()->Gold.Value() + 25;
    LeaveFromEndPanel();

    // The saved gold put back by the restore is not earned a second time.
    int battleGold = 0;
    for (const auto& e : *paid) battleGold += e.goldGet;
    const auto records = OnFile();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].runId, first.runId);
    EXPECT_EQ(records[0].result, "lost");
    EXPECT_EQ(records[0].gold, first.gold + battleGold + 25);
    EXPECT_GT(records[0].gameSeconds, first.gameSeconds);
    EXPECT_GE(records[0].kills, first.kills);
    for (const DamageBySource& d : first.damage) {
        auto it = std::find_if(records[0].damage.begin(), records[0].damage.end(),
                               [&](const DamageBySource& e) { return e.source == d.source; });
        ASSERT_NE(it, records[0].damage.end()) << d.source;
        EXPECT_GE(it->amount, d.amount) << d.source;
    }
}

TEST_F(HistoryRunTest, AContinuedRunGivesOneRecordInTheSameSession) {
    ContinueAndEnd(false);
}

TEST_F(HistoryRunTest, AContinuedRunGivesOneRecordAfterARelaunch) {
    ContinueAndEnd(true);
}

// A record that could not be written is kept with its result and written at the next launch,
// never turned into "left" or written twice.
TEST_F(HistoryRunTest, ARecordThatCouldNotBeWrittenIsWrittenLater) {
    BootRun();
    PlayAlong();
    Process()->StartOneGame(false);
    UntilSteps(1);
    const auto file = DataDir() / std::string(kRunHistoryFile);
    std::filesystem::create_directories(file);  // appends fail
    LeaveFromEndPanel();
    ASSERT_TRUE(Follower()->Pending());
    EXPECT_EQ(Follower()->Pending()->result, "lost");

    std::filesystem::remove_all(file);
    Relaunch();
    auto records = OnFile();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].result, "lost");
    EXPECT_FALSE(Follower()->Pending());
    Relaunch();
    EXPECT_EQ(OnFile().size(), 1u);
}

// A damaged record of the run in progress loses that run's record, not the history: it is kept
// aside with one line, and the next run is followed as usual.
TEST_F(HistoryRunTest, ADamagedRecordInProgressIsKeptAsideAndTheNextRunRecorded) {
    std::filesystem::create_directories(DataDir());
    { std::ofstream(PendingFile()) << "{\"runId\":\"x\",\"level\":"; }
    engine::log::Capture log;
    BootRun();
    EXPECT_EQ(log.Count("RunHistoryPending.json is damaged"), 1u);
    EXPECT_FALSE(Follower()->Pending());
    bool keptAside = false;
    for (const auto& f : std::filesystem::directory_iterator(DataDir()))
        keptAside |= f.path().filename().string().starts_with("RunHistoryPending.json.damaged-");
    EXPECT_TRUE(keptAside);

    PlayAlong();
    Process()->StartOneGame(false);
    UntilSteps(1);
    LeaveFromEndPanel();
    const auto records = OnFile();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].result, "lost");
}

// The seed and the daily date are the run's own, kept across a relaunch and a continue, and a
// run after the daily one is no daily run.
TEST_F(HistoryRunTest, ADailyRunIsMarkedWithItsDateAndSeed) {
    BootRun();
    PlayAlong();
    auto* seeds = C().GetSystem<IRunSeedSystem>();
    ASSERT_NE(seeds, nullptr);
    seeds->SetNextSeed(20261225, "2026-12-25");
    Process()->StartOneGame(false);
    UntilSteps(1);
    LeaveFromSettings();
    Relaunch();
    PlayAlong();
    Process()->StartOneGame(true);
    UntilSteps(1);
    LeaveFromEndPanel();
    Process()->StartOneGame(false);
    UntilSteps(1);
    LeaveFromEndPanel();

    const auto records = OnFile();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].dailyDate, "2026-12-25");
    EXPECT_EQ(records[0].seed, 20261225u);
    EXPECT_TRUE(records[1].dailyDate.empty());
    EXPECT_NE(records[1].seed, 20261225u);
}

}  // namespace
}  // namespace tarnwick::testing
