#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Weak.h"
#include "engine/ui/ScrollList.h"
#include "game/frame/IControllerExtension.h"
#include "game/history/RunRecord.h"

namespace engine {
class Node;
}

namespace tarnwick {

class IRunHistoryModel;

// The best run of one game type at one difficulty.
struct ModeBest {
    int gameType = 0;
    int difficulty = 0;
    RunRecord best;
};
// By game type, then difficulty from the highest down.
std::vector<ModeBest> BestByMode(const std::vector<RunRecord>& records);

// One day of the daily strip: its date and the best daily run of that date, if one was played.
struct DailyBest {
    std::string date;  // "YYYY-MM-DD"
    std::optional<RunRecord> best;
};
// The days ending with today ("YYYY-MM-DD", local), oldest first; empty for a date that is none.
std::vector<DailyBest> DailyBests(const std::vector<RunRecord>& records, const std::string& today, int days = 30);

// "胜利", "失败", "中途离开".
std::string ResultName(const std::string& result);
// A damage total as a player reads it: whole below ten thousand, then in 万 to one decimal.
std::string AmountText(float amount);
// Game time as "m:ss", or "h:mm:ss" past the hour.
std::string ClockText(float seconds);

enum class HistoryCellKind { Header, Best, Daily, Run };

struct HistoryCell {
    HistoryCellKind kind = HistoryCellKind::Run;
    std::string text;  // a header's words
    int record = -1;   // index into the history's records (Best and Run)
    int runRow = -1;   // Run cells: 0 for the newest run
    int second = -1;   // Best cells show two modes side by side: the right one, or -1
};

// The home screen's "战绩" board: the best run per game type and difficulty, the daily strip, and
// every past run newest first in a virtualised list; tapping a run opens its detail.
class HistoryPanel : public IControllerExtension, public engine::ui::IScrollListSource {
  public:
    static constexpr float kHeaderHeight = 90;
    static constexpr float kBestHeight = 84;
    static constexpr float kDailyHeight = 250;
    static constexpr float kRunHeight = 124;
    static constexpr int kDailyDays = 30;
    static constexpr int kDamageBars = 8;

    engine::ui::ScrollList* list = nullptr;
    engine::Node* detail = nullptr;
    engine::Node* empty = nullptr;
    // Fixed for tests; else the local date at each refresh.
    std::string today;
    // The row views, made by the scene (so the layout stays with the other panels' layouts).
    std::function<engine::Node*(engine::Node& content)> makeHeader, makeBest, makeDaily, makeRun;

    void Open();
    void Close();
    // Rebuilds the cells from the history as it is now.
    void Refresh();
    // runRow 0 is the newest run.
    void ShowDetail(int runRow);
    void CloseDetail();

    const std::vector<HistoryCell>& Cells() const { return cells_; }
    // Record indices of the runs, newest first.
    const std::vector<int>& RunOrder() const { return runOrder_; }
    // The record the detail shows, or -1 when it is closed.
    int DetailRecord() const { return detailRecord_; }
    const std::vector<DailyBest>& Daily() const { return daily_; }

    void Awake() override;

    int CellCount(engine::ui::ScrollList& list) override;
    float CellSize(engine::ui::ScrollList& list, int index) override;
    engine::Node* CellView(engine::ui::ScrollList& list, int index) override;

  private:
    const std::vector<RunRecord>& Records() const;
    void FillRun(engine::Node& view, const RunRecord& r, int runRow);
    void FillBest(engine::Node& half, const RunRecord* r);
    void FillDaily(engine::Node& view);
    void FillDetail(const RunRecord& r);
    std::string ModeName(int gameType) const;
    std::string SkillName(int id) const;
    std::string ItemName(int id) const;

    IRunHistoryModel* history_ = nullptr;
    std::vector<HistoryCell> cells_;
    std::vector<int> runOrder_;
    std::vector<DailyBest> daily_;
    int detailRecord_ = -1;
};

}  // namespace tarnwick
