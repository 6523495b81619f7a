/*
 * Lays out the home screen: backdrop, title, start buttons, top bar, difficulty board and game
 * type chooser. BuildHomeScreen calls one builder per area, in an order that also decides what
 * draws over what. The type list is built hidden and then handed to the chooser, whose controller
 * gets MakeCard to create the cards. The code mostly places nodes and attaches the components that
 * supply the behaviour; the start, continue and card buttons get their click listeners directly.
 */
#include "game/scene/HomeScene.h"

#include <array>
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "game/frame/GameStartButtom.h"
#include "game/home/ChooseGamePanel.h"
#include "game/home/DifficultyWidgets.h"
#include "game/home/GameTypeChooseCellView.h"
#include "game/home/GameTypeChooseController.h"
#include "game/scene/SceneKit.h"
#include "game/scene/SeedScene.h"
#include "game/ui/SmallBehaviours.h"

namespace tarnwick {

namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::ui::TextAnchor;
using scene::Fill;
using scene::kGold;
using scene::kParchment;
using scene::Label;
using scene::Picture;
using scene::Place;

// Index = game type number.
const std::array<std::string, 3> kCardBacks{"ui/home_card_normal", "ui/home_card_hard", "ui/home_card_omen"};
// Shared by the card, its lock cover, its selection frame and the width of the list view, so these
// change together.
constexpr Vec2 kCard{840, 500};

// Returns the node, not the Button component; callers that need a click handler fetch the
// component from it.
Node* Button(Node& parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& art,
             const std::string& caption, float captionSize) {
    Node* n = Place(parent, name, pos, size);
    Picture(*n, art, true);
    n->AddComponent<engine::ui::Button>();
    Label(*Place(*n, "Text", {0, 0}, size), caption, captionSize, kParchment)->bold = true;
    return n;
}

// One card of the game-type list, as the list's template makes it.
Node* MakeCard(Node& content) {
    Node* cell = content.CreateChild("GameTypeCell");
    cell->EnsureRect();
    Node* card = Place(*cell, "Card", {0, 0}, kCard);
    auto* back = Picture(*card, "ui/home_card_normal", true);
    card->AddComponent<engine::ui::Button>();
    auto* view = card->AddComponent<GameTypeChooseCellView>();
    // The view is given pointers to the parts that differ between game types; the normal back and
    // the blank texts are just starting values.
    view->backImage = back;

    Picture(*Place(*card, "NameBand", {-150, 170}, {520, 120}), "ui/home_card_band");
    view->gameTypeName = Label(*Place(*card, "GameTypeName", {-170, 172}, {440, 100}), "", 64, kParchment);
    view->gameTypeName->bold = true;
    Picture(*Place(*card, "DesBand", {-230, 10}, {300, 150}), "ui/home_card_band");
    view->des = Label(*Place(*card, "Des", {-230, 10}, {260, 150}), "", 40, kParchment, TextAnchor::MiddleLeft);
    view->des->lineSpacing = 1.2f;

    Node* complete = Place(*card, "FullComplete", {310, 160}, {150, 150});
    Picture(*complete, "ui/home_complete");
    Picture(*Place(*complete, "Band", {0, -92}, {200, 56}), "ui/home_card_band");
    Label(*Place(*complete, "Text", {0, -92}, {220, 50}), "全部通关", 32, kGold)->bold = true;
    view->FullComplete = complete;

    // Comes after the name, description and completion mark, so a locked card's cover draws over
    // them, and before the selection frame, which stays on top.
    Node* lock = Place(*card, "LockPanel", {0, 0}, kCard);
    Picture(*lock, "ui/home_card_lock");
    view->unlockDes = Label(*Place(*lock, "UnlockDes", {0, -150}, {700, 70}), "", 44, kParchment);
    view->unlockDes->bold = true;
    view->LockPanel = lock;

    // 16 larger than the card both ways, so the frame stands out by 8 on each side: 856 by 516.
    Node* selection = Place(*card, "Selection", {0, 0}, {kCard.x + 16, kCard.y + 16});
    Picture(*selection, "ui/home_card_selected");
    view->selectionPanel = selection;
    selection->SetActive(false);

    // The listener holds view as a raw pointer, so the weak handle is tested first; a click after
    // the card was destroyed does nothing.
    engine::Weak<engine::Component> alive(view);
    card->GetComponent<engine::ui::Button>()->onClick.AddListener([alive, view] {
        if (alive) view->OnSelected();
    });
    return cell;
}

void BuildStartButtons(Node& home) {
    Node* games = Fill(home, "Game");
    Node* normal = Fill(*games, "Game_Normal");
    Node* image = Fill(*normal, "Image");
    Node* start = Button(*image, "Button", {-380, -100}, {480, 140}, "ui/skill_button_green", "开始游戏", 56);
    engine::Weak<GameStartButtom> starter(start->AddComponent<GameStartButtom>());
    start->GetComponent<engine::ui::Button>()->onClick.AddListener([starter] {
        if (GameStartButtom* b = starter.Get()) b->GameStartNow();
    });
    Node* resume = Button(*image, "Button (1)", {-380, -250}, {480, 120}, "ui/skill_button_orange", "继续游戏", 48);
    resume->AddComponent<Test_ContinueButton>();
    // The same component type serves both buttons; the listener decides whether it starts a new
    // game or continues one.
    engine::Weak<GameStartButtom> continuer(resume->AddComponent<GameStartButtom>());
    resume->GetComponent<engine::ui::Button>()->onClick.AddListener([continuer] {
        if (GameStartButtom* b = continuer.Get()) b->GameContinue();
    });
    Button(*image, "Button (2)", {-530, -405}, {270, 104}, "ui/home_button", "装备", 44);
    Button(*image, "Button (3)", {-230, -405}, {270, 104}, "ui/home_button", "商店", 44);

    // The second game type's home card; the game-type list shows it.
    Node* dlc = Fill(*games, "Game_DLC");
    Button(*Fill(*dlc, "Image"), "Button (2)", {-530, -405}, {270, 104}, "ui/home_button", "装备", 44);
    // Hidden at first, since it fills the same area as Game_Normal and its button sits on the same
    // spot as that one's.
    dlc->SetActive(false);
}

void BuildTopPanel(Node& home) {
    Node* top = Place(home, "HomeTopPanel", {430, 478}, {780, 100});
    Picture(*top, "ui/home_topbar");
    top->AddComponent<HomeTopPanel>();
    Label(*Place(*top, "Hint", {-130, 0}, {460, 80}), "选择模式与强化，开始冒险", 34, kGold, TextAnchor::MiddleLeft);
    // Where the last run stood, once there has been one.
    Label(*Place(*top, "Level", {220, 0}, {300, 80}), "", 36, kParchment, TextAnchor::MiddleRight);
    top->FindChild("Level")->AddComponent<Test_Level>();

    // The sound switch, so a profile with sound off is silent from the home screen on.
    Node* sound = Place(home, "Sound", {885, 478}, {110, 110});
    Picture(*sound, "ui/sound_on", true);
    sound->AddComponent<engine::ui::Button>();
    sound->AddComponent<Test_ChangeSound>();
}

// The list of game types: hidden until the chooser's plate is pressed, over the start buttons so
// that a run cannot start while it is open.
Node* BuildGameTypeList(Node& home) {
    // Its top stays below y 300: the corner above the title belongs to the codex button.
    Node* list = Place(home, "GameTypeList", {-390, -110}, {960, 820});
    // Centred at y -110 with a height of 820, the board runs from 300 down to -520, and from x
    // -870 to 90, which covers all four buttons of Game_Normal.
    Picture(*list, "ui/home_list_board", true);
    Label(*Place(*list, "Title", {0, 350}, {600, 80}), "选择模式", 52, kGold)->bold = true;
    // At 870 wide, the view leaves 7 on each side of the 856 selection frame. Its top at 300 stays
    // clear of the title, whose box ends at 310.
    Node* view = Place(*list, "List", {0, -40}, {kCard.x + 30, 680});
    auto* img = view->AddComponent<engine::ui::Image>();
    img->color = {0, 0, 0, 0};
    // The transparent picture gives drags something to hit between the cards.
    img->raycastTarget = true;
    view->AddComponent<engine::ui::RectMask>();
    view->AddComponent<engine::ui::ScrollList>()->vertical = true;
    list->SetActive(false);
    return list;
}

// The chooser's plate shows the next run's game type and opens the list; it feeds the list, so
// the list is current (reloaded at start, on the way home, on a difficulty change) even while hidden.
void BuildChooser(Node& home, Node& focus) {
    Node* plate = Place(home, "ChooseGamePanel", {480, 190}, {800, 440});
    Picture(*plate, "ui/home_mode_plate", true);
    plate->AddComponent<engine::ui::Button>();
    plate->AddComponent<ChooseGamePanel>()->focus = &focus;
    auto* controller = plate->AddComponent<GameTypeChooseController>();
    // The list is already inactive at this point, hence the true: the search has to include
    // inactive nodes to find the scroller.
    controller->vScroller = focus.GetComponentInChildren<engine::ui::ScrollList>(true);
    // The list cards and the plate's title take the same array, so a game type number picks the
    // same picture in both; a new type needs its own entry in kCardBacks.
    controller->backs = kCardBacks;
    controller->verticalCard = MakeCard;
    controller->horizontalCard = MakeCard;
    Node* back = Place(*plate, "Back", {0, 20}, {740, 330});
    auto* title = Place(*plate, "GameTypeName", {-150, -160}, {400, 80});
    Label(*title, "", 52, kParchment)->bold = true;
    // GameTypeTitle sits on the title's node but is also given the picture on Back, which starts
    // without a sprite.
    auto* shown = title->AddComponent<GameTypeTitle>();
    shown->back = back->AddComponent<engine::ui::Image>();
    shown->backs = kCardBacks;
    Label(*Place(*plate, "Hint", {210, -160}, {320, 70}), "点击切换模式", 36, kGold);
}

void BuildDifficulty(Node& home) {
    Node* board = Place(home, "HardLevel", {480, -270}, {800, 320});
    Picture(*board, "ui/home_difficulty_board");
    Label(*Place(*board, "Title", {0, 112}, {400, 60}), "强化等级", 40, kGold)->bold = true;
    board->AddComponent<HardLevelButton>();
    Node* left = Place(*board, "Left", {-318, -22}, {110, 130});
    Picture(*left, "ui/home_arrow_left", true);
    left->AddComponent<engine::ui::Button>();
    Node* right = Place(*board, "Right", {318, -22}, {110, 130});
    Picture(*right, "ui/home_arrow_right", true);
    right->AddComponent<engine::ui::Button>();
    // Fits between the arrows: their inner edges are at -263 and 263, and the text reaches from
    // -255 to 255.
    Node* text = Place(*board, "HardLevelText", {0, -28}, {510, 190});
    auto* label = Label(*text, "", 32, kParchment);
    label->lineSpacing = 1.15f;
    text->AddComponent<HardLevelText>()->text = label;
}

}  // namespace

void BuildHomeScreen(engine::Node& home) {
    // Created first so that it lies behind all that follows.
    Picture(*Fill(home, "Backdrop"), "ui/home_backdrop", true);
    Picture(*Place(home, "Logo", {-370, 200}, {580, 200}), "ui/logo");
    auto* title = Label(*Place(home, "Title", {-370, 55}, {700, 110}), "塔恩维克", 92, kGold);
    title->bold = true;
    BuildStartButtons(home);
    BuildDailyButton(home);
    BuildTopPanel(home);
    BuildDifficulty(home);
    // Built after the start buttons so that it covers them when shown, and before BuildChooser,
    // which looks up the scroller inside it.
    Node* list = BuildGameTypeList(home);
    BuildChooser(home, *list);
    BuildSeedEntry(home);
}

}  // namespace tarnwick
