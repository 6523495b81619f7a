/*
 * Shows a battle's damage figures as a scroll list. Activating the panel runs OnEnable, and
 * Rebuild then turns the damage system's totals into one flat vector of cells: header, dealt rows,
 * header, taken rows, footer. The list asks back by index through CellCount, CellSize and
 * CellView, which read that vector, so it has to be complete before ReloadData. The helpers at the
 * top build the nodes of a cell, and CellView fills in what differs from row to row.
 */
#include "game/ui/BattleDataPanel.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/CombatMath.h"
#include "game/combat/IDamageSystem.h"
#include "game/frame/UIEvents.h"
#include "game/scene/SceneKit.h"

namespace tarnwick {

namespace {

using engine::Color;
using engine::ui::TextAnchor;

constexpr Color kDealt{1, 0.72f, 0.3f, 1};
constexpr Color kTaken{0.95f, 0.38f, 0.36f, 1};

engine::Node* MakeHeader(engine::Node& content) {
    engine::Node* n = content.CreateChild("Header");
    scene::Picture(*n, "ui/stats_header");
    engine::Node* t = scene::Fill(*n, "Text");
    scene::Label(*t, "", 40, scene::kParchment)->bold = true;
    return n;
}

engine::Node* MakeRow(engine::Node& content) {
    engine::Node* n = content.CreateChild("Row");
    scene::Picture(*n, "ui/stats_row");
    engine::Node* name = scene::Place(*n, "Name", {-300, 0}, {300, 60});
    scene::Label(*name, "", 32, scene::kParchment, TextAnchor::MiddleLeft);
    engine::Node* back = scene::Place(*n, "BarBack", {80, 0}, {BattleDataPanel::kBarLength + 8, 30});
    scene::Picture(*back, "ui/stats_bar_back");
    // Starts at the left end of the track with no width: 80 - 450 / 2 = -145. The back is 8 wider
    // than the longest bar, which leaves a rim of 4 at either end.
    engine::Node* bar = scene::Place(*n, "Bar", {80 - BattleDataPanel::kBarLength / 2, 0}, {0, 22});
    // Pivot on the left edge, so that changing the width in CellView makes the bar grow to the
    // right only.
    bar->EnsureRect().pivot = {0, 0.5f};
    scene::Picture(*bar, "ui/stats_bar");
    engine::Node* damage = scene::Place(*n, "Damage", {395, 0}, {150, 60});
    scene::Label(*damage, "", 32, Color::White(), TextAnchor::MiddleRight)->bold = true;
    return n;
}

engine::Node* MakeFooter(engine::Node& content) {
    engine::Node* n = content.CreateChild("Footer");
    engine::Node* line = scene::Place(*n, "Line", {0, 0}, {860, 20});
    scene::Picture(*line, "ui/stats_footer");
    return n;
}

// A missing child, or one without a Text, is passed over silently.
void SetLabel(engine::Node& n, const char* child, const std::string& text, Color color) {
    engine::Node* c = n.FindChild(child);
    if (auto* t = c ? c->GetComponent<engine::ui::Text>() : nullptr) {
        t->SetText(text);
        t->color = color;
    }
}

}  // namespace

// The flag keeps a second call from adding the button listeners and the event handler again. Nodes
// that were assigned beforehand are kept; only the empty ones are looked up by name.
void BattleDataPanel::Init() {
    if (init_) return;
    init_ = true;
    engine::Node& self = GetNode();
    if (!CloseButton) CloseButton = self.Find("CloseButton");
    if (!list) list = self.GetComponentInChildren<engine::ui::ScrollList>(true);
    if (list) list->SetSource(this);
    if (auto* b = CloseButton ? CloseButton->GetComponent<engine::ui::Button>() : nullptr)
        b->onClick.AddListener([this] { GetNode().SetActive(false); });
    if (!ExportButton) ExportButton = self.Find("ExportButton");
    if (auto* b = ExportButton ? ExportButton->GetComponent<engine::ui::Button>() : nullptr)
        b->onClick.AddListener([this] { Export(); });
    RegisterEvent<OpenBattleDataPanel>([this](OpenBattleDataPanel) {
        GetNode().SetAsLastSibling();
        // Activation leads to OnEnable, which is where the figures are brought up to date.
        GetNode().SetActive(true);
    }).UnRegisterWhenDestroyed(self);
}

// Does nothing before Init, when the list has no source yet. The export message of an earlier
// showing is wiped here.
void BattleDataPanel::OnEnable() {
    if (!init_) return;
    SetLabel(GetNode(), "ExportResult", "", scene::kParchment);
    Rebuild();
}

void BattleDataPanel::Export() {
    auto* damage = GetSystem<IDamageSystem>();
    const std::string path = damage ? damage->ExportData() : std::string();
    // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole string is
    // kept. For "out/a.xlsx" the separator is at 3 and the name starts at 4.
    const std::string name = path.substr(path.find_last_of("/\\") + 1);
    SetLabel(GetNode(), "ExportResult", path.empty() ? "导出失败" : "已导出：" + name, scene::kParchment);
}

std::vector<BattleData> BattleDataPanel::Section(const DamageTotals& totals) {
    std::vector<BattleData> rows;
    rows.reserve(totals.Size());
    for (const auto& [source, amount] : totals) rows.push_back({source, combat::Trunc(amount), 0, {}});
    // Stable, so sources with equal damage keep the order they have in the totals.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const BattleData& a, const BattleData& b) { return a.damage > b.damage; });
    // The sort has put the largest figure first. With rows of 200 and 50 the bars become 450 and
    // 50 / 200 * 450 = 112.5 long.
    const int largest = rows.empty() ? 0 : rows.front().damage;
    // With nothing dealt there is nothing to measure against: every bar is empty.
    for (BattleData& r : rows)
        r.damageLength =
            largest > 0 ? static_cast<float>(r.damage) / static_cast<float>(largest) * kBarLength : 0;
    return rows;
}

// Headers and footer are added even without a damage system, so there are at least three cells.
// CellView tells the sections apart by the header above a row, so each header must go in before
// its rows.
void BattleDataPanel::Rebuild() {
    cells.clear();
    auto* damage = GetSystem<IDamageSystem>();
    cells.push_back({RowKind::Header, {"玩家造成伤害", 0, 0, {}}});
    // The temporary vector lives until the loop ends, so its rows can be moved out instead of
    // copied.
    if (damage)
        for (BattleData& r : Section(damage->DamageFor_enemy()))
            cells.push_back({RowKind::Row, std::move(r)});
    cells.push_back({RowKind::Header, {"敌人造成伤害", 0, 0, {}}});
    if (damage)
        for (BattleData& r : Section(damage->DamageFor_player()))
            cells.push_back({RowKind::Row, std::move(r)});
    cells.push_back({RowKind::Footer, {}});
    if (list) list->ReloadData();
}

int BattleDataPanel::CellCount(engine::ui::ScrollList&) {
    return static_cast<int>(cells.size());
}

// The index is not checked: it must lie between 0 and CellCount - 1, as in CellView.
float BattleDataPanel::CellSize(engine::ui::ScrollList&, int index) {
    switch (cells[static_cast<std::size_t>(index)].kind) {
        case RowKind::Header:
            return kHeaderSize;
        case RowKind::Footer:
            return kFooterSize;
        case RowKind::Row:
            break;
    }
    return kRowSize;
}

engine::Node* BattleDataPanel::CellView(engine::ui::ScrollList& scroll, int index) {
    const Cell& cell = cells[static_cast<std::size_t>(index)];
    switch (cell.kind) {
        case RowKind::Header: {
            engine::Node* v = scroll.DequeueCell("header", MakeHeader);
            SetLabel(*v, "Text", cell.data.skillName, scene::kParchment);
            return v;
        }
        case RowKind::Footer:
            return scroll.DequeueCell("footer", MakeFooter);
        case RowKind::Row:
            break;
    }
    engine::Node* v = scroll.DequeueCell("row", MakeRow);
    // Rows after the second header are damage the player took.
    bool taken = false;
    // Walks back to the nearest header. With header, row, row, header, row, index 4 stops at 3
    // (taken) and index 2 stops at 0 (dealt). The text compared must stay identical to the one
    // Rebuild writes.
    for (int i = index; i >= 0; --i)
        if (cells[static_cast<std::size_t>(i)].kind == RowKind::Header) {
            taken = cells[static_cast<std::size_t>(i)].data.skillName == "敌人造成伤害";
            break;
        }
    SetLabel(*v, "Name", cell.data.skillName, scene::kParchment);
    SetLabel(*v, "Damage", std::to_string(cell.data.damage), Color::White());
    if (engine::Node* bar = v->FindChild("Bar")) {
        // Width and colour are set on every call, since a dequeued row may still carry those of
        // another entry.
        bar->EnsureRect().sizeDelta.x = cell.data.damageLength;
        if (auto* img = bar->GetComponent<engine::ui::Image>()) img->color = taken ? kTaken : kDealt;
    }
    return v;
}

}  // namespace tarnwick
