// Every screen and panel, opened as the game opens it, laid out at each screen shape and text size:
// each visible label's text (as wrapped by the engine) lies inside its own rect, inside its panel
// and on the screen, and no two labels' text overlap.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>

#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextScale.h"
#include "engine/ui/UIGeometry.h"
#include "game/frame/CombatEvents.h"
#include "game/frame/GearEvents.h"
#include "game/frame/Popup.h"
#include "game/frame/RunEvents.h"
#include "game/frame/SkillEvents.h"
#include "game/frame/UIEvents.h"
#include "game/history/IRunHistoryModel.h"
#include "game/home/CodexList.h"
#include "game/home/HistoryPanel.h"
#include "game/home/Test_Atlas.h"
#include "game/layout/LayoutFixture.h"
#include "game/platform/AdvertStandIn.h"
#include "game/platform/IAdvertSystem.h"
#include "game/ui/MainUI.h"

namespace tarnwick::testing {
namespace {

using engine::Rect;

// The sizes go to SetScreenSize. All three shapes are 720 high, so only the width differs between
// them.
struct ScreenShape {
    const char* name;
    int width, height;
    bool safeAreaShift;  // the phone with a notch is the one that needs it
};
constexpr ScreenShape kScreens[] = {{"16:9", 1280, 720, false}, {"19.5:9", 1560, 720, true}, {"4:3", 960, 720, false}};
constexpr float kTextScales[] = {1.f, 1.25f, 1.5f};

// What the labels of a row must stay within besides their own rects.
enum class Bound { Panel, Screen };

// One test case: how to reach a panel and what its labels are measured against. The steps take
// effect at boot, open runs after that, and the panel must be showing once open returns.
struct PanelRow {
    std::string name;
    std::vector<int> steps;  // the levels' steps for this row's run; none: the shipped ones
    // Returns false as soon as a tap or a wait fails, which ends the test before anything is
    // measured.
    std::function<bool(LayoutTest&)> open;
    std::string panel;  // node path
    Bound bound = Bound::Panel;
    // Parts below the panel that belong to another screen (the codex waits beyond the edge).
    std::vector<std::string> elsewhere = {};
};

// Two labels drawn over one another on purpose, by the ends of their paths.
struct KnownPair {
    // Only the end of a path is compared, so an entry holds wherever its parents sit in the scene.
    const char* a;
    const char* b;
    const char* why;
};
// None yet: every label stands alone.
const std::vector<KnownPair> kKnownPairs = {};

// An empty ending matches nothing, since it would otherwise excuse every label. The length is
// compared first because the subtraction would wrap around for a shorter string.
bool EndsWith(const std::string& s, const std::string& end) {
    return !end.empty() && s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Tries the pair both ways round, because the labels arrive in the order the tree was walked, not
// in the order of the entry.
bool Known(const std::string& a, const std::string& b) {
    for (const auto& k : kKnownPairs)
        if ((EndsWith(a, k.a) && EndsWith(b, k.b)) || (EndsWith(a, k.b) && EndsWith(b, k.a))) return true;
    return false;
}

const std::string kGame = "Canvas/Game/";

// --- Ways in, as the game takes them ---

bool Home(LayoutTest&) { return true; }

// The tap fails when the button is hidden or covered. WaitFor then adds frames after the panel
// shows, so that it is measured at rest and not in motion.
bool TapIn(LayoutTest& t, const std::string& button, const std::string& panel) {
    return t.Tap(button) && t.WaitFor(panel);
}

bool Codex(LayoutTest& t, AtlasPanel page) {
    auto* atlas = t.At("Canvas/Home/Test_Atlas")->GetComponent<Test_Atlas>();
    if (!t.Tap("Canvas/Home/AtlasButton", 60) || !atlas) return false;
    // The button itself leads to the menu page, so that page needs nothing more.
    if (page == AtlasPanel::menuPanel) return true;
    atlas->OpenPanel(page);
    t.Frames(30);
    // The first entry open, at the top, as a reader leaves it.
    if (!atlas->controller) return false;
    // A reference into the controller's list: the loop returns right after toggling an entry and
    // does not read the cells again once the list has changed.
    const auto& cells = atlas->controller->cells;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i)
        if (cells[static_cast<std::size_t>(i)].kind == CodexCellKind::Entry) {
            atlas->controller->Toggle(i);
            // The offset is asked for after the toggle, and the list stops 40 units short of it:
            // an entry at 300 gives a scroll position of 260.
            if (auto* list = atlas->controller->list) list->SetScrollPosition(list->CellOffset(i) - 40);
            t.Frames(30);
            return true;
        }
    // A page without an entry counts as not opened, so an empty list cannot pass for a well laid
    // out one.
    return false;
}

// Opens a panel through its Popup component instead of a button, then waits as for the others. A
// missing node or component gives false.
bool OpenPopup(LayoutTest& t, const std::string& path) {
    engine::Node* n = t.At(path);
    auto* popup = n ? n->GetComponent<tarnwick::Popup>() : nullptr;
    if (!popup) return false;
    popup->Open(false);
    return t.WaitFor(path);
}

bool Advert(LayoutTest& t) {
    auto* adverts = t.C().GetSystem<IAdvertSystem>();
    if (!adverts || !adverts->ShowRewardedVideo(AdvertAsker::TestButton)) return false;
    t.Frames(40);
    // The advert is drawn under a canvas of its own, so its path does not begin with the game's
    // Canvas.
    return t.Shown(std::string(AdvertStandIn::kCanvasName) + "/Advert");
}

// A run in its first battle with four skills on the bar, one of them at a bonus tier.
bool Battle(LayoutTest& t) {
    if (!t.StartRun()) return false;
    auto* model = t.C().GetModel<IPlayerModel>();
    for (int id : {0, 5, 12, 23}) model->GetSkill(id);
    // Skill 5 is taken six times in all, once in the loop above and five times here, which brings
    // it to the bonus tier.
    for (int i = 0; i < 5; ++i) model->GetSkill(5);
    t.Frames(120);
    return true;
}

// The second part runs only once the battle has begun, so it may rely on the run's nodes being
// there. It is called before this returns, so callers can capture their locals by reference.
bool InBattle(LayoutTest& t, const std::function<bool()>& then) { return Battle(t) && then(); }

// The step's panel, which the run opens first.
bool Step(LayoutTest& t, const std::string& panel) { return t.StartRun() && t.WaitFor(panel); }

// An item reward with its first item chosen: its description typed out under the three.
bool Reward(LayoutTest& t) {
    const std::string panel = kGame + "MovePanel/BossAwardPanel";
    // Waits 180 frames in place of Tap's usual 10, to give the description time to be typed out.
    return Step(t, panel) && t.Tap(panel + "/AwardPanel/Image (0)", 180);
}

// The longest text of a table's column among its rows (below maxId when given): the hardest to fit.
int LongestDescription(const std::string& table, int maxId = 1 << 30) {
    // Reads the source table directly; the booted game uses a copy of it in which only the steps
    // of the levels may differ.
    const auto rows = nlohmann::json::parse(
        std::ifstream(std::filesystem::path(TARNWICK_SOURCE_CONTENT) / "tables" / (table + ".json")));
    int best = -1;
    std::size_t longest = 0;
    for (const auto& row : rows) {
        const int id = row.value("ID", -1);
        // The size is in UTF-8 bytes, not characters: ten Chinese characters count 30 and ten
        // digits count 10. The result is therefore the longest in bytes, not a measured width.
        const std::size_t length = row.value("Description_Chinese", std::string()).size();
        // The first of equally long texts wins, and a row without a description never does. If no
        // row qualifies, the result stays -1.
        if (id <= maxId && length > longest) longest = length, best = id;
    }
    return best;
}

// The history with the widest records the game writes: a daily win with eight damage sources and a
// full item bar, and a long loss, opened by its button; with detail, the newest run's detail too.
bool History(LayoutTest& t, bool detail) {
    auto* history = t.C().GetModel<IRunHistoryModel>();
    if (!history) return false;
    RunRecord won;
    won.time = "2026-12-24T21:05:33", won.runId = "layout-1", won.gameType = 2, won.difficulty = 30;
    // The seed is the largest signed 64-bit number, nineteen digits wide.
    won.seed = 9223372036854775807ull, won.dailyDate = "2026-12-24", won.result = std::string(kResultWon);
    // 35999 seconds are 9 hours, 59 minutes and 59 seconds, one second below ten hours.
    won.level = 40, won.step = 3, won.gameSeconds = 35999, won.kills = 9999, won.gold = 999999;
    won.superGold = 99999;
    for (int id : {0, 5, 12, 23, 30, 41}) won.skills.push_back({id, 10});
    for (int i = 1; i <= 33; ++i) won.items.push_back(i);
    // The amounts fall from source to source, from 123456789 for the first to about 15.4 million
    // for the eighth, so all of them are different and long.
    for (int i = 0; i < 8; ++i) won.damage.push_back({"普通攻击" + std::to_string(i), 123456789.f / (i + 1)});
    RunRecord lost = won;
    // Copied from the won run, so it keeps the long lists of skills, items and damage. It needs
    // its own run id, and with the date cleared it is no longer a daily run.
    lost.runId = "layout-2", lost.dailyDate.clear(), lost.result = std::string(kResultLost), lost.gameType = 1;
    // The won run is appended last and is thus the newest, which is the one ShowDetail(0) opens
    // below. Both are stored before the panel opens, so that its list includes them.
    if (!history->Append(lost) || !history->Append(won)) return false;
    if (!TapIn(t, "Canvas/Home/HistoryButton", "Canvas/Home/HistoryPanel")) return false;
    if (!detail) return true;
    auto* panel = t.At("Canvas/Home/HistoryPanel")->GetComponent<HistoryPanel>();
    if (!panel) return false;
    panel->ShowDetail(0);
    t.Frames(30);
    return t.Shown("Canvas/Home/HistoryPanel/Detail");
}

// One row per screen or panel.
std::vector<PanelRow> Rows() {
    // A list with a single step makes every level consist of that step alone, so the run meets the
    // wanted panel first. Rows with step 1 enter a battle and open their panel from there; an
    // empty list leaves the shipped levels as they are.
    std::vector<PanelRow> rows = {
        {"home", {}, Home, "Canvas/Home", Bound::Panel, {"Test_Atlas"}},
        {"game_type_list", {}, [](LayoutTest& t) { return TapIn(t, "Canvas/Home/ChooseGamePanel", "Canvas/Home/GameTypeList"); },
         "Canvas/Home/GameTypeList"},
        {"locker", {}, [](LayoutTest& t) { return TapIn(t, "Canvas/Home/Game/Game_Normal/Image/Button (2)", "Canvas/Home/EquipPanel"); },
         "Canvas/Home/EquipPanel"},
        {"equipment_shop", {},
         [](LayoutTest& t) { return TapIn(t, "Canvas/Home/Game/Game_Normal/Image/Button (3)", "Canvas/Home/EquipmentShopPanel"); },
         "Canvas/Home/EquipmentShopPanel"},
        {"codex_menu", {}, [](LayoutTest& t) { return Codex(t, AtlasPanel::menuPanel); }, "Canvas/Home/Test_Atlas"},
        {"codex_items", {}, [](LayoutTest& t) { return Codex(t, AtlasPanel::itemPanel); }, "Canvas/Home/Test_Atlas"},
        {"codex_skills", {}, [](LayoutTest& t) { return Codex(t, AtlasPanel::skillPanel); }, "Canvas/Home/Test_Atlas"},
        {"codex_equipment", {}, [](LayoutTest& t) { return Codex(t, AtlasPanel::equipmentPanel); }, "Canvas/Home/Test_Atlas"},
        {"codex_enemies", {}, [](LayoutTest& t) { return Codex(t, AtlasPanel::enemyPanel); }, "Canvas/Home/Test_Atlas"},
        {"talk", {}, [](LayoutTest& t) { return OpenPopup(t, "Canvas/Home/TalkToPlayer"); }, "Canvas/Home/TalkToPlayer"},
        {"seed_entry", {}, [](LayoutTest& t) { return TapIn(t, "Canvas/Home/SeedButton", "Canvas/Home/SeedPanel"); },
         "Canvas/Home/SeedPanel"},
        {"history", {}, [](LayoutTest& t) { return History(t, false); }, "Canvas/Home/HistoryPanel"},
        {"history_detail", {}, [](LayoutTest& t) { return History(t, true); }, "Canvas/Home/HistoryPanel"},
        {"advert", {}, Advert, std::string(AdvertStandIn::kCanvasName) + "/Advert"},
        // The run's layer in a battle: top bar, level title, skill bar, item bar and buttons.
        {"battle", {1}, Battle, "Canvas/Game", Bound::Panel, {"Test_GetSkill"}},
        {"settings", {1}, [](LayoutTest& t) {
             return InBattle(t, [&] { return TapIn(t, kGame + "Top Panel/SettingButton", kGame + "SettingPanel"); });
         }, kGame + "SettingPanel"},
        {"statistics", {1}, [](LayoutTest& t) {
             return InBattle(t, [&] { return TapIn(t, kGame + "Top Panel/BattleDataButton", kGame + "BattleDataPanel"); });
         }, kGame + "BattleDataPanel"},
        {"skill_offer", {2}, [](LayoutTest& t) { return Step(t, kGame + "ChooseSkillPanel"); }, kGame + "ChooseSkillPanel"},
        {"forget_skill", {1}, [](LayoutTest& t) {
             return InBattle(t, [&] {
                 // No button is tapped for this window: the event that opens it is sent instead,
                 // and the wait shows whether the game responded.
                 t.C().SendEvent(OpenForgetWindowEvent{0, 30, false});
                 return t.WaitFor(kGame + "ForgetSkillWindow");
             });
         }, kGame + "ForgetSkillWindow"},
        {"skill_description", {1}, [](LayoutTest& t) {
             return InBattle(t, [&] {
                 // Only skills with ids up to 45 are considered here, whereas the item description
                 // below takes the longest of the whole table.
                 t.C().SendEvent(OpenSkillDesPanel{LongestDescription("SkillData", 45)});
                 return t.WaitFor(kGame + "SkillDesPanel");
             });
         }, kGame + "SkillDesPanel"},
        {"item_description", {1}, [](LayoutTest& t) {
             return InBattle(t, [&] {
                 t.C().SendEvent(OpenItemDesPanelEvent{LongestDescription("ItemData")});
                 return t.WaitFor(kGame + "ItemDesPanel");
             });
         }, kGame + "ItemDesPanel"},
        {"item_reward", {3}, [](LayoutTest& t) { return Reward(t); }, kGame + "MovePanel/BossAwardPanel"},
        {"boss_reward", {4}, [](LayoutTest& t) { return Reward(t); }, kGame + "MovePanel/BossAwardPanel"},
        {"rest", {5}, [](LayoutTest& t) { return Step(t, kGame + "RestWindow"); }, kGame + "RestWindow"},
        {"profession", {6}, [](LayoutTest& t) { return Step(t, kGame + "CardWindow"); }, kGame + "CardWindow"},
        {"blessings", {7}, [](LayoutTest& t) { return Step(t, kGame + "UpgradeWindow"); }, kGame + "UpgradeWindow"},
        {"sacrifice", {8}, [](LayoutTest& t) { return Step(t, kGame + "UpgradeWindow2"); }, kGame + "UpgradeWindow2"},
        {"rare_blessings", {9}, [](LayoutTest& t) { return Step(t, kGame + "UpgradeWindow3"); }, kGame + "UpgradeWindow3"},
        {"cards", {10}, [](LayoutTest& t) { return Step(t, kGame + "CardWindow"); }, kGame + "CardWindow"},
        // The cards dissolve in over four seconds.
        {"omens", {11}, [](LayoutTest& t) { return Step(t, kGame + "EnemyUpgradePanel") && (t.Frames(300), true); },
         kGame + "EnemyUpgradePanel"},
        {"shop", {1}, [](LayoutTest& t) {
             return InBattle(t, [&] {
                 t.At("Canvas")->GetComponent<MainUI>()->OpenShop();
                 return t.WaitFor(kGame + "ShopWindow");
             });
         }, kGame + "ShopWindow"},
        {"victory", {1}, [](LayoutTest& t) {
             return InBattle(t, [&] {
                 t.C().SendEvent(GameEndEvent{true});
                 // The end of the game goes first and brings up the panel, then the settlement
                 // supplies the figures. The third one is an item id in the settlement row further
                 // down, and 0 here.
                 t.C().SendEvent(BattlementEndSettlement{1200, 35, 0, 480});
                 return t.WaitFor(kGame + "WinGame");
             });
         }, kGame + "WinGame"},
        {"defeat", {1}, [](LayoutTest& t) {
             return InBattle(t, [&] {
                 t.C().SendEvent(PlayerEnd{});
                 t.C().SendEvent(BattlementEndSettlement{1200, 35, 0, 480});
                 return t.WaitFor(kGame + "LoseGame");
             });
         }, kGame + "LoseGame"},
        {"settlement", {1}, [](LayoutTest& t) {
             return InBattle(t, [&] {
                 if (!OpenPopup(t, kGame + "EndGame")) return false;
                 // Here the order is the other way round: the panel is already open when the
                 // settlement arrives, and the ten frames let its labels take the new values.
                 t.C().SendEvent(BattlementEndSettlement{1200, 35, LongestDescription("ItemData"), 480});
                 t.Frames(10);
                 return true;
             });
         }, kGame + "EndGame"},
    };
    // The attribute pages, one after another behind the page button.
    for (int page = 0; page < 4; ++page)
        rows.push_back({"attributes_" + std::to_string(page + 1), {1}, [page](LayoutTest& t) {
                            // The page number is captured by value in the outer function, as that
                            // runs long after the loop variable is gone. The inner one can use
                            // references because it finishes within the call.
                            return InBattle(t, [&] {
                                if (!TapIn(t, kGame + "Top Panel/PropButton", kGame + "MovePanel/PropPanel")) return false;
                                // The first page shows on opening and needs no press; attributes_4
                                // takes three.
                                for (int k = 0; k < page; ++k)
                                    if (!t.Tap(kGame + "MovePanel/PropPanel/ChangeButton", 40)) return false;
                                return true;
                            });
                        }, kGame + "MovePanel/PropPanel"});
    return rows;
}

// GoogleTest finds this function by its argument type and prints the row's name in messages;
// without it the row would appear as raw bytes.
void PrintTo(const PanelRow& row, std::ostream* os) { *os << row.name; }

// The box is already cut by scrolling masks and is in canvas units, so labels from different
// parents can be compared with one another.
struct LaidLabel {
    std::string path;
    std::string text;
    Rect box;  // canvas units
};

// Maps all four corners and takes the extremes, because two opposite corners do not bound a
// rotated rect: a 10 by 4 box turned by a quarter comes out as 4 by 10.
Rect ToCanvas(const engine::ui::UIGeometry& g, const Rect& r) {
    const engine::Vec2 corners[] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}};
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (auto c : corners) {
        const engine::Vec2 p = g.ToCanvas(c);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

constexpr float kSlack = 1;  // canvas units of rounding

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.w <= outer.x + outer.w + kSlack && inner.y + inner.h <= outer.y + outer.h + kSlack;
}

// Gives both corners rather than a size, in whole units: x 10.4, y 20, width 100 and height 30
// read as [10, 20 .. 110, 50].
std::string Describe(const Rect& r) {
    std::ostringstream s;
    s << "[" << std::lround(r.x) << ", " << std::lround(r.y) << " .. " << std::lround(r.x + r.w) << ", "
      << std::lround(r.y + r.h) << "]";
    return s.str();
}

// Finds what is wrong with the labels below a panel as they lie now.
class LayoutCheck : public LayoutTest {
  protected:
    std::vector<std::string> Problems(const PanelRow& row) {
        std::vector<std::string> problems;
        engine::Node* panel = At(row.panel);
        const auto g = panel ? engine::ui::GeometryOf(*panel) : std::nullopt;
        // A missing panel is returned as a problem, since an empty list means that all is well.
        if (!g) return {"no panel at " + row.panel};
        const engine::Vec2 canvas = UI().CanvasSize();
        // Taken anew at each call, because the canvas size follows the screen shape set by the
        // caller.
        const Rect screen{0, 0, canvas.x, canvas.y};
        const Rect bounds = row.bound == Bound::Panel ? g->CanvasBounds() : screen;
        std::set<const engine::Node*> skipped;
        for (const auto& part : row.elsewhere)
            if (engine::Node* n = panel->Find(part)) skipped.insert(n);
        std::vector<LaidLabel> labels;
        // Visit reports a text that is too large for its own rect straight into problems; the
        // loops below compare the boxes it collected with the screen, the panel and one another.
        Visit(*panel, 1.f, nullptr, skipped, labels, problems);
        // Without this, a panel that shows no text at all would pass.
        if (labels.empty()) problems.push_back("no label shows on " + row.panel);
        auto name = [](const LaidLabel& l) { return l.path + " \"" + l.text + "\" " + Describe(l.box); };
        for (const auto& l : labels) {
            // A label off the screen is reported once, without a second message about its panel.
            if (!Inside(l.box, screen)) problems.push_back(name(l) + " leaves the screen " + Describe(screen));
            else if (!Inside(l.box, bounds)) problems.push_back(name(l) + " leaves its panel " + Describe(bounds));
        }
        for (std::size_t i = 0; i < labels.size(); ++i)
            for (std::size_t j = i + 1; j < labels.size(); ++j) {
                Rect both;
                // Each pair is met once, as j starts after i. An overlap 30 wide and 0.8 high is
                // let through as rounding; 30 by 1.2 is reported.
                if (!engine::Intersect(labels[i].box, labels[j].box, both) || both.w <= kSlack || both.h <= kSlack) continue;
                if (!Known(labels[i].path, labels[j].path)) problems.push_back(name(labels[i]) + " and " + name(labels[j]) + " overlap");
            }
        return problems;
    }

  private:
    // The labels a player sees, each checked against its own rect on the way; masks of scrolling
    // lists cut what they hide.
    void Visit(engine::Node& n, float alpha, const Rect* clip, const std::set<const engine::Node*>& skipped,
               std::vector<LaidLabel>& out, std::vector<std::string>& problems) {
        // Returning here leaves out everything below the node as well, which is how the parts
        // listed as elsewhere are kept out.
        if (!n.ActiveInHierarchy() || skipped.count(&n)) return;
        // Opacity multiplies down the tree: a group at 0.5 inside another at 0.5 gives 0.25. It is
        // passed by value, so siblings are not affected.
        if (auto* group = n.GetEnabledComponent<engine::ui::CanvasGroup>()) alpha *= group->alpha;
        const auto g = engine::ui::GeometryOf(n);
        if (!g) return;
        Rect childClip;
        if (n.GetEnabledComponent<engine::ui::RectMask>()) {
            const Rect bounds = g->CanvasBounds();
            // Nested masks narrow each other, and when they share no area nothing below can be
            // seen. The clip pointer refers to a local of this call, which stays alive until the
            // children have been visited.
            if (clip && !engine::Intersect(*clip, bounds, childClip)) return;
            if (!clip) childClip = bounds;
            clip = &childClip;
        }
        auto* text = n.GetEnabledComponent<engine::ui::Text>();
        // Skips a text that is empty, not yet typed or almost fully transparent, but still goes on
        // to its children.
        if (text && text->CharacterCount() > 0 && text->maxVisibleCharacters != 0 && text->FinalColor(alpha).a > 0.01f) {
            const Rect local = text->LaidOutBounds(LayoutMetrics(), g->local);
            const std::string path = NodePath(n);
            // Compared in the node's own units and before any mask is applied, so a list row must
            // fit its rect even while it is scrolled partly or wholly out of view.
            if (!Inside(local, g->local))
                problems.push_back(path + " \"" + text->GetText() + "\": its text " + Describe(local) +
                                   " is outside its rect " + Describe(g->local) + " (laid out at " +
                                   std::to_string(text->LaidOutScale()) + ")");
            Rect box = ToCanvas(*g, local);
            // When a mask applies, the box is reduced to its visible part, and a label with no
            // visible part is not collected. A row hidden by scrolling therefore cannot overlap
            // anything.
            if (!clip || engine::Intersect(*clip, box, box)) out.push_back({path, text->GetText(), box});
        }
        for (auto& child : n.Children()) Visit(*child, alpha, clip, skipped, out, problems);
    }
};

std::string Lines(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

class PanelLayout : public LayoutCheck, public ::testing::WithParamInterface<PanelRow> {};

TEST_P(PanelLayout, LabelsStayInsideAndApartAtEveryScreenShapeAndTextSize) {
    const PanelRow& row = GetParam();
    BootWithSteps(row.steps);
    // Stops the test here, as measuring a panel that did not open would tell nothing about it.
    ASSERT_TRUE(row.open(*this)) << row.name << " did not open";
    ASSERT_TRUE(Shown(row.panel)) << row.panel;
    for (const ScreenShape& screen : kScreens) {
        // The panel is opened once and stays open through all nine combinations, so it has to
        // follow changes of shape and text size while showing.
        UI().SetScreenSize(screen.width, screen.height);
        if (screen.safeAreaShift) C().SendEvent(Adaptation{true});
        for (float scale : kTextScales) {
            Scene().Module<engine::ui::TextScale>().Set(scale);
            // Lets the new shape and text size take effect before the labels are measured.
            Frames(2);
            const auto problems = Problems(row);
            // An expectation rather than an assertion, so that one run reports the faults of every
            // combination.
            EXPECT_TRUE(problems.empty()) << screen.name << (screen.safeAreaShift ? " with the safe-area shift" : "")
                                          << ", text x" << scale << ":\n" << Lines(problems);
        }
        // Turned off again, or the shift would carry over to the 4:3 screen that follows.
        if (screen.safeAreaShift) C().SendEvent(Adaptation{false});
    }
}

// The check itself, on a panel of its own: each fault it is there to find, and what it must let be.
class LayoutCheckerTest : public LayoutCheck {
  public:
    // Boots with the shipped steps and hangs an empty 1000 by 600 panel on the home screen. Only
    // what lies below it is checked, so the home screen's own labels do not matter.
    void SetUp() override {
        LayoutCheck::SetUp();
        BootWithSteps({});
        panel_ = Place(*At("Canvas/Home"), "Fixture", {0, 0}, {1000, 600});
    }
    static engine::Node* Place(engine::Node& parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size) {
        engine::Node* n = parent.CreateChild(name);
        n->EnsureRect().anchoredPosition = pos;
        n->EnsureRect().sizeDelta = size;
        return n;
    }
    engine::ui::Text* Label(const std::string& name, engine::Vec2 pos, engine::Vec2 size, const std::string& text,
                            float fontSize = 40) {
        auto* t = Place(*panel_, name, pos, size)->AddComponent<engine::ui::Text>();
        t->SetText(text);
        t->fontSize = fontSize;
        t->alignment = engine::ui::TextAnchor::MiddleCenter;
        return t;
    }
    std::vector<std::string> ProblemsAt(int width, int height) {
        UI().SetScreenSize(width, height);
        // The way in is null because Problems does not call it; it reads only the path, the bound
        // and the parts to skip, the last two at their defaults.
        return Problems({"fixture", {}, nullptr, "Canvas/Home/Fixture"});
    }
    engine::Node* panel_ = nullptr;
};

// Both strings must occur in the same message, so a fault of one label cannot stand in for
// another's.
bool Mentions(const std::vector<std::string>& problems, const std::string& what, const std::string& label) {
    return std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
        return p.find(what) != std::string::npos && p.find(label) != std::string::npos;
    });
}

TEST_F(LayoutCheckerTest, FindsEachFault) {
    // Each case is built to break one rule. Text of size 60 cannot fit a rect 30 high; a label
    // centred at 330 lies past the panel's edge at 300; and two labels 20 and 10 units apart cover
    // each other.
    const struct {
        const char* fault;
        std::function<void(LayoutCheckerTest&)> make;
        const char* says;
    } faults[] = {
        {"a text too large for its rect", [](LayoutCheckerTest& t) { t.Label("Big", {0, 200}, {300, 30}, "放不下的文字", 60); },
         "is outside its rect"},
        {"a label beyond its panel", [](LayoutCheckerTest& t) { t.Label("Out", {0, 330}, {300, 60}, "面板之外"); },
         "leaves its panel"},
        {"two labels on one another", [](LayoutCheckerTest& t) {
             t.Label("First", {0, -100}, {400, 60}, "第一行字");
             t.Label("Second", {20, -110}, {400, 60}, "第二行字");
         }, "overlap"},
    };
    for (const auto& f : faults) {
        SCOPED_TRACE(f.fault);
        // Labels of the earlier cases stay in the tree but are hidden, so their faults cannot
        // satisfy the check for this one.
        for (auto& child : panel_->Children()) child->SetActive(false);
        f.make(*this);
        EXPECT_TRUE(Mentions(ProblemsAt(1280, 720), f.says, "Fixture/")) << Lines(ProblemsAt(1280, 720));
    }
}

// A label at a fixed distance from the middle is on the wide screen but past the edge of the others.
TEST_F(LayoutCheckerTest, FindsALabelThatLeavesTheScreenAtOneShapeOnly) {
    // At 2300 wide the panel reaches 1150 from its middle. Two characters of size 40 centred at
    // 1080 end at about 1120, inside the panel, which leaves the screen edge as the limit under
    // test.
    panel_->EnsureRect().sizeDelta = {2300, 600};
    Label("Side", {1080, 0}, {160, 60}, "边缘");
    EXPECT_TRUE(Mentions(ProblemsAt(1280, 720), "leaves the screen", "Side"));
    EXPECT_TRUE(Mentions(ProblemsAt(960, 720), "leaves the screen", "Side"));
    // Passing the label's name twice rules out any message about it, not only the one about the
    // screen.
    EXPECT_FALSE(Mentions(ProblemsAt(1560, 720), "Side", "Side")) << Lines(ProblemsAt(1560, 720));
}

TEST_F(LayoutCheckerTest, LetsBeWhatAPlayerDoesNotSee) {
    Label("Shown", {0, 200}, {400, 60}, "看得见");
    // This label and the two after it share the place of the visible one, so counting a hidden or
    // transparent text would show up as an overlap. The visible one also prevents the message that
    // no label shows.
    Label("Hidden", {0, 200}, {400, 60}, "看不见")->GetNode().SetActive(false);
    Label("Clear", {0, 200}, {400, 60}, "透明")->color.a = 0;
    Label("Empty", {0, 200}, {400, 60}, "");
    // A list row scrolled out of the list's mask.
    engine::Node* list = Place(*panel_, "List", {0, -150}, {400, 100});
    list->AddComponent<engine::ui::RectMask>();
    // The mask reaches 50 units either side of the list's middle and the row runs from 370 to 430,
    // so they share no area.
    auto* row = Place(*list, "Row", {0, 400}, {400, 60})->AddComponent<engine::ui::Text>();
    row->SetText("滚出视野");
    EXPECT_TRUE(ProblemsAt(1280, 720).empty()) << Lines(ProblemsAt(1280, 720));
}

// The row's name becomes the test's name, so it must be unique and made of letters, digits and
// underscores only.
INSTANTIATE_TEST_SUITE_P(EveryPanel, PanelLayout, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<PanelRow>& info) { return info.param.name; });

}  // namespace
}  // namespace tarnwick::testing
