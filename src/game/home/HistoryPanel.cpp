/*
 * Turns the stored run records into the cells of a recycling scroll list, and one chosen run into
 * a detail board. Refresh builds the cells, the newest-first run order and the daily strip from
 * the records, and CellView later draws a cell by looking its record up by index. Those indices
 * point into the history's own vector, so they hold only while it stays as it was at the last
 * Refresh. Open finds the model, closes the detail, refreshes, shows the panel and reloads the
 * list, in that order. The free functions pick the best runs and format results, amounts and
 * times.
 */
#include "game/home/HistoryPanel.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/IDataModel.h"
#include "game/data/ItemData.h"
#include "game/data/SkillData.h"
#include "game/frame/Popup.h"
#include "game/history/IRunHistoryModel.h"
#include "game/history/RunHistorySystem.h"
#include "game/home/GameTypeChooseData.h"

namespace tarnwick {

namespace {

using engine::Node;

constexpr engine::Color kWonInk{0.98f, 0.82f, 0.36f, 1};
constexpr engine::Color kLostInk{0.95f, 0.45f, 0.38f, 1};
constexpr engine::Color kLeftInk{0.72f, 0.68f, 0.62f, 1};

// Takes exactly ten characters holding three numbers; ok() then rejects days the calendar lacks,
// so "2026-02-30" gives nullopt.
std::optional<std::chrono::year_month_day> ParseDate(const std::string& s) {
    int y = 0;
    unsigned m = 0, d = 0;
    if (s.size() != 10 || std::sscanf(s.c_str(), "%4d-%2u-%2u", &y, &m, &d) != 3) return std::nullopt;
    std::chrono::year_month_day ymd{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
    if (!ymd.ok()) return std::nullopt;
    return ymd;
}

// Zero-padded, because DailyBests uses this text as the key that a record's dailyDate must match
// character for character.
std::string DateText(const std::chrono::year_month_day& ymd) {
    char buf[16];
    std::snprintf(buf, sizeof(buf), "%04d-%02u-%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()));
    return buf;
}

// A path that leads to no node, or to a node without a Text, is skipped, so a row layout may leave
// a label out.
void SetText(Node& view, const char* path, const std::string& text) {
    Node* n = view.Find(path);
    if (auto* t = n ? n->GetComponent<engine::ui::Text>() : nullptr) t->SetText(text);
}

void SetInk(Node& view, const char* path, engine::Color c) {
    Node* n = view.Find(path);
    if (auto* t = n ? n->GetComponent<engine::ui::Text>() : nullptr) t->color = c;
}

// Whatever is neither won nor lost takes the ink of a run left midway, as ResultName does with its
// words.
engine::Color ResultInk(const std::string& result) {
    if (result == kResultWon) return kWonInk;
    if (result == kResultLost) return kLostInk;
    return kLeftInk;
}

// The step is stored counting from 0 and shown counting from 1, while the level is shown as
// stored: level 3, step 4 reads "第3关 第5步".
std::string ProgressText(const RunRecord& r) {
    return "第" + std::to_string(r.level) + "关 第" + std::to_string(r.step + 1) + "步";
}

// "2026-12-25T14:30:05+08:00" shown as "2026-12-25 14:30".
std::string WhenText(const std::string& iso) {
    // A shorter text is shown as it is: the minutes end at the sixteenth character, and substr
    // throws when its start lies beyond the end.
    if (iso.size() < 16) return iso;
    return iso.substr(0, 10) + " " + iso.substr(11, 5);
}

}  // namespace

std::vector<ModeBest> BestByMode(const std::vector<RunRecord>& records) {
    std::map<std::pair<int, int>, const RunRecord*> best;
    for (const RunRecord& r : records) {
        // The difficulty is negated so that the map's ascending order puts the highest first: for
        // type 0, difficulties 3 and 10 get the keys (0,-3) and (0,-10), and -10 sorts ahead. A
        // new key starts with a null pointer, so its first run is taken without a comparison.
        const RunRecord*& b = best[{r.gameType, -r.difficulty}];
        if (!b || BetterRun(r, *b)) b = &r;
    }
    std::vector<ModeBest> out;
    // The map holds pointers into the caller's records; the result gets copies and does not depend
    // on that vector afterwards.
    for (const auto& [key, r] : best) out.push_back({key.first, -key.second, *r});
    return out;
}

std::vector<DailyBest> DailyBests(const std::vector<RunRecord>& records, const std::string& today, int days) {
    std::vector<DailyBest> out;
    const auto end = ParseDate(today);
    if (!end || days <= 0) return out;
    const std::chrono::sys_days last{*end};
    std::map<std::string, std::size_t> slot;
    // Counts down from the oldest day, and sys_days carries the subtraction over month ends: 30
    // days ending 2026-03-01 start at 2026-01-31. slot remembers where each date stands in out, so
    // the records can come in any order.
    for (int i = days - 1; i >= 0; --i) {
        const std::string date = DateText(std::chrono::year_month_day{last - std::chrono::days{i}});
        slot[date] = out.size();
        out.push_back({date, std::nullopt});
    }
    for (const RunRecord& r : records) {
        auto it = slot.find(r.dailyDate);
        // Ordinary runs, whose dailyDate is empty, and daily runs outside the window match no slot
        // and are passed over.
        if (it == slot.end()) continue;
        auto& best = out[it->second].best;
        if (!best || BetterRun(r, *best)) best = r;
    }
    return out;
}

std::string ResultName(const std::string& result) {
    if (result == kResultWon) return "胜利";
    if (result == kResultLost) return "失败";
    return "中途离开";
}

std::string AmountText(float amount) {
    // NaN, infinite and negative amounts count as 0, which also keeps lround within values it can
    // convert at this end.
    const double a = std::isfinite(amount) && amount > 0 ? amount : 0;
    if (a < 10000) return std::to_string(std::lround(a));
    char buf[32];
    // Rounds to thousands first, then divides by ten for the one decimal: 12345 becomes 12.345,
    // then 12, then "1.2万".
    std::snprintf(buf, sizeof(buf), "%.1f万", std::round(a / 1000) / 10);
    return buf;
}

std::string ClockText(float seconds) {
    // Rounds to whole seconds before splitting, so 59.6 reads "1:00" and not "0:60". 3725 seconds
    // give 1 hour, 62 % 60 = 2 minutes and 5 seconds: "1:02:05".
    const long total = std::isfinite(seconds) && seconds > 0 ? std::lround(seconds) : 0;
    char buf[32];
    if (total >= 3600)
        std::snprintf(buf, sizeof(buf), "%ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
    else
        std::snprintf(buf, sizeof(buf), "%ld:%02ld", total / 60, total % 60);
    return buf;
}

// The model is looked up at the first opening: the panel wakes while the scene is built, before
// the container may be built.
void HistoryPanel::Awake() {
    // Refresh sets the source again, which covers a list that was assigned only after waking.
    if (list) {
        list->SetSource(this);
        list->lookAhead = 400;
    }
}

const std::vector<RunRecord>& HistoryPanel::Records() const {
    // The function returns a reference, so it needs an empty vector that outlives the call while
    // no model has been found.
    static const std::vector<RunRecord> none;
    return history_ ? history_->Records() : none;
}

void HistoryPanel::Open() {
    // The lookup is repeated at each opening for as long as it has found nothing.
    if (!history_) history_ = GetModel<IRunHistoryModel>();
    // Comes before Refresh because detailRecord_ is an index into the records as they were;
    // closing also brings the title back.
    CloseDetail();
    Refresh();
    if (auto* p = GetNode().GetComponent<Popup>())
        p->Open(true);
    else
        GetNode().SetActive(true);
    // Refresh has already reloaded the list, but possibly while the panel was still inactive; this
    // reload comes after the panel is shown.
    if (list) list->ReloadData(0);
}

void HistoryPanel::Close() {
    if (auto* p = GetNode().GetComponent<Popup>())
        p->Close(true);
    else
        GetNode().SetActive(false);
}

void HistoryPanel::Refresh() {
    const auto& records = Records();
    cells_.clear();
    runOrder_.clear();
    // Walks the records from the back: newest first holds because the newest record stands last.
    // Three records give the order 2, 1, 0.
    for (int i = static_cast<int>(records.size()) - 1; i >= 0; --i) runOrder_.push_back(i);
    // The first ten characters of the local time are its date, in the form DailyBests parses.
    daily_ = DailyBests(records, today.empty() ? LocalIsoTime().substr(0, 10) : today, kDailyDays);
    if (!records.empty()) {
        cells_.push_back({HistoryCellKind::Header, "最佳战绩", -1, -1, -1});
        const auto best = BestByMode(records);
        // Two modes share one cell, so five bests make three cells and the last has -1 as its
        // right half.
        for (std::size_t i = 0; i < best.size(); i += 2) {
            // BestByMode hands out copies, so the index is found again by comparison. If several
            // records compare equal the first is taken.
            auto at = [&](const RunRecord& r) {
                return static_cast<int>(std::find(records.begin(), records.end(), r) - records.begin());
            };
            cells_.push_back({HistoryCellKind::Best, {}, at(best[i].best), -1,
                              i + 1 < best.size() ? at(best[i + 1].best) : -1});
        }
        cells_.push_back({HistoryCellKind::Header, "近30天每日挑战", -1, -1, -1});
        cells_.push_back({HistoryCellKind::Daily, {}, -1, -1, -1});
        cells_.push_back({HistoryCellKind::Header, "全部战绩", -1, -1, -1});
        // The cell keeps both numbers: the record index to draw from, and the row that a tap
        // passes to ShowDetail.
        for (std::size_t row = 0; row < runOrder_.size(); ++row)
            cells_.push_back({HistoryCellKind::Run, {}, runOrder_[row], static_cast<int>(row), -1});
    }
    // With no records the cell list is empty, not even a header is made, and this notice takes the
    // list's place.
    if (empty) empty->SetActive(records.empty());
    if (list) {
        list->SetSource(this);
        list->GetNode().SetActive(!records.empty());
        list->ReloadData(0);
    }
}

void HistoryPanel::ShowDetail(int runRow) {
    if (runRow < 0 || runRow >= static_cast<int>(runOrder_.size())) return;
    // Stores the record index, not the row: with three runs, row 0 stores 2.
    detailRecord_ = runOrder_[static_cast<std::size_t>(runRow)];
    FillDetail(Records()[static_cast<std::size_t>(detailRecord_)]);
    if (detail) detail->SetActive(true);
    // The detail board stands where the list is; the rows must not show or take presses through it.
    if (list) list->GetNode().SetActive(false);
    if (engine::Node* title = GetNode().FindChild("Title")) title->SetActive(false);
}

void HistoryPanel::CloseDetail() {
    // Read before the reset below, which would erase the answer. When no detail was open, the list
    // and title are left as they are.
    const bool wasOpen = detailRecord_ >= 0;
    detailRecord_ = -1;
    if (detail) detail->SetActive(false);
    if (!wasOpen) return;
    // The list comes back only if there are runs; otherwise the empty notice stays alone.
    if (list) list->GetNode().SetActive(!Records().empty());
    if (engine::Node* title = GetNode().FindChild("Title")) title->SetActive(true);
}

int HistoryPanel::CellCount(engine::ui::ScrollList&) {
    return static_cast<int>(cells_.size());
}

// The height must fit the view that CellView makes for the same kind. The index is used unchecked
// here and there, so it must lie between 0 and CellCount - 1.
float HistoryPanel::CellSize(engine::ui::ScrollList&, int index) {
    switch (cells_[static_cast<std::size_t>(index)].kind) {
        case HistoryCellKind::Header:
            return kHeaderHeight;
        case HistoryCellKind::Best:
            return kBestHeight;
        case HistoryCellKind::Daily:
            return kDailyHeight;
        case HistoryCellKind::Run:
            break;
    }
    return kRunHeight;
}

Node* HistoryPanel::CellView(engine::ui::ScrollList& scroll, int index) {
    const HistoryCell& c = cells_[static_cast<std::size_t>(index)];
    const auto& records = Records();
    // Wraps a row builder for DequeueCell. With no builder set, a bare "Cell" node stands in, and
    // the fill methods find no labels to write on it.
    auto make = [](const std::function<Node*(Node&)>& f) {
        return [f](Node& content) { return f ? f(content) : content.CreateChild("Cell"); };
    };
    switch (c.kind) {
        case HistoryCellKind::Header: {
            // Each kind asks under its own name, so that a view built for one kind is not filled
            // as another.
            Node* v = scroll.DequeueCell("header", make(makeHeader));
            if (v) SetText(*v, "Text", c.text);
            return v;
        }
        case HistoryCellKind::Best: {
            Node* v = scroll.DequeueCell("best", make(makeBest));
            // Gives null for an index outside the records, such as the -1 of an unpaired right
            // half; FillBest then hides that half.
            auto record = [&](int i) {
                return i >= 0 && i < static_cast<int>(records.size()) ? &records[static_cast<std::size_t>(i)] : nullptr;
            };
            if (Node* half = v ? v->FindChild("A") : nullptr) FillBest(*half, record(c.record));
            if (Node* half = v ? v->FindChild("B") : nullptr) FillBest(*half, record(c.second));
            return v;
        }
        case HistoryCellKind::Daily: {
            Node* v = scroll.DequeueCell("daily", make(makeDaily));
            if (v) FillDaily(*v);
            return v;
        }
        case HistoryCellKind::Run:
            break;
    }
    Node* v = scroll.DequeueCell("run", make(makeRun));
    if (v && c.record >= 0 && c.record < static_cast<int>(records.size()))
        FillRun(*v, records[static_cast<std::size_t>(c.record)], c.runRow);
    return v;
}

// The view may have shown another run before, so what differs between runs is set every time,
// including switching the daily badge off.
void HistoryPanel::FillRun(Node& view, const RunRecord& r, int runRow) {
    SetText(view, "Date", WhenText(r.time));
    SetText(view, "Mode", ModeName(r.gameType));
    SetText(view, "Difficulty", "强化" + std::to_string(r.difficulty));
    SetText(view, "Result", ResultName(r.result));
    SetInk(view, "Result", ResultInk(r.result));
    SetText(view, "Progress", ProgressText(r));
    SetText(view, "Time", ClockText(r.gameSeconds));
    if (Node* daily = view.Find("Daily")) daily->SetActive(!r.dailyDate.empty());
    if (auto* b = view.GetComponent<engine::ui::Button>()) {
        // A recycled row still carries the listener of the run it showed earlier; without this,
        // one tap would also open that one.
        b->onClick.RemoveAllListeners();
        // Held weakly so that a press arriving after the panel is gone does nothing.
        engine::Weak<HistoryPanel> self(this);
        b->onClick.AddListener([self, runRow] {
            if (HistoryPanel* p = self.Get()) p->ShowDetail(runRow);
        });
    }
}

void HistoryPanel::FillBest(Node& half, const RunRecord* r) {
    // Switches the half on as well as off, since a recycled cell may have had it hidden.
    half.SetActive(r != nullptr);
    if (!r) return;
    SetText(half, "Mode", ModeName(r->gameType) + " · 强化" + std::to_string(r->difficulty));
    SetText(half, "Result", ResultName(r->result));
    SetInk(half, "Result", ResultInk(r->result));
    SetText(half, "Progress", ProgressText(*r));
    SetText(half, "Time", ClockText(r->gameSeconds));
}

void HistoryPanel::FillDaily(Node& view) {
    for (int i = 0; i < static_cast<int>(daily_.size()); ++i) {
        // Day nodes are matched by position, with "Day (0)" the oldest; a day without a node is
        // skipped.
        Node* day = view.Find("Day (" + std::to_string(i) + ")");
        if (!day) continue;
        const DailyBest& d = daily_[static_cast<std::size_t>(i)];
        // "12-25": the year is the same for nearly all of the strip.
        SetText(*day, "Date", d.date.substr(5));
        // Exactly one of the three marks below is on: won, played without a win, or not played. A
        // day without a win shows the level its best run reached.
        const bool won = d.best && d.best->Won();
        if (Node* n = day->FindChild("Won")) n->SetActive(won);
        if (Node* n = day->FindChild("Played")) n->SetActive(d.best && !won);
        if (Node* n = day->FindChild("None")) n->SetActive(!d.best);
        SetText(*day, "Mark", !d.best ? "—" : won ? "胜利" : "第" + std::to_string(d.best->level) + "关");
        SetInk(*day, "Mark", d.best ? ResultInk(d.best->result) : kLeftInk);
    }
}

void HistoryPanel::FillDetail(const RunRecord& r) {
    if (!detail) return;
    std::string lines = "时间：" + WhenText(r.time) + "\n模式：" + ModeName(r.gameType) + "  强化" +
                        std::to_string(r.difficulty) + "\n结果：" + ResultName(r.result) + "  " + ProgressText(r) +
                        "\n用时：" + ClockText(r.gameSeconds) + "\n击杀：" + std::to_string(r.kills) +
                        "\n金币：" + std::to_string(r.gold) + "    魂晶：" + std::to_string(r.superGold) +
                        "\n种子：" + std::to_string(r.seed);
    if (!r.dailyDate.empty()) lines += "\n每日挑战：" + r.dailyDate;
    SetText(*detail, "Info", lines);

    std::string skills;
    // The separator goes before each entry except the first, which is told by the text still being
    // empty.
    for (const HeldSkill& s : r.skills)
        skills += (skills.empty() ? "" : "、") + SkillName(s.id) + " " + std::to_string(s.level) + "级";
    SetText(*detail, "Skills", "技能：" + (skills.empty() ? std::string("无") : skills));
    std::string items;
    for (int id : r.items) items += (items.empty() ? "" : "、") + ItemName(id);
    SetText(*detail, "Items", "物品：" + (items.empty() ? std::string("无") : items));
    SetText(*detail, "Marks",
            "祝福：" + std::to_string(r.blessings.size()) + "个    恶兆：" + std::to_string(r.omens.size()) + "个");

    // Sorted on a copy because the record is const; the stable sort keeps sources with equal
    // damage in their recorded order.
    std::vector<DamageBySource> damage = r.damage;
    std::stable_sort(damage.begin(), damage.end(),
                     [](const DamageBySource& a, const DamageBySource& b) { return a.amount > b.amount; });
    // The largest amount is the full bar: amounts of 400 and 100 fill 1 and 0.25. When it is 0 no
    // bar is shown, so the division below never meets a zero.
    const float top = damage.empty() ? 0.f : damage.front().amount;
    for (int i = 0; i < kDamageBars; ++i) {
        Node* bar = detail->Find("Damage/Bar (" + std::to_string(i) + ")");
        if (!bar) continue;
        const bool shown = i < static_cast<int>(damage.size()) && top > 0;
        // Bars left over from a run with more sources are hidden here.
        bar->SetActive(shown);
        if (!shown) continue;
        const DamageBySource& d = damage[static_cast<std::size_t>(i)];
        SetText(*bar, "Name", d.source);
        SetText(*bar, "Amount", AmountText(d.amount));
        if (Node* fill = bar->Find("Track/Fill"))
            if (auto* img = fill->GetComponent<engine::ui::Image>()) img->fillAmount = std::clamp(d.amount / top, 0.f, 1.f);
    }
    if (Node* none = detail->Find("Damage/None")) none->SetActive(damage.empty() || top <= 0);
}

std::string HistoryPanel::ModeName(int gameType) const {
    const char* name = GameTypeName(gameType);
    // GameTypeName gives an empty text for a number it does not know; type 7 then reads "模式7".
    return *name ? name : "模式" + std::to_string(gameType);
}

// Data model, table or row may each be absent; the id is then shown in place of the name.
std::string HistoryPanel::SkillName(int id) const {
    auto* data = GetModel<IDataModel>();
    const SkillData* skills = data ? data->skillData() : nullptr;
    const auto* row = skills ? skills->Find(id) : nullptr;
    return row ? row->Name_Chinese : "技能" + std::to_string(id);
}

std::string HistoryPanel::ItemName(int id) const {
    auto* data = GetModel<IDataModel>();
    const ItemData* items = data ? data->itemData() : nullptr;
    const auto* row = items ? items->Find(id) : nullptr;
    return row ? row->Name_Chinese : "物品" + std::to_string(id);
}

}  // namespace tarnwick
