/*
 * Builds the in-run panels as trees of named nodes and attaches their behaviours. Small helpers
 * make the shared pieces, such as a counter, a framed board or a toggle row, and one builder per
 * panel puts them together. A panel's builder creates the children first, then hides the panel and
 * attaches its behaviour last, so the behaviour joins a finished, inactive tree. The top bar is
 * not hidden. Texts that change during play start empty or with a placeholder such as "+0".
 */
#include "game/scene/RunPanelsScene.h"

#include <string>

#include "engine/render/FeedbackPlayer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/frame/Popup.h"
#include "game/run/RunSeedLabel.h"
#include "game/scene/SceneKit.h"
#include "game/ui/BattleDataPanel.h"
#include "game/ui/EndPanel.h"
#include "game/ui/GoldPanel.h"
#include "game/ui/LosePanel.h"
#include "game/ui/PropPanel.h"
#include "game/ui/SettingPanel.h"
#include "game/ui/SmallBehaviours.h"
#include "game/ui/TittlePanel.h"
#include "game/ui/WinPanel.h"

namespace tarnwick {

namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::ui::TextAnchor;
using scene::kGold;
using scene::kInk;
using scene::kParchment;
using scene::Label;
using scene::Picture;
using scene::PictureButton;
using scene::Place;

using scene::kInkSoft;
// Also colours the count in SuperGoldLine, so it appears on the defeat board as well as on the two
// winning ones.
constexpr Color kVictory{0.86f, 0.55f, 0.1f, 1};
constexpr Color kDefeat{0.7f, 0.16f, 0.14f, 1};

// Reuses a child another builder may already have made. "MovePanel" also holds the boss reward
// panel, and a second node of that name would split the two panels between different parents.
Node* FindOrCreate(Node& parent, const std::string& name) {
    if (Node* n = parent.FindChild(name)) return n;
    return scene::Fill(parent, name);
}

// Place measures from the parent's centre. Collapsing both anchors onto one point makes pos count
// from that point instead, and leaves size as the real size because the anchors span nothing.
Node* Anchored(Node& parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size) {
    Node* n = Place(parent, name, pos, size);
    auto& r = n->EnsureRect();
    r.anchorMin = r.anchorMax = anchor;
    return n;
}

// A counter of the top bar: its coin and the figure in "Text".
Node* Counter(Node& bar, const std::string& name, float x, const std::string& coin) {
    // Measured from the bar's top left corner. The counters are 230 wide and their callers set
    // them 250 apart (150 and 400), which leaves a gap of 20.
    Node* n = Anchored(bar, name, {0, 1}, {x, -72}, {230, 84});
    Picture(*n, "ui/counter_back");
    Picture(*Place(*n, "Icon", {-82, 0}, {70, 70}), coin);
    Label(*Place(*n, "Text", {28, 0}, {150, 70}), "0", 40, kGold, TextAnchor::MiddleLeft)->bold = true;
    return n;
}

// An existing "Top Panel" keeps its own rect and only gains the children. A new one stretches over
// the parent's full width, hangs from the top edge by its pivot and is 150 high.
void BuildTopBar(Node& game) {
    Node* bar = game.FindChild("Top Panel");
    if (!bar) {
        bar = game.CreateChild("Top Panel");
        auto& r = bar->EnsureRect();
        r.anchorMin = {0, 1};
        r.anchorMax = {1, 1};
        r.pivot = {0.5f, 1};
        r.sizeDelta = {0, 150};
    }
    Counter(*bar, "Gold", 150, "ui/coin_gold")->AddComponent<GoldPanel>();
    Counter(*bar, "SuperGold", 400, "ui/coin_super")->AddComponent<SuperGoldPanel>();

    // Anchored to the top right corner, so the negative x moves it inwards and it keeps to that
    // edge at any screen width.
    Node* pause = Anchored(*bar, "SettingButton", {1, 1}, {-84, -72}, {104, 104});
    Picture(*pause, "ui/button_pause", true);
    pause->AddComponent<engine::ui::Button>();
    pause->AddComponent<SettingButton>();

    // The level title hangs below the bar's middle and swells when a battle starts.
    Node* title = Anchored(*bar, "Tittle", {0.5f, 1}, {0, -250}, {900, 170});
    // The text is a child of its own, so that the swell can scale it without touching the "Tittle"
    // node that carries the behaviours.
    Node* text = Place(*title, "TMP", {0, 0}, {900, 170});
    auto* label = Label(*text, "", 64, kParchment);
    label->bold = true;
    label->lineSpacing = 1.05f;
    auto* feedback = title->AddComponent<engine::render::FeedbackPlayer>();
    engine::render::FeedbackPlayer::Step swell;
    swell.kind = engine::render::FeedbackPlayer::Step::Kind::ScalePunch;
    swell.amount = 0.18f;
    swell.seconds = 0.45f;
    swell.target = text;
    // The step is copied into the list or moved there in one go, so its fields have to be filled
    // in before this line.
    feedback->steps.push_back(swell);
    title->AddComponent<TittlePanel>();
}

// The three buttons of a pop-up's foot, at x.
void FootButton(Node& buttons, const std::string& name, float x, float y, const std::string& art,
                const std::string& caption) {
    PictureButton(buttons, name, {x, y}, {290, 104}, art, caption);
}

// The common board of the run's panels, 20 above the parent's centre. The title keeps 92 below the
// top edge whatever the height: a board 780 high puts it at 390 - 92 = 298. The board takes
// presses itself, so they do not fall through to what lies behind it.
Node* Frame(Node& game, const std::string& name, Vec2 size, const std::string& art, const std::string& title,
            Color titleColor) {
    Node* panel = Place(game, name, {0, 20}, size);
    Picture(*panel, art, true);
    Node* t = Place(*panel, "Title", {0, size.y / 2 - 92}, {700, 100});
    Label(*t, title, 66, titleColor)->bold = true;
    return panel;
}

// The caption is right-aligned and ends at 0, the count is left-aligned and starts at 35. A longer
// figure therefore grows to the right and leaves the caption where it is.
Node* SuperGoldLine(Node& panel, Vec2 pos) {
    Node* sg = Place(panel, "SuperGold", pos, {420, 90});
    Picture(*Place(*sg, "Icon", {-150, 0}, {80, 80}), "ui/coin_super");
    Label(*Place(*sg, "Caption", {-50, 0}, {100, 80}), "魂晶", 36, kInkSoft, TextAnchor::MiddleRight);
    Label(*Place(*sg, "Count", {135, 0}, {200, 80}), "+0", 48, kVictory, TextAnchor::MiddleLeft)->bold = true;
    return sg;
}

// The board for a won run. Its foot buttons are 290 wide and 340 apart, which leaves gaps of 50
// between them.
void BuildVictory(Node& game) {
    Node* panel = Frame(game, "WinGame", {1180, 780}, "ui/end_victory_panel", "胜利", kVictory);
    Label(*Place(*panel, "Level", {0, 170}, {1000, 70}), "", 44, kInk);
    SuperGoldLine(*panel, {0, 60});
    Node* unlock = Place(*panel, "UnlockNewLevel", {0, -60}, {620, 96});
    Picture(*unlock, "ui/end_unlock_banner");
    Label(*Place(*unlock, "Text", {0, 0}, {600, 90}), "解锁了新的难度！", 42, Color::White())->bold = true;
    // The banner starts hidden, and its text is a child, so showing or hiding this one node
    // handles both.
    unlock->SetActive(false);
    // The container fills the board, so the button positions below still count from the board's
    // centre.
    Node* buttons = scene::Fill(*panel, "Button");
    FootButton(*buttons, "Close", -340, -270, "ui/button_blue", "返回主页");
    FootButton(*buttons, "Orange", 0, -270, "ui/skill_button_orange", "战斗统计");
    FootButton(*buttons, "Green", 340, -270, "ui/skill_button_green", "再来一局");
    // Hidden before the behaviours are attached, so that they are added to a panel that is already
    // inactive.
    panel->SetActive(false);
    panel->AddComponent<Popup>();
    panel->AddComponent<EndPanel>();
}

// The same layout as the victory board, but 40 higher to make room for the revival button between
// the super gold line and the foot buttons.
void BuildDefeat(Node& game) {
    Node* panel = Frame(game, "LoseGame", {1180, 820}, "ui/end_defeat_panel", "失败", kDefeat);
    Label(*Place(*panel, "Level", {0, 190}, {1000, 70}), "", 44, kInk);
    SuperGoldLine(*panel, {0, 90});
    Node* buttons = scene::Fill(*panel, "Button");
    // The revival and its spent form share one place.
    engine::ui::Button* red =
        PictureButton(*buttons, "Red", {0, -40}, {460, 110}, "ui/button_red", "看广告复活");
    Picture(*Place(red->GetNode(), "Advert", {-180, 0}, {64, 64}), "ui/icon_advert");
    // Made after "Red" at the same position and size, so it would cover that button if both were
    // active. Whoever shows one has to hide the other.
    Node* gray = PictureButton(*buttons, "Gray", {0, -40}, {460, 110}, "ui/button_gray", "已复活")->node();
    // Disabled as well as hidden: once shown it is a notice, not something to press.
    gray->GetComponent<engine::ui::Button>()->SetInteractable(false);
    gray->SetActive(false);
    FootButton(*buttons, "Close", -340, -290, "ui/button_blue", "返回主页");
    FootButton(*buttons, "Orange", 0, -290, "ui/skill_button_orange", "战斗统计");
    FootButton(*buttons, "Green", 340, -290, "ui/skill_button_green", "重新开始");
    panel->SetActive(false);
    panel->AddComponent<Popup>();
    panel->AddComponent<LosePanel>();
}

// The board for a won battle, with a single way onwards. It borrows the victory board's picture
// but has its own size and reward row.
void BuildSettlement(Node& game) {
    Node* panel = Frame(game, "EndGame", {1000, 720}, "ui/end_victory_panel", "战斗胜利", kVictory);
    Node* rewards = Place(*panel, "Rewards", {0, 90}, {800, 200});
    Node* gold = Place(*rewards, "Gold", {-200, 0}, {360, 180});
    Picture(*Place(*gold, "Icon", {0, 30}, {100, 100}), "ui/coin_gold");
    Label(*Place(*gold, "Text", {0, -62}, {340, 60}), "金币+0", 40, kInk)->bold = true;
    Node* item = Place(*rewards, "Item", {200, 0}, {360, 180});
    Picture(*Place(*item, "Icon", {0, 30}, {110, 110}), "ui/skill_slot_empty");
    Label(*Place(*item, "Text", {0, -62}, {340, 60}), "", 40, kInk)->bold = true;
    // Gold has its place from the start, while the item half stays hidden with its empty slot
    // picture and empty text until there is something to show.
    item->SetActive(false);
    SuperGoldLine(*panel, {0, -80});
    Node* buttons = scene::Fill(*panel, "Button");
    // Sits just inside the top right corner: the board's edges are at 500 and 360, the button's at
    // 492 and 352.
    PictureButton(*buttons, "Close", {450, 310}, {84, 84}, "ui/skill_button_close");
    // Its press does nothing, so it is not offered.
    PictureButton(*buttons, "Orange", {-200, -250}, {290, 104}, "ui/skill_button_orange")
        ->GetNode()
        .SetActive(false);
    // Centred because "Orange" is hidden. If both were shown they would overlap, since "Orange"
    // reaches to -55 and this one starts at -145.
    FootButton(*buttons, "Green", 0, -250, "ui/skill_button_green", "继续");
    panel->SetActive(false);
    panel->AddComponent<Popup>();
    panel->AddComponent<WinPanel>();
}

// A row that is pressed as a whole. Its back takes the hits and the Toggle sits on the row, while
// the box and the tick are plain pictures that let presses through to it.
void SettingToggle(Node& panel, const std::string& name, float y, const std::string& caption) {
    Node* row = Place(panel, name, {-120, y}, {520, 90});
    Picture(*row, "ui/setting_toggle_back", true);
    Label(*Place(*row, "Label", {-60, 0}, {360, 80}), caption, 40, kInk, TextAnchor::MiddleLeft);
    Node* box = Place(*row, "Box", {200, 0}, {66, 66});
    Picture(*box, "ui/setting_toggle_box");
    Node* check = Place(*box, "Checkmark", {0, 0}, {60, 60});
    Picture(*check, "ui/setting_toggle_check");
    // The Toggle is handed the tick's node, not its picture, so the tick can be switched on and
    // off as a unit.
    row->AddComponent<engine::ui::Toggle>()->checkmark = check;
}

// The text size: a caption and one button per step, the chosen one lit by the panel.
void TextSizeRow(Node& panel, float y) {
    // The caption takes the left end and the options start at -60. With 200 between them they
    // stand at -60, 140 and 340, and the last ends at 430, inside the row's edge at 450.
    Node* row = Place(panel, "TextSize", {0, y}, {900, 84});
    Label(*Place(*row, "Label", {-330, 0}, {220, 76}), "文字大小", 40, kInk, TextAnchor::MiddleLeft);
    const char* captions[] = {"标准", "大", "特大"};
    for (int k = 0; k < 3; ++k) {
        auto* b = PictureButton(*row, "Option (" + std::to_string(k) + ")", {-60.f + k * 200.f, 0}, {180, 76},
                                "ui/locker_tab", captions[k]);
        // PictureButton writes captions at 42, too large for these narrow tabs. The "Text" child
        // exists only because the caption is not empty, so an empty entry in captions would break
        // this lookup.
        b->GetNode().FindChild("Text")->GetComponent<engine::ui::Text>()->fontSize = 36;
    }
}

// The rows run down the left and middle of the board, and the sound button stands to their right.
// Toggle rows are 90 high and 104 apart.
void BuildSettings(Node& game) {
    Node* panel = Frame(game, "SettingPanel", {1000, 800}, "ui/setting_panel", "设置", kInk);
    Label(*Place(*panel, "Level", {0, 200}, {900, 64}), "", 40, kInk);
    Label(*Place(*panel, "Profession", {0, 136}, {900, 60}), "职业：", 38, kInkSoft);
    SettingToggle(*panel, "Adaptation", 40, "屏幕适配");
    SettingToggle(*panel, "AutoSkill", -64, "自动释放技能");
    TextSizeRow(*panel, -170);
    // Halfway between the two toggle rows in height (40 and -64). They end at x 140 and this
    // starts at 225, so the two do not touch.
    Node* sound = Place(*panel, "Sound", {300, -12}, {150, 150});
    Picture(*sound, "ui/sound_on", true);
    sound->AddComponent<engine::ui::Button>();
    sound->AddComponent<Test_ChangeSound>();
    Label(*Place(*sound, "Caption", {0, -96}, {160, 44}), "声音", 32, kInkSoft);
    Node* buttons = scene::Fill(*panel, "Button");
    PictureButton(*buttons, "Close", {450, 350}, {84, 84}, "ui/skill_button_close");
    FootButton(*buttons, "Orange", -200, -280, "ui/skill_button_orange", "退出本局");
    FootButton(*buttons, "Green", 200, -280, "ui/skill_button_green", "继续游戏");
    // Along the bottom rim, below the buttons, out of the way of the rows above.
    Label(*Place(*panel, "Seed", {0, -350}, {600, 34}), "", 26, kInkSoft)->GetNode().AddComponent<RunSeedLabel>();
    panel->SetActive(false);
    panel->AddComponent<Popup>();
    panel->AddComponent<SettingPanel>();
}

// Frame would put the title at 470 - 92 = 378, and it is raised to 404 here. That leaves 24
// between the title's box and the top of the list at 330.
void BuildBattleData(Node& game) {
    Node* panel = Frame(game, "BattleDataPanel", {1140, 940}, "ui/stats_panel", "战斗统计", kGold);
    // Above the board's rule under the title.
    panel->FindChild("Title")->EnsureRect().anchoredPosition.y = 404;
    // The view is both the window and the mask: rows added to the list are clipped to this rect.
    // Its lower edge at -350 stays 10 above the export button.
    Node* view = Place(*panel, "List", {0, -10}, {1000, 680});
    Picture(*view, "ui/stats_list_back", true);
    view->AddComponent<engine::ui::RectMask>();
    auto* list = view->AddComponent<engine::ui::ScrollList>();
    list->spacing = 6;
    list->paddingStart = 10;
    list->paddingEnd = 10;
    PictureButton(*panel, "CloseButton", {520, 420}, {84, 84}, "ui/skill_button_close");
    // The balancing workbook of the battles so far.
    engine::ui::Button* exportButton =
        PictureButton(*panel, "ExportButton", {-390, -398}, {240, 76}, "ui/skill_button_orange");
    // The caption is made here and not by PictureButton, because it needs a smaller size and the
    // button's full width.
    Label(*Place(exportButton->GetNode(), "Text", {0, 0}, {240, 76}), "导出数据", 34, Color::White())->bold =
        true;
    // Empty until there is a result to report. It is left-aligned from -250, just right of the
    // export button's edge at -270.
    Label(*Place(*panel, "ExportResult", {130, -398}, {760, 60}), "", 30, kParchment, TextAnchor::MiddleLeft);
    panel->SetActive(false);
    // This panel gets no Popup, unlike the end and settings panels. Its behaviour is given the
    // list and the close button directly, and the name looked up below must match the one used
    // above, or the pointer is null.
    auto* data = panel->AddComponent<BattleDataPanel>();
    data->list = list;
    data->CloseButton = panel->FindChild("CloseButton");
}

// Pages lie side by side on the strip, one page width apart, so moving the strip by that width
// shows the next one. Indexes 0 and 1 get twelve short lines, later ones a single block of text.
void BuildStatsPage(Node& strip, const std::string& name, int index) {
    Node* page = Place(strip, name, {static_cast<float>(index) * PropPanel::kPageWidth, 0}, {960, 600});
    if (index >= 2) {
        Node* des = Place(*page, "Des", {0, 0}, {880, 580});
        Label(*des, "", 34, kParchment, TextAnchor::UpperLeft)->lineSpacing = 1.15f;
        return;
    }
    for (int i = 0; i < 12; ++i) {
        const float x = i < 6 ? -236.f : 236.f;
        const float y = 250.f - static_cast<float>(i % 6) * 98.f;
        Node* line = Place(*page, "Des (" + std::to_string(i) + ")", {x, y}, {452, 86});
        Picture(*line, "ui/stats_line");
        Label(*Place(*line, "Text (TMP)", {22, 0}, {396, 80}), "", 34, kParchment, TextAnchor::MiddleLeft);
    }
}

// The board stands still while the strip inside it carries the pages. Like the battle statistics,
// it gets no Popup.
void BuildStatsPanel(Node& game) {
    Node* move = FindOrCreate(game, "MovePanel");
    Node* panel = Place(*move, "PropPanel", {0, 30}, {1060, 860});
    Picture(*panel, "ui/stats_board", true);
    Label(*Place(*panel, "Title", {0, 370}, {600, 80}), "角色属性", 52, kGold)->bold = true;
    Node* back = Place(*panel, "Background", {0, -10}, {964, 620});
    // Clips the strip to one page. Without the mask the neighbouring pages would show beside the
    // board.
    back->AddComponent<engine::ui::RectMask>();
    Node* strip = Place(*back, "Prop", {0, 0}, {964, 620});
    // The first page has the same name as the board itself, so the two are told apart only by
    // their place in the tree.
    BuildStatsPage(*strip, "PropPanel", 0);
    BuildStatsPage(*strip, "PropPanel (1)", 1);
    BuildStatsPage(*strip, "PropPanel (2)", 2);
    BuildStatsPage(*strip, "PropPanel (3)", 3);
    Node* change = Place(*panel, "ChangeButton", {380, -370}, {240, 84});
    Picture(*change, "ui/stats_page_button", true);
    change->AddComponent<engine::ui::Button>();
    // The starting figure matches the four pages built above and has to change with their number.
    Label(*Place(*change, "Page", {-24, 0}, {150, 70}), "(1/4)", 36, Color::White())->bold = true;
    panel->SetActive(false);
    panel->AddComponent<PropPanel>();
}

}  // namespace

// Siblings are drawn in the order they are made, so this is also the starting stacking order. The
// statistics board comes after the end boards whose "Orange" button is captioned with its title,
// and so lies above them.
void BuildRunPanels(engine::Node& game) {
    BuildTopBar(game);
    BuildStatsPanel(game);
    BuildSettlement(game);
    BuildVictory(game);
    BuildDefeat(game);
    BuildBattleData(game);
    BuildSettings(game);
}

}  // namespace tarnwick
