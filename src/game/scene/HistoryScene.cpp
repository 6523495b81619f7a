/*
 * Builds the history board, its detail page and the home button that opens it. BuildHistory lays
 * out the frame and the list, gives HistoryPanel four functions that each create one kind of list
 * entry with mostly blank texts, and then adds the detail page. The board and its detail page both
 * start inactive. The buttons reach the panel through weak handles, so a click does nothing once
 * the panel is gone.
 */
#include "game/scene/HistoryScene.h"

#include <string>
#include <tuple>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "game/frame/Popup.h"
#include "game/home/HistoryPanel.h"
#include "game/scene/SceneKit.h"

namespace tarnwick {

namespace {

using engine::Node;
using engine::Vec2;
using engine::ui::TextAnchor;
using scene::Fill;
using scene::kGold;
using scene::kParchment;
using scene::Label;
using scene::Picture;
using scene::PictureButton;
using scene::Place;

// Positions are measured from the board's centre, so its edges lie at x -900 and 900 and y -500
// and 500; the titles and corner buttons are derived from these.
constexpr Vec2 kBoard{1800, 1000};
constexpr Vec2 kList{1640, 790};
constexpr engine::Color kSoft{0.86f, 0.8f, 0.7f, 1};

// One unwrapped line of text, created blank. A string too long for size stays on its line instead
// of growing down into the next row.
engine::ui::Text* Line(Node& parent, const std::string& name, Vec2 pos, Vec2 size, float type,
                       engine::Color color, TextAnchor align = TextAnchor::MiddleLeft) {
    auto* t = Label(*Place(parent, name, pos, size), "", type, color, align);
    t->wrap = false;
    return t;
}

Node* MakeHeader(Node& content) {
    Node* n = content.CreateChild("Header");
    n->EnsureRect();
    Picture(*Place(*n, "Band", {0, -4}, {900, 76}), "ui/history_header");
    Label(*Place(*n, "Text", {0, -2}, {800, 70}), "", 42, kGold)->bold = true;
    return n;
}

// Two modes a row, so the best of many modes still leaves room for the runs below.
Node* MakeBest(Node& content) {
    Node* n = content.CreateChild("Best");
    n->EnsureRect();
    for (const auto& [name, x] : {std::pair{"A", -410.f}, {"B", 410.f}}) {
        // Centres at -410 and 410 with a width of 800 leave 20 between the halves and keep both
        // inside the 1640 of kList.
        Node* half = Place(*n, name, {x, 0}, {800, 78});
        Picture(*half, "ui/history_best_row");
        Line(*half, "Mode", {-225, 0}, {320, 70}, 34, kGold)->bold = true;
        Line(*half, "Result", {-15, 0}, {90, 70}, 34, kParchment)->bold = true;
        Line(*half, "Progress", {140, 0}, {210, 70}, 32, kParchment);
        Line(*half, "Time", {322, 0}, {140, 70}, 32, kSoft);
    }
    return n;
}

Node* MakeDaily(Node& content) {
    Node* n = content.CreateChild("Daily");
    n->EnsureRect();
    for (int i = 0; i < HistoryPanel::kDailyDays; ++i) {
        // Fifteen columns centred on zero: day 0 gives -756, day 7 gives 0, day 14 gives 756, and
        // day 15 starts the second row at -756. There are just two rows, so a day 30 would land on
        // day 15.
        const float x = static_cast<float>(i % 15 - 7) * 108;
        const float y = i < 15 ? 58 : -58;
        Node* day = Place(*n, "Day (" + std::to_string(i) + ")", {x, y}, {100, 104});
        Picture(*Fill(*day, "Won"), "ui/history_day_won");
        Picture(*Fill(*day, "Played"), "ui/history_day_played");
        Picture(*Fill(*day, "None"), "ui/history_day_none");
        Label(*Place(*day, "Date", {0, 24}, {96, 40}), "", 26, kSoft);
        Label(*Place(*day, "Mark", {0, -20}, {96, 44}), "", 28, kParchment)->bold = true;
    }
    return n;
}

Node* MakeRun(Node& content) {
    Node* n = content.CreateChild("Run");
    n->EnsureRect();
    Picture(*Place(*n, "Back", {0, 0}, {1620, 112}), "ui/history_row", true);
    n->AddComponent<engine::ui::Button>();
    // Each column is given by its centre and width: Date spans -760 to -440 and Mode -430 to -230,
    // so widening one means moving its neighbours.
    Line(*n, "Date", {-600, 0}, {320, 70}, 34, kSoft);
    Line(*n, "Mode", {-330, 0}, {200, 70}, 38, kParchment)->bold = true;
    Line(*n, "Difficulty", {-150, 0}, {150, 70}, 36, kParchment);
    Line(*n, "Result", {10, 0}, {170, 70}, 40, kParchment)->bold = true;
    Line(*n, "Progress", {240, 0}, {270, 70}, 36, kParchment);
    Line(*n, "Time", {460, 0}, {150, 70}, 36, kSoft);
    Node* daily = Place(*n, "Daily", {630, 0}, {120, 56});
    Picture(*daily, "ui/history_daily_tag");
    Label(*Fill(*daily, "Text"), "每日", 30, kParchment)->bold = true;
    return n;
}

void BuildDetail(Node& panel, HistoryPanel& history) {
    Node* detail = Fill(panel, "Detail");
    Picture(*detail, "ui/history_detail", true);
    Label(*Place(*detail, "Title", {0, kBoard.y / 2 - 92}, {700, 100}), "战绩详情", 60, kGold)->bold = true;
    auto* back = PictureButton(*detail, "Back", {-kBoard.x / 2 + 150, kBoard.y / 2 - 92}, {170, 100},
                               "ui/history_back", "返回");
    // The listener outlives this call, so it holds a weak handle rather than the history
    // reference.
    engine::Weak<HistoryPanel> target(&history);
    back->onClick.AddListener([target] {
        if (HistoryPanel* h = target.Get()) h->CloseDetail();
    });

    auto* info = Label(*Place(*detail, "Info", {-500, 110}, {660, 460}), "", 38, kParchment, TextAnchor::UpperLeft);
    info->lineSpacing = 1.3f;

    Node* damage = Place(*detail, "Damage", {340, 95}, {900, 490});
    Label(*Place(*damage, "Caption", {0, 215}, {600, 60}), "伤害来源", 42, kGold)->bold = true;
    for (int i = 0; i < HistoryPanel::kDamageBars; ++i) {
        // Bars step down by 51 with a height of 48: bar 0 is centred at 145, bar 1 at 94. Eight
        // fit above the bottom of Damage at -245; a ninth, centred at -263, would hang out.
        Node* bar = Place(*damage, "Bar (" + std::to_string(i) + ")", {0, 145 - i * 51.f}, {900, 48});
        Line(*bar, "Name", {-330, 0}, {220, 48}, 32, kParchment, TextAnchor::MiddleRight);
        Node* track = Place(*bar, "Track", {40, 0}, {500, 36});
        Picture(*track, "ui/history_bar_track");
        auto* fill = Picture(*Fill(*track, "Fill"), "ui/history_bar_fill");
        // A horizontally filled picture can show a share of the track without changing the node's
        // size.
        fill->type = engine::ui::Image::Type::Filled;
        fill->fillMethod = engine::ui::Image::FillMethod::Horizontal;
        Line(*bar, "Amount", {385, 0}, {150, 48}, 30, kSoft);
    }
    Label(*Place(*damage, "None", {0, 40}, {800, 80}), "这一局没有造成伤害", 36, kSoft);

    // A long run holds many items: its lines wrap onto a second line rather than run off the board.
    // A full item bar is the longest: smaller type, three lines.
    for (const auto& [name, y, h, type] : {std::tuple{"Skills", -205.f, 90.f, 34.f}, {"Items", -320.f, 130.f, 28.f},
                                           {"Marks", -420.f, 50.f, 34.f}})
        Label(*Place(*detail, name, {0, y}, {1600, h}), "", type, kParchment, TextAnchor::UpperLeft)->lineSpacing = 1.2f;
    detail->SetActive(false);
}

}  // namespace

void BuildHistory(Node& home) {
    Node* panel = Place(home, "HistoryPanel", {0, 0}, kBoard);
    Picture(*panel, "ui/history_panel", true);
    Label(*Place(*panel, "Title", {0, kBoard.y / 2 - 92}, {700, 100}), "战绩", 62, kGold)->bold = true;
    auto* close = PictureButton(*Fill(*panel, "Button"), "Close", {kBoard.x / 2 - 90, kBoard.y / 2 - 90}, {96, 96},
                                "ui/skill_button_close");

    Node* list = Place(*panel, "List", {0, -60}, kList);
    // Drags over the gaps between rows scroll too.
    auto* catcher = list->AddComponent<engine::ui::Image>();
    // Zero alpha hides the picture while raycastTarget still lets it receive the pointer.
    catcher->color = {0, 0, 0, 0};
    catcher->raycastTarget = true;
    list->AddComponent<engine::ui::RectMask>();
    auto* scroll = list->AddComponent<engine::ui::ScrollList>();
    scroll->vertical = true;
    scroll->spacing = 8;
    scroll->paddingStart = 6;
    scroll->paddingEnd = 20;

    Node* empty = Place(*panel, "Empty", {0, -40}, {1300, 200});
    Label(*empty, "还没有战绩。开始一局冒险吧，每一局的结果都会记在这里！", 44, kParchment)->lineSpacing = 1.3f;

    auto* history = panel->AddComponent<HistoryPanel>();
    history->list = scroll;
    history->empty = empty;
    // These four are factories: each call adds a new child to the content node it is given and
    // returns it.
    history->makeHeader = MakeHeader;
    history->makeBest = MakeBest;
    history->makeDaily = MakeDaily;
    history->makeRun = MakeRun;
    // Needs history for its back button, so it runs after the component is added; the lookup of
    // Detail on the next line depends on it in turn.
    BuildDetail(*panel, *history);
    history->detail = panel->FindChild("Detail");
    panel->AddComponent<Popup>();
    // The button that opens the panel is a child of home, not of the panel, so it stays usable
    // while the panel is hidden.
    panel->SetActive(false);

    engine::Weak<HistoryPanel> target(history);
    close->onClick.AddListener([target] {
        if (HistoryPanel* h = target.Get()) h->Close();
    });
    // Beside the codex's corner, left of the locker and shop buttons.
    auto* open = PictureButton(home, "HistoryButton", {-820, -405}, {220, 104}, "ui/history_button", "战绩");
    // The caption is reached by its node name; without a child called Text the button simply keeps
    // its default style.
    if (Node* caption = open->GetNode().FindChild("Text"))
        if (auto* t = caption->GetComponent<engine::ui::Text>()) {
            t->color = kParchment;
            t->fontSize = 44;
        }
    open->onClick.AddListener([target] {
        if (HistoryPanel* h = target.Get()) h->Open();
    });
}

}  // namespace tarnwick
