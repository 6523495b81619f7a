/*
 * Tells the autopilot what it can press: a reader for each in-run panel lists its buttons with a
 * label and a score, and NextHomeGesture gives the next step on the home screen. The readers take
 * prices and names from the texts on screen, and offers, gold and held skills from the game's
 * models. They may list buttons that are hidden, since the caller drops those before a strategy
 * picks. Higher scores are what the greedy strategy prefers; the random one ignores them.
 */
#include "game/autopilot/AutoPanels.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModule.h"
#include "game/data/IDataModel.h"
#include "game/data/ItemData.h"
#include "game/data/SkillData.h"
#include "game/frame/Tarnwick.h"
#include "game/player/IPlayerModel.h"
#include "game/run/IGameContinueSystem.h"
#include "game/run/IHardLevelSystem.h"
#include "game/run/IProcessSystem.h"
#include "game/skills/SkillPanels.h"

namespace tarnwick {

namespace {

constexpr int kNever = INT_MIN / 2;  // legal, but the greedy player never makes it

std::string Sub(const std::string& panel, const std::string& rest) { return panel + "/" + rest; }

// A missing node and a node without a Text both give an empty string. NumberIn turns that into -1,
// so a price that cannot be read is treated as one that cannot be paid.
std::string TextAt(engine::Engine& engine, const std::string& path) {
    engine::Node* n = engine.Find(path);
    auto* t = n ? n->GetComponent<engine::ui::Text>() : nullptr;
    return t ? t->GetText() : std::string();
}

// The first whole number in a label ("120$", "花费 300"); -1 without one.
int NumberIn(const std::string& s) {
    auto it = std::find_if(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (it == s.end()) return -1;
    long long v = 0;
    // The limit is tested before each digit is added, so the result peaks at 2147483639 and fits
    // an int. Longer numbers are cut short: ten nines read as 999999999. For "120$" v goes 1, 12,
    // 120 and stops at the sign.
    for (; it != s.end() && *it >= '0' && *it <= '9' && v < INT_MAX / 10; ++it) v = v * 10 + (*it - '0');
    return static_cast<int>(v);
}

// The model must be registered, as the pointer is dereferenced at once. Data and WillGet may
// return null instead, and their callers check for it.
IPlayerModel& Player() { return *Tarnwick::Interface().GetModel<IPlayerModel>(); }
const IDataModel* Data() { return Tarnwick::Interface().GetModel<IDataModel>(); }
const WillGet_inGame* WillGet() {
    auto* s = Tarnwick::Interface().GetSystem<IGameContinueSystem>();
    return s ? &s->willGet_InGame : nullptr;
}

// Without a data row the label falls back to the id, so the log still tells which skill was meant.
std::string SkillName(int id) {
    const IDataModel* d = Data();
    const SkillDataRow* row = d && d->skillData() ? d->skillData()->Find(id) : nullptr;
    return row ? row->Name_Chinese : "技能 " + std::to_string(id);
}

std::string ItemName(int id) {
    const IDataModel* d = Data();
    const ItemDataRow* row = d && d->itemData() ? d->itemData()->Find(id) : nullptr;
    return row ? row->Name_Chinese : "道具 " + std::to_string(id);
}

// Greedy: learn new skills while a slot is free, then raise the best one offered; with four held
// and none of them offered, the bonus instead of forgetting one.
void SkillOffer(const AutoPanelContext& c, std::vector<AutoPress>& out) {
    engine::Node* n = c.engine.Find(c.path);
    auto* panel = n ? n->GetComponent<ChooseSkillPanel>() : nullptr;
    if (!panel) return;
    IPlayerModel& player = Player();
    // With no free slot a new skill keeps kNever, while a skill already held can still be raised.
    const bool full = static_cast<int>(player.skillList.size()) >= IPlayerModel::MaxSkills;
    const IDataModel* d = Data();
    for (std::size_t i = 0; i < panel->skillID.size() && i < 3; ++i) {
        const int id = panel->skillID[i];
        const int level = player.GetSkillLevel(id);
        const SkillDataRow* row = d && d->skillData() ? d->skillData()->Find(id) : nullptr;
        const int tier = row ? row->Ter : 0;
        int score = kNever;
        std::string label;
        if (level > 0) {
            // A held skill at level 3 and tier 2 scores 100 + 30 + 2 = 132; a new one of tier 2
            // scores 202 while a slot is free. Level weighs ten times as much as tier, so the
            // skill raised furthest is usually raised again.
            score = 100 + level * 10 + tier;
            label = "升级 " + SkillName(id);
        } else {
            label = "学习 " + SkillName(id);
            if (!full) score = 200 + tier;
        }
        // The slot nodes are numbered from 1, the offered ids from 0.
        out.push_back({Sub(c.path, "SkillPanel/Skill_" + std::to_string(i + 1) + "/Board/Frame"), label, score});
    }
    // These two bonuses score below a held skill, which gets at least 110 at level 1 and tier 0.
    // They win only when the offers are out of reach, and then this one comes before the next.
    out.push_back({Sub(c.path, "Close_GetHP"), "生命上限", 50});
    out.push_back({Sub(c.path, "Close_GetMP"), "法力上限", 40});
    // A new skill with four held: the bar's forget buttons are up.
    for (int k = 1; k <= IPlayerModel::MaxSkills; ++k)
        out.push_back({"Canvas/Game/SkillWindow/Skill_" + std::to_string(k) + "/Close", "遗忘", kNever});
}

void ForgetWindow(const AutoPanelContext& c, std::vector<AutoPress>& out) {
    // The one press here with a label and a score above 0, so greedy confirms. Presses with an
    // empty label are made like others but are not noted among the step's choices.
    out.push_back({Sub(c.path, "Button/Green"), "确认遗忘", 10});
    out.push_back({Sub(c.path, "Button/Orange"), "", 0});
    out.push_back({Sub(c.path, "Button/Close"), "", 0});
}

void LosePanel(const AutoPanelContext& c, std::vector<AutoPress>& out) {
    // Once the revival is used this drops to kNever, and closing at 0 becomes the greedy choice,
    // which lets the run end.
    out.push_back({Sub(c.path, "Button/Red"), kReviveLabel, c.revived ? kNever : 10});
    out.push_back({Sub(c.path, "Button/Close"), "", 0});
}

void CloseOnly(const AutoPanelContext& c, std::vector<AutoPress>& out) {
    out.push_back({Sub(c.path, "Button/Close"), "", 0});
}

// Quality decides and novelty breaks ties: a new item of quality 3 scores 35, above a held one at
// 30 but below a held one of quality 4 at 40.
int ItemScore(int id) {
    const IDataModel* d = Data();
    const ItemDataRow* row = d && d->itemData() ? d->itemData()->Find(id) : nullptr;
    if (!row) return 0;
    const auto& held = Player().itemList;
    const bool new_ = std::find(held.begin(), held.end(), id) == held.end();
    return row->Quality * 10 + (new_ ? 5 : 0);
}

void BossAward(const AutoPanelContext& c, std::vector<AutoPress>& out) {
    const WillGet_inGame* w = WillGet();
    for (int i = 0; i < 3; ++i) {
        // A missing system or a list shorter than three gives id 0, so the slot is still offered
        // instead of being read out of range.
        const int id = w && i < static_cast<int>(w->item_willGet.size()) ? w->item_willGet[static_cast<std::size_t>(i)] : 0;
        out.push_back({Sub(c.path, "AwardPanel/Image (" + std::to_string(i) + ")"), ItemName(id), ItemScore(id)});
    }
    // Greedy takes from the three awards shown; the refreshes are listed so that the random
    // strategy can try them.
    out.push_back({Sub(c.path, "Refresh2"), "免费刷新", kNever});
    out.push_back({Sub(c.path, "Refresh"), "看广告刷新", kNever});
}

// The name comes from the card's own text, with the id as a fallback. Scores of 3, 2 and 1 make
// greedy take the first card that can be pressed.
void Cards(const AutoPanelContext& c, std::vector<AutoPress>& out) {
    const WillGet_inGame* w = WillGet();
    for (int i = 0; i < 3; ++i) {
        const int id = w && i < static_cast<int>(w->card_willGet.size()) ? w->card_willGet[static_cast<std::size_t>(i)] : 0;
        const std::string name = TextAt(c.engine, Sub(c.path, "GameObject/Card " + std::to_string(i + 1) +
                                                              "/Bottom/Background (Color)/Name"));
        // The profession card 3000 takes no press.
        out.push_back({Sub(c.path, "GameObject/Card " + std::to_string(i + 1) + "/Bottom/Background (Color)"),
                       name.empty() ? "卡牌 " + std::to_string(id) : name, id == 3000 ? kNever : 3 - i});
    }
    out.push_back({Sub(c.path, "Update"), "刷新卡牌", kNever});
}

// Blessings bought with spare gold, the cheapest first; then the exit.
void Blessings(const AutoPanelContext& c, std::vector<AutoPress>& out, bool refresh) {
    const int gold = Player().Gold.Value();
    for (int k = 0; k < 4; ++k) {
        const std::string button = Sub(c.path, "Button/Button (" + std::to_string(k) + ")");
        const int price = NumberIn(TextAt(c.engine, button + "/Gold"));
        const std::string des = TextAt(c.engine, button + "/Des");
        // Keeps the first line of the description. Without a line break find returns npos, and the
        // minimum then keeps the whole text.
        const std::string label = "祝福 " + des.substr(0, std::min<std::size_t>(des.size(), des.find('\n')));
        // Subtracting from a large number ranks low prices high: 120 scores 999880 and 300 scores
        // 999700, both far above the exit at 0. The gold and prices are read again for every pick,
        // so buying goes on until nothing is affordable.
        out.push_back({button, label, price >= 0 && price <= gold ? 1000000 - price : kNever});
    }
    if (refresh) out.push_back({Sub(c.path, "Refresh"), "刷新祝福", kNever});
    out.push_back({Sub(c.path, "Button/Exit"), "", 0});
}

// Every skill is listed at kNever, so greedy leaves by the exit and gives up none.
void GiveUpSkill(const AutoPanelContext& c, std::vector<AutoPress>& out) {
    for (int k = 0; k < 4; ++k)
        out.push_back({Sub(c.path, "Button/Button (" + std::to_string(k) + ")"), "舍弃技能 " + std::to_string(k + 1),
                       kNever});
    out.push_back({Sub(c.path, "Button/Exit"), "", 0});
}

// There is no exit press here: one of the omens is taken, the first by preference.
void Omens(const AutoPanelContext& c, std::vector<AutoPress>& out) {
    for (int i = 0; i < 3; ++i) {
        const std::string slot = Sub(c.path, "Image (" + std::to_string(i) + ")");
        const std::string name = TextAt(c.engine, slot + "/Info/Name");
        out.push_back({slot, name.empty() ? "恶兆" : "恶兆 " + name, 3 - i});
    }
}

void Rest(const AutoPanelContext& c, std::vector<AutoPress>& out) {
    for (int k = 0; k < 5; ++k) {
        const std::string choice = Sub(c.path, "ChooseRestPanel/Image (" + std::to_string(k) + ")");
        const std::string text = TextAt(c.engine, choice + "/Text");
        // Keeps the part before the colon as the label, or the whole text when there is none.
        out.push_back({choice, text.substr(0, std::min(text.size(), text.find(':'))), 5 - k});
    }
}

void Shop(const AutoPanelContext& c, std::vector<AutoPress>& out) {
    const int gold = Player().Gold.Value();
    for (int i = 0; i < 3; ++i) {
        const std::string slot = Sub(c.path, "ShopPanel/Panel (" + std::to_string(i) + ")");
        engine::Node* sold = c.engine.Find(slot + "/SoldOut");
        // A sold slot is left out altogether, so the random strategy cannot spend presses on it
        // either.
        if (sold && sold->ActiveInHierarchy()) continue;
        const int price = NumberIn(TextAt(c.engine, slot + "/Item/Price"));
        // An affordable price of 300 scores 700 and is bought before the close button at 0. A
        // price that is missing or above the gold held gets kNever.
        out.push_back({slot, "购买", price >= 0 && price <= gold ? 1000 - price : kNever});
    }
    // Two places where a close button may sit. The caller drops one that is not showing, and both
    // score 0, so the first that shows is used.
    out.push_back({Sub(c.path, "Close"), "", 0});
    out.push_back({Sub(c.path, "Button/Close"), "", 0});
}

// Equal scores go to the first in the list, so greedy presses green when it is shown and orange
// otherwise.
void Notice(const AutoPanelContext& c, std::vector<AutoPress>& out) {
    out.push_back({Sub(c.path, "Button/Green"), "", 0});
    out.push_back({Sub(c.path, "Button/Orange"), "", 0});
}

}  // namespace

const std::vector<std::pair<std::string, AutoPanelReader>>& AutoPanelReaders() {
    using namespace std::placeholders;
    // The order is the priority: the autopilot answers the first entry whose panel is showing, so
    // a panel that can lie over another has to stand before it. Built on the first call and kept,
    // so the returned reference stays valid.
    static const std::vector<std::pair<std::string, AutoPanelReader>> readers = {
        {"Canvas/Game/ForgetSkillWindow", ForgetWindow},
        {"Canvas/Game/ItemDesPanel", CloseOnly},
        {"Canvas/Game/TalkToPlayer", Notice},
        {"Canvas/Game/LoseGame", LosePanel},
        {"Canvas/Game/WinGame", CloseOnly},
        {"Canvas/Game/ChooseSkillPanel", SkillOffer},
        {"Canvas/Game/MovePanel/BossAwardPanel", BossAward},
        {"Canvas/Game/CardWindow", Cards},
        {"Canvas/Game/UpgradeWindow", [](const AutoPanelContext& c, auto& out) { Blessings(c, out, false); }},
        {"Canvas/Game/UpgradeWindow2", GiveUpSkill},
        {"Canvas/Game/UpgradeWindow3", [](const AutoPanelContext& c, auto& out) { Blessings(c, out, true); }},
        {"Canvas/Game/EnemyUpgradePanel", Omens},
        {"Canvas/Game/RestWindow", Rest},
        {"Canvas/Game/ShopWindow", Shop},
    };
    return readers;
}

// Gives one gesture per call and remembers nothing but the arguments: each call looks at the
// screen and the systems afresh, so a tap that had no effect is simply proposed again.
HomeGesture NextHomeGesture(engine::Engine& engine, int& gameType, int& difficulty, int& attempts, std::string& why) {
    auto& c = Tarnwick::Interface();
    auto* process = c.GetSystem<IProcessSystem>();
    auto* hard = c.GetSystem<IHardLevelSystem>();
    auto& ui = engine.Module<engine::ui::UIModule>();
    engine::Node* chooser = engine.Find("Canvas/Home/ChooseGamePanel");
    engine::Node* list = engine.Find("Canvas/Home/GameTypeList");
    const bool listOpen = list && list->ActiveInHierarchy();
    // Each wish gets a bounded number of gestures; a screen that does not answer is given up.
    if (++attempts > 120) {
        // Both wishes are dropped and the gesture is Done, so the caller goes on with whatever is
        // chosen at that moment.
        why = "the home screen did not take the choice";
        gameType = difficulty = -1;
        return {};
    }
    // Compares with the type the process system really holds, so the wish counts as met only after
    // the game has taken the tap on the card.
    if (gameType >= 0 && process && process->GameType != gameType && chooser) {
        if (!listOpen) return {HomeGesture::Kind::Tap, chooser, "模式列表"};
        auto* scroller = list->GetComponentInChildren<engine::ui::ScrollList>(true);
        // The game type is also the cell index in the list, so it has to lie below the cell count
        // before ViewOf is asked for it.
        if (!scroller || gameType >= scroller->CellCount()) {
            why = "game type " + std::to_string(gameType) + " is not on the list";
            // With the wish at -1 the next call skips this block; the tap returned here closes the
            // list that is still open.
            gameType = -1;
            return {HomeGesture::Kind::Tap, chooser, "关闭模式列表"};
        }
        engine::Node* view = scroller->ViewOf(gameType);
        engine::Node* card = view ? view->FindChild("Card") : nullptr;
        engine::Node* lock = card ? card->FindChild("LockPanel") : nullptr;
        if (lock && lock->ActiveInHierarchy()) {
            why = "game type " + std::to_string(gameType) + " is locked";
            gameType = -1;
            return {HomeGesture::Kind::Tap, chooser, "关闭模式列表"};
        }
        // A card scrolled out of the mask cannot be hit at its centre, so the list is dragged
        // instead and the next call tries again. A cell without a view ends in the drag as well.
        if (card && ui.Reachable(*card)) return {HomeGesture::Kind::Tap, card, "模式 " + std::to_string(gameType)};
        return {HomeGesture::Kind::Drag, &scroller->GetNode(), "翻动模式列表"};
    }
    // Reached once the type is settled. The list has to be closed before the arrows are tried.
    if (listOpen && chooser) return {HomeGesture::Kind::Tap, chooser, "关闭模式列表"};
    if (difficulty >= 0 && hard && hard->HardLevel() != difficulty) {
        engine::Node* arrow = engine.Find(hard->HardLevel() < difficulty ? "Canvas/Home/HardLevel/Right"
                                                                          : "Canvas/Home/HardLevel/Left");
        // One tap per call, with the direction worked out again each time. An arrow that is hidden
        // or covered means the level goes no further that way.
        if (arrow && ui.Reachable(*arrow)) return {HomeGesture::Kind::Tap, arrow, "强化"};
        why = "difficulty " + std::to_string(difficulty) + " cannot be chosen";
        difficulty = -1;
    }
    return {};
}

}  // namespace tarnwick
