// The home screen's history board, driven through the pointer as a player does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModule.h"
#include "game/data/IDataModel.h"
#include "game/data/SkillData.h"
#include "game/history/RunHistoryModel.h"
#include "game/home/HistoryPanel.h"
#include "game/run/RunTestFixture.h"

namespace tarnwick::testing {
namespace {

constexpr const char* kPanel = "Canvas/Home/HistoryPanel";

// Nodes are found by scene path and tapped through the UI module. A test must call BootWith before
// it taps or reads panel.
class HistoryPanelTest : public RunTest {
  protected:
    // The history file is written before BootRun so that the records are already there when the
    // game starts. Lines keep the order of the vector, so an index into records is also the record
    // index that the panel's cells carry. Fixing today gives the daily strip a known last day.
    void BootWith(const std::vector<RunRecord>& records) {
        std::filesystem::create_directories(DataDir());
        std::ofstream out(DataDir() / std::string(kRunHistoryFile));
        for (const RunRecord& r : records) out << ToJsonLine(r) << "\n";
        // Closing flushes the lines to disk while out is still in scope, so the boot below finds
        // the whole file.
        out.close();
        BootRun();
        panel = Scene().Find(kPanel)->GetComponent<HistoryPanel>();
        ASSERT_NE(panel, nullptr);
        panel->today = "2026-12-25";
    }
    bool Tap(const std::string& path) {
        engine::Node* n = Scene().Find(path);
        return n && Tap(*n);
    }
    // An inactive node counts as a failed tap, so asserting on the result also proves that the
    // button could be reached. The two frames let the tap take effect before the caller looks at
    // the scene.
    bool Tap(engine::Node& n) {
        if (!n.ActiveInHierarchy() || !Scene().Module<engine::ui::UIModule>().Tap(n)) return false;
        Frames(2);
        return true;
    }
    std::string TextAt(engine::Node& view, const std::string& path) {
        engine::Node* n = view.Find(path);
        auto* t = n ? n->GetComponent<engine::ui::Text>() : nullptr;
        return t ? t->GetText() : "<none>";
    }
    bool Shown(const std::string& path) {
        engine::Node* n = Scene().Find(path);
        return n && n->ActiveInHierarchy();
    }
    // The time doubles as runId, so records made here need different times to have different IDs.
    // The step is left at its default, which the board shows as step 1.
    static RunRecord Run(const char* time, int type, int difficulty, const char* result, int level) {
        RunRecord r;
        r.time = time;
        r.runId = time;
        r.gameType = type;
        r.difficulty = difficulty;
        r.result = result;
        r.level = level;
        r.gameSeconds = 300;
        return r;
    }

    HistoryPanel* panel = nullptr;
};

TEST_F(HistoryPanelTest, AnEmptyHistorySaysSoInAFriendlyLine) {
    BootWith({});
    ASSERT_TRUE(Tap("Canvas/Home/HistoryButton"));
    EXPECT_TRUE(Shown(kPanel));
    EXPECT_TRUE(Shown(std::string(kPanel) + "/Empty"));
    EXPECT_FALSE(Shown(std::string(kPanel) + "/List"));
    ASSERT_TRUE(Tap(std::string(kPanel) + "/Button/Close"));
    // Tap has run only two frames, so closing gets 60 more before the panel must be hidden.
    Frames(60);
    EXPECT_FALSE(Shown(kPanel));
}

TEST_F(HistoryPanelTest, RunsAreListedNewestFirstUnderTheBestOfEachModeAndTheDailyStrip) {
    // In the file the daily win is record 2, between the defeats at levels 7 and 9 (records 0 and
    // 1) and the run that was left (record 3).
    RunRecord daily = Run("2026-12-24T20:00:00+08:00", 1, 4, "won", 20);
    daily.dailyDate = "2026-12-24";
    BootWith({Run("2026-12-20T10:00:00+08:00", 0, 3, "lost", 7), Run("2026-12-21T10:00:00+08:00", 0, 3, "lost", 9),
          daily, Run("2026-12-25T09:00:00+08:00", 0, 3, "left", 2)});
    ASSERT_TRUE(Tap("Canvas/Home/HistoryButton"));
    EXPECT_FALSE(Shown(std::string(kPanel) + "/Empty"));

    std::vector<HistoryCellKind> kinds;
    std::vector<int> runs, best;
    for (const HistoryCell& c : panel->Cells()) {
        kinds.push_back(c.kind);
        if (c.kind == HistoryCellKind::Run) runs.push_back(c.record);
        // A Best cell carries two records, one for its A half and one for its B half, so both are
        // collected in that order.
        if (c.kind == HistoryCellKind::Best) best.insert(best.end(), {c.record, c.second});
    }
    using K = HistoryCellKind;
    // These positions are used below: cell 1 is the Best row, 3 the daily strip, and 5 to 8 the
    // runs, newest first.
    EXPECT_EQ(kinds, (std::vector<K>{K::Header, K::Best, K::Header, K::Daily, K::Header, K::Run, K::Run, K::Run,
                                     K::Run}));
    EXPECT_EQ(runs, (std::vector<int>{3, 2, 1, 0}));
    // Normal mode at 3: the deeper of the two defeats beats the run left at level 2.
    EXPECT_EQ(best, (std::vector<int>{1, 2}));

    auto* list = Scene().Find(std::string(kPanel) + "/List")->GetComponent<engine::ui::ScrollList>();
    engine::Node* top = list->ViewOf(1);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(TextAt(*top, "A/Mode"), "普通模式 · 强化3");
    EXPECT_EQ(TextAt(*top, "A/Progress"), "第9关 第1步");
    EXPECT_EQ(TextAt(*top, "B/Mode"), "困难模式 · 强化4");
    engine::Node* strip = list->ViewOf(3);
    ASSERT_NE(strip, nullptr);
    // The strip ends with today; the daily run of the day before shows as a win.
    EXPECT_EQ(TextAt(*strip, "Day (29)/Date"), "12-25");
    EXPECT_EQ(TextAt(*strip, "Day (28)/Mark"), "胜利");
    // The strip's last day, 29, is 12-25, so 28 is 12-24. Record 3 was also played on 12-25 but
    // has no dailyDate, so day 29 still counts as not played.
    EXPECT_TRUE(strip->Find("Day (28)/Won")->ActiveSelf());
    EXPECT_TRUE(strip->Find("Day (29)/None")->ActiveSelf());

    // The run rows are scrolled to first, because ViewOf has a view only for rows near the
    // viewport.
    list->SetScrollPosition(list->CellOffset(5));
    Frames(2);
    engine::Node* newest = list->ViewOf(5);
    ASSERT_NE(newest, nullptr);
    // The time is shown as recorded, without its seconds and offset: "2026-12-25T09:00:00+08:00"
    // becomes "2026-12-25 09:00".
    EXPECT_EQ(TextAt(*newest, "Date"), "2026-12-25 09:00");
    EXPECT_EQ(TextAt(*newest, "Result"), "中途离开");
    EXPECT_FALSE(newest->Find("Daily")->ActiveSelf());
    engine::Node* second = list->ViewOf(6);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->Find("Daily")->ActiveSelf());
    EXPECT_EQ(TextAt(*second, "Mode"), "困难模式");
}

// The records are appended after the boot because the skill ID has to come from the loaded table.
// This also shows that the board picks up runs added since the start.
TEST_F(HistoryPanelTest, TappingARunOpensItsDetailWithDamageBars) {
    BootWith({});
    const SkillData* skills = C().GetModel<IDataModel>()->skillData();
    ASSERT_FALSE(skills->Keys().empty());
    const int skill = skills->Keys().front();
    RunRecord r = Run("2026-12-22T18:30:00+08:00", 0, 1, "lost", 6);
    r.seed = 987654321;
    r.kills = 42;
    r.skills = {{skill, 3}};
    // The amounts are neither rising nor falling, so the order of the bars can only come from
    // sorting.
    r.damage = {{"燃烧", 250}, {"普通攻击", 1000}, {"毒", 500}};
    ASSERT_TRUE(C().GetModel<IRunHistoryModel>()->Append(Run("2026-12-21T10:00:00+08:00", 0, 0, "won", 20)));
    ASSERT_TRUE(C().GetModel<IRunHistoryModel>()->Append(r));
    ASSERT_TRUE(Tap("Canvas/Home/HistoryButton"));

    auto* list = Scene().Find(std::string(kPanel) + "/List")->GetComponent<engine::ui::ScrollList>();
    // The headers and summary cells come before the runs, so the cell is looked up by runRow 0,
    // the newest run. If there is none, newest stays -1 and the assertion below stops the test.
    int newest = -1;
    for (int i = 0; i < static_cast<int>(panel->Cells().size()); ++i)
        if (panel->Cells()[static_cast<std::size_t>(i)].runRow == 0) newest = i;
    ASSERT_GE(newest, 0);
    list->SetScrollPosition(list->CellOffset(newest));
    Frames(2);
    ASSERT_NE(list->ViewOf(newest), nullptr);
    ASSERT_TRUE(Tap(*list->ViewOf(newest)));

    const std::string detail = std::string(kPanel) + "/Detail";
    ASSERT_TRUE(Shown(detail));
    // The tapped run is row 0 on the board but was appended second, so its record index is 1.
    EXPECT_EQ(panel->DetailRecord(), 1);
    engine::Node& d = *Scene().Find(detail);
    EXPECT_NE(TextAt(d, "Info").find("种子：987654321"), std::string::npos) << TextAt(d, "Info");
    EXPECT_NE(TextAt(d, "Info").find("击杀：42"), std::string::npos);
    EXPECT_NE(TextAt(d, "Skills").find(skills->Find(skill)->Name_Chinese + " 3级"), std::string::npos)
        << TextAt(d, "Skills");
    // Largest first, each bar as long as its share of the largest.
    struct Bar {
        const char* name;
        float fill;
    };
    // The largest amount is 1000, so the fills are 1000/1000 = 1, 500/1000 = 0.5 and 250/1000 =
    // 0.25.
    const Bar bars[] = {{"普通攻击", 1}, {"毒", 0.5f}, {"燃烧", 0.25f}};
    for (int i = 0; i < 3; ++i) {
        engine::Node* bar = d.Find("Damage/Bar (" + std::to_string(i) + ")");
        ASSERT_TRUE(bar && bar->ActiveSelf()) << i;
        EXPECT_EQ(TextAt(*bar, "Name"), bars[i].name);
        EXPECT_FLOAT_EQ(bar->Find("Track/Fill")->GetComponent<engine::ui::Image>()->fillAmount, bars[i].fill);
    }
    // Three sources fill bars 0 to 2. Bar 3 must be hidden, and so must the node for a run without
    // damage.
    EXPECT_FALSE(d.Find("Damage/Bar (3)")->ActiveSelf());
    EXPECT_FALSE(d.Find("Damage/None")->ActiveSelf());

    // Back closes only the detail: the record index returns to -1 and the board stays open.
    ASSERT_TRUE(Tap(detail + "/Back"));
    EXPECT_FALSE(Shown(detail));
    EXPECT_EQ(panel->DetailRecord(), -1);
    EXPECT_TRUE(Shown(kPanel));
}

}  // namespace
}  // namespace tarnwick::testing
