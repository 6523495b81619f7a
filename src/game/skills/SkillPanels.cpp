/*
 * Offers up to three skills or a stat bonus at a level step, replaces or forgets owned skills,
 * shows one skill's details, and slides a cheat entry panel in and out. SetSkill fills the offer
 * and resets the choice, after which either Choose or TakeBonus ends it through
 * ChooseSkillCommand. That command raises ChooseEndEvent, on which the choice panel hides itself
 * and reports LevelStepEnd. When the player cannot take a skill directly, WillChangeSomeSkillEvent
 * goes out instead, and ForgetSkillWindow::Confirm can finish the same step by overwriting a slot.
 * Its setPos and setSkillID must be filled in before Confirm runs.
 */
#include "game/skills/SkillPanels.h"

#include <algorithm>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Contract.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/combat/CombatMath.h"
#include "game/data/IDataModel.h"
#include "game/data/ImageData.h"
#include "game/data/ProfessionalData.h"
#include "game/data/SkillData.h"
#include "game/frame/GearEvents.h"
#include "game/frame/IColorTool.h"
#include "game/frame/Popup.h"
#include "game/frame/RunEvents.h"
#include "game/frame/SkillEvents.h"
#include "game/frame/UIEvents.h"
#include "game/player/IPlayerModel.h"
#include "game/player/IProfessionalSystem.h"
#include "game/run/IGameContinueSystem.h"
#include "game/run/ILevelSystem.h"
#include "game/skills/ISkillSystem.h"

namespace tarnwick {

namespace {

constexpr int kOffers = 3;
constexpr int kHighestOfferedTier = 5;

engine::ui::Text* TextAt(engine::Node& root, const char* path) {
    engine::Node* n = root.Find(path);
    return n ? n->GetComponent<engine::ui::Text>() : nullptr;
}
engine::ui::Button* ButtonAt(engine::Node& root, const char* path) {
    engine::Node* n = root.Find(path);
    return n ? n->GetComponent<engine::ui::Button>() : nullptr;
}

// Loads the image-table picture of imageID; done runs with it (or nothing) in a later frame.
void LoadIcon(engine::Engine* engine, const IDataModel* data, int imageID,
              std::function<void(std::shared_ptr<engine::render::Sprite>)> done) {
    const ImageDataRow* row = data && data->imageData() ? data->imageData()->GetValue(imageID) : nullptr;
    // Without an engine or a table row, done runs right here with nullptr, before LoadIcon
    // returns, so a callback must cope with an empty sprite and with running early.
    if (!engine || !row) {
        done(nullptr);
        return;
    }
    engine->Assets().Load<engine::render::Sprite>(row->Image, std::move(done));
}

}  // namespace

// Shared end of the step for a learned skill, a taken bonus and a replaced slot; the panel's
// ChooseEndEvent handler does the closing.
void ChooseSkillCommand::Execute() {
    SendEvent(ChooseEndEvent{});
}

void NotChangeSkillCommand::Execute() {
    SendEvent(FinishForgetSomeSkillEvent{});
}

// ---- ChooseSkillPanel ----

void ChooseSkillPanel::Init() {
    // SetSkill calls Init for every offer, so the guard keeps the event handlers and bonus buttons
    // from being registered again; a second ChooseEndEvent handler would send LevelStepEnd twice.
    if (init) return;
    init = true;
    player_ = GetModel<IPlayerModel>();
    data_ = GetModel<IDataModel>();
    skills_ = GetSystem<ISkillSystem>();
    runSave_ = GetSystem<IGameContinueSystem>();
    colorTool_ = GetSystem<IColorTool>();
    level_ = GetSystem<ILevelSystem>();
    profession_ = GetSystem<IProfessionalSystem>();
    engine::Node& self = GetNode();
    RegisterEvent<ChooseProfessionalEvent>([this](ChooseProfessionalEvent e) {
        // Rows with Professional 0 pass the filter in Candidates whatever profession is chosen,
        // next to the rows of that profession.
        professionals = {0, e.professional};
    }).UnRegisterWhenDestroyed(self);
    // Slot nodes are numbered from 1 while the array counts from 0. A missing node stays null,
    // which later code checks for.
    for (int i = 0; i < kOffers; ++i) chooseList[i] = self.Find("SkillPanel/Skill_" + std::to_string(i + 1));
    chooseArrow = self.Find("SkillPanel/Frame");
    des = self.FindChild("Description");
    CloseButton_HP = self.FindChild("Close_GetHP");
    CloseButton_MP = self.FindChild("Close_GetMP");
    RegisterEvent<ChooseEndEvent>([this](ChooseEndEvent) {
        GetNode().SetActive(false);
        // The id is still -1 when a bonus was taken, and LevelStepEnd then carries an empty text
        // instead of a skill name.
        const SkillDataRow* row = _willChooseSkillID >= 0 && data_ && data_->skillData()
                                      ? data_->skillData()->GetValue(_willChooseSkillID)
                                      : nullptr;
        SendEvent(LevelStepEnd{false, row ? "学习技能 " + row->Name_Chinese : std::string()});
    }).UnRegisterWhenDestroyed(self);
    if (auto* b = CloseButton_HP ? CloseButton_HP->GetComponent<engine::ui::Button>() : nullptr)
        b->onClick.AddListener([this] { TakeBonus(true); });
    if (auto* b = CloseButton_MP ? CloseButton_MP->GetComponent<engine::ui::Button>() : nullptr)
        b->onClick.AddListener([this] { TakeBonus(false); });
}

// Collects the skills of the unlocked tiers that match the profession filter. It returns an empty
// list when the skill system or table is missing.
std::vector<int> ChooseSkillPanel::Candidates() const {
    std::vector<int> out;
    if (!skills_ || !data_ || !data_->skillData()) return out;
    const int level = level_ ? level_->Level.Value() : 0;
    // One more tier opens every 8 levels, and the loop stops before a. Level 0 gives a = 2, so
    // tier 1 only; level 8 gives 3, so tiers 1 and 2; from level 32 on the cap holds it at tiers 1
    // to 5.
    const int a = static_cast<int>(static_cast<float>(level) * 0.125f + 2);
    for (int t = 1; t < std::min(a, kHighestOfferedTier + 1); ++t) {
        auto tier = skills_->skill_Ter.find(t);
        if (tier == skills_->skill_Ter.end()) continue;
        for (int id : tier->second) {
            const SkillDataRow* row = data_->skillData()->Find(id);
            if (row && std::find(professionals.begin(), professionals.end(), row->Professional) !=
                           professionals.end())
                out.push_back(id);
        }
    }
    return out;
}

// Accepts only a full offer of three ids that all still exist in the skill table. Tier and
// profession are not checked again.
bool ChooseSkillPanel::Usable(const std::vector<int>& offer) const {
    if (offer.size() != kOffers || !data_ || !data_->skillData()) return false;
    for (int id : offer)
        if (!data_->skillData()->Find(id)) return false;
    return true;
}

float ChooseSkillPanel::AnchoredX(int n) const {
    if (n < 0 || n >= kOffers || !chooseList[n] || !chooseList[n]->Rect()) return 0;
    return chooseList[n]->Rect()->anchoredPosition.x;
}

void ChooseSkillPanel::SetSkill(IntList given) {
    Init();
    skillID.clear();
    _willChooseSkillID = -1;
    const int level = level_ ? level_->Level.Value() : 0;
    // Integer division makes the bonus grow in steps of ten levels: levels 0 to 9 give 50, and
    // level 23 gives 2 * 50 + 50 = 150.
    passAward = level / 10 * 50 + 50;

    int award = 0;
    if (profession_ && data_ && data_->professionalData())
        if (const auto* row = data_->professionalData()->GetValue(profession_->Player_Professional.Value()))
            award = row->PassAward;
    // A PassAward of 1 always shows the HP button and 2 always the MP button. With 0, or without a
    // profession row, they alternate: odd levels show MP, even levels HP. Any other value shows
    // neither.
    const bool showMP = award == 2 || (award == 0 && level % 2 != 0);
    const bool showHP = award == 1 || (award == 0 && level % 2 == 0);
    for (auto [node, shown] : {std::pair{CloseButton_MP, showMP}, std::pair{CloseButton_HP, showHP}}) {
        if (!node) continue;
        node->SetActive(shown);
        if (auto* t = TextAt(*node, "GoldDes")) t->SetText("+" + std::to_string(passAward));
    }

    // A saved offer that no longer fits the table is drawn again rather than shown broken.
    if (given && Usable(*given)) {
        skillID = *given;
    } else {
        std::vector<int> pool = Candidates();
        // The table may hold fewer candidates than three for some filter: what exists is offered.
        while (skillID.size() < kOffers && !pool.empty()) {
            const int k = engine::Random::Instance().Range(0, static_cast<int>(pool.size()));
            skillID.push_back(pool[static_cast<std::size_t>(k)]);
            // Taking the drawn entry out of the pool keeps the next draw from picking it again.
            pool.erase(pool.begin() + k);
        }
        if (runSave_) {
            // Only a fresh draw is written to the run save; an accepted given offer is left as it
            // was.
            runSave_->willGet_InGame.skill_willGet = skillID;
            runSave_->SaveWillGet();
        }
    }

    // The first slot starts out selected, so a single click on it already learns that skill, while
    // the other slots need one click to select and a second to confirm.
    skillChoose = 0;
    canChoose = true;
    if (chooseArrow && chooseArrow->Rect()) chooseArrow->Rect()->anchoredPosition.x = AnchoredX(0);
    for (int i = 0; i < kOffers; ++i) {
        engine::Node* slot = chooseList[i];
        if (!slot) continue;
        const bool offered = i < static_cast<int>(skillID.size());
        slot->SetActive(offered);
        if (!offered) continue;
        // data_ and its table need no check here: without them Usable fails and Candidates returns
        // nothing, so no slot would be offered.
        const SkillDataRow* row = data_->skillData()->GetValue(skillID[static_cast<std::size_t>(i)]);
        if (!row) continue;
        // The sprite can arrive after the slot is gone, so the callback holds the image node
        // weakly.
        engine::Weak<engine::Node> image(slot->FindChild("Image"));
        LoadIcon(GetEngine(), data_, row->Icon, [image](std::shared_ptr<engine::render::Sprite> s) {
            if (engine::Node* n = image.Get())
                if (auto* img = n->GetComponent<engine::ui::Image>(); img && s) img->sprite = std::move(s);
        });
        // Tier colours start after index 200, so a tier 3 skill uses colour 203.
        const engine::Color tint = colorTool_ ? colorTool_->GetColor(row->Ter + 200) : engine::Color::White();
        for (const char* path : {"Board/Board", "Board/Frame"})
            if (engine::Node* n = slot->Find(path))
                if (auto* img = n->GetComponent<engine::ui::Image>()) img->color = tint;
        if (auto* frame = ButtonAt(*slot, "Board/Frame")) {
            // The slots are reused for each offer. With a leftover listener one click would call
            // Choose twice, and the second call would see the slot as already selected and learn
            // the skill at once.
            frame->onClick.RemoveAllListeners();
            frame->onClick.AddListener([this, i] { Choose(i); });
        }
    }
    if (chooseArrow) chooseArrow->SetActive(!skillID.empty());
    if (auto* t = des ? des->GetComponent<engine::ui::Text>() : nullptr)
        t->SetText(skillID.empty() ? std::string() : GetDes(skillID[0]));
}

// Builds the rich text for one offer: name, coloured cost with its resource, cooldown, then the
// description from the skill system. An unknown id gives an empty string.
std::string ChooseSkillPanel::GetDes(int id) const {
    const SkillDataRow* row = data_ && data_->skillData() ? data_->skillData()->GetValue(id) : nullptr;
    if (!row) return {};
    std::string cost = combat::Decimal(row->MPSpend);
    std::string word;
    // SpendSort picks both colour and resource word: 0 is mana in blue, 1 health in red, 2 gold in
    // yellow. Other values leave the cost uncoloured and without a word.
    switch (row->SpendSort) {
        case 0:
            cost = "<color=blue>" + cost + "</color>";
            word = "法力值";
            break;
        case 2:
            cost = "<color=yellow>" + cost + "</color>";
            word = "金币";
            break;
        case 1:
            cost = "<color=red>" + cost + "</color>";
            word = "生命值";
            break;
        default:
            break;
    }
    const std::string description = skills_ ? skills_->SkillDes(id, true) : std::string();
    return row->Name_Chinese + "<size=40> (消耗 " + cost + " 点" + word +
           ",冷却:" + combat::Decimal(row->CoolDown) + ")</size>:\n\u3000\u3000" + description;
}

// The first click on a slot selects it and shows its text; a click on the slot already selected
// tries to learn it. Once canChoose is false, clicks still move the selection but learn nothing.
void ChooseSkillPanel::Choose(int n) {
    if (n < 0 || n >= static_cast<int>(skillID.size())) return;
    const int id = skillID[static_cast<std::size_t>(n)];
    // Sent ahead of the learning attempt, so that FinishForgetSomeSkillEvent precedes a
    // WillChangeSomeSkillEvent from the same click rather than following it.
    SendCommand<NotChangeSkillCommand>();
    if (auto* t = des ? des->GetComponent<engine::ui::Text>() : nullptr) t->SetText(GetDes(id));
    if (n == skillChoose && canChoose && player_) {
        if (player_->GetSkill(id)) {
            // Set before the command goes out, because the ChooseEndEvent handler reads it to name
            // the learned skill.
            _willChooseSkillID = id;
            canChoose = false;
            SendCommand<ChooseSkillCommand>();
        } else {
            // The skill was not taken, so canChoose stays true and the panel stays open.
            SendEvent(WillChangeSomeSkillEvent{id, id});
        }
    }
    // Must come after the comparison above; set earlier, every first click would count as a
    // confirmation.
    skillChoose = n;
    if (chooseArrow && chooseArrow->Rect() && GetEngine()) {
        engine::RectTransform* rect = chooseArrow->Rect();
        const engine::Vec2 to{AnchoredX(n), rect->anchoredPosition.y};
        // The lambdas hold a raw pointer to the arrow's rect, hence the link between the tween and
        // the node that owns it.
        GetEngine()
            ->Tweens()
            .To([rect] { return rect->anchoredPosition; },
                [rect](engine::Vec2 p) { rect->anchoredPosition = p; }, to, 0.15f)
            .SetLink(*chooseArrow);
    }
}

// Adds the bonus to both the normal and the current value, and to the running total in the save.
// It shares canChoose with Choose, so one offer yields either a skill or a bonus, and a second
// click does nothing.
void ChooseSkillPanel::TakeBonus(bool hp) {
    if (!canChoose || !player_) return;
    canChoose = false;
    const float award = static_cast<float>(passAward);
    if (hp) {
        player_->HP_normal = player_->HP_normal.Value() + award;
        if (runSave_) runSave_->playerSave_InGame.PassAward_HP += award;
        player_->currentHP = player_->currentHP.Value() + award;
    } else {
        player_->mP = player_->mP.Value() + award;
        if (runSave_) runSave_->playerSave_InGame.PassAward_MP += award;
        player_->currentMP = player_->currentMP.Value() + award;
    }
    SendCommand<ChooseSkillCommand>();
    SendEvent(FinishForgetSomeSkillEvent{});
    SendEvent(DontChooseSkill{});
}

// ---- ForgetSkillWindow ----

void ForgetSkillWindow::Start() {
    Wire();
}

// Runs from Start or from Confirm, whichever comes first, so player_ is set even if Confirm is
// called before Start. The flag keeps the buttons from getting their listeners twice.
void ForgetSkillWindow::Wire() {
    if (wired_) return;
    wired_ = true;
    player_ = GetModel<IPlayerModel>();
    for (const char* path : {"Button/Close", "Button/Orange"})
        if (auto* b = ButtonAt(GetNode(), path)) b->onClick.AddListener([this] { CloseWindow(); });
    if (auto* b = ButtonAt(GetNode(), "Button/Green")) b->onClick.AddListener([this] { Confirm(); });
}

void ForgetSkillWindow::CloseWindow() {
    if (auto* popup = GetNode().GetComponent<Popup>())
        popup->Close(true);
    else
        GetNode().SetActive(false);
}

void ForgetSkillWindow::OnEnable() {
    // Each time the window is enabled it allows one more confirmation.
    confirmed_ = false;
}

void ForgetSkillWindow::Confirm() {
    Wire();
    if (!player_ || confirmed_) return;
    confirmed_ = true;
    if (eatSkill) {
        // The forget request is good for one use: it is cleared before the call, so a later
        // Confirm replaces a slot unless eatSkill is set again.
        eatSkill = false;
        player_->ForgetSkill(oldSkillID);
        return;
    }
    SkillList& list = player_->skillList;
    if (setPos < 0 || setPos >= static_cast<int>(list.size())) return;
    // The event carries the id of the outgoing skill, so it has to be sent before the slot is
    // overwritten below.
    SendEvent(FinishForgetSomeSkillEvent{list[static_cast<std::size_t>(setPos)]["skillID"]});
    // A whole new entry replaces the old one, so the new skill starts at level 1 and inherits
    // nothing from the skill it displaces.
    list[static_cast<std::size_t>(setPos)] = SkillEntry{{"skillID", setSkillID}, {"skillLevel", 1}};
    CloseWindow();
    SendCommand<ChooseSkillCommand>();
    // These follow the list change so that listeners reading the slot find the new skill in it.
    SendEvent(UpdateSkillEvent{});
    SendEvent(ChangePosSkill{setPos});
    SendEvent(ClearPosSkillCD{setPos});
}

// ---- SkillDesPanel ----

void SkillDesPanel::Init(int skillID) {
    if (!init) {
        init = true;
        player_ = GetModel<IPlayerModel>();
        data_ = GetModel<IDataModel>();
        skills_ = GetSystem<ISkillSystem>();
        for (const char* path : {"Button/Close", "Button/Orange", "Button/Green"})
            if (auto* b = ButtonAt(GetNode(), path))
                b->onClick.AddListener([this] { GetNode().SetActive(false); });
        // The auto-cast switch of this panel is not wired to anything.
        if (engine::Node* t = GetNode().FindChild("Toggle"))
            if (auto* toggle = t->GetComponent<engine::ui::Toggle>())
                toggle->onValueChanged.AddListener([](bool) {});
    }
    const SkillDataRow* row = data_ && data_->skillData() ? data_->skillData()->GetValue(skillID) : nullptr;
    if (!row) return;
    // Only the latest request may set the icon. If skill A is asked for as request 1 and B as
    // request 2, A's late sprite finds 1 != 2 and is dropped.
    const unsigned request = ++request_;
    engine::Weak<SkillDesPanel> self(this);
    LoadIcon(GetEngine(), data_, row->Icon, [self, request](std::shared_ptr<engine::render::Sprite> s) {
        SkillDesPanel* p = self.Get();
        if (!p || p->request_ != request) return;
        if (engine::Node* icon = p->GetNode().FindChild("ItemIcon"))
            if (auto* img = icon->GetComponent<engine::ui::Image>(); img && s) img->sprite = std::move(s);
        // The panel is activated here rather than at the end of Init, so it appears once the icon
        // load has answered, even if that brought no sprite.
        p->GetNode().SetActive(true);
    });
    const int level = player_ ? player_->GetSkillLevel(skillID) : 0;
    if (auto* t = TextAt(GetNode(), "Name"))
        t->SetText(row->Name_Chinese + " <size=50>Lv." + std::to_string(level) + "</size>");
    if (auto* t = TextAt(GetNode(), "ItemBackground/Des"))
        t->SetText(skills_ ? skills_->SkillDes(skillID, true) : "");
    // Cooldowns below 1000 are shown as a number of seconds; from 1000 up the text reads "持续"
    // (lasting) instead.
    const std::string cool = row->CoolDown < 1000 ? combat::Decimal(row->CoolDown) + "秒" : "持续";
    if (auto* t = TextAt(GetNode(), "Cost"))
        t->SetText("消耗：" + combat::Decimal(row->MPSpend) + "法力 \n冷却：" + cool);
}

// ---- Test_GetSkill ----

void Test_GetSkill::Start() {
    RegisterEvent<OpenCheat>([this](OpenCheat) {
        // Each OpenCheat event flips the panel between x = 500 when open and x = 0 when closed,
        // keeping its y.
        open = !open;
        engine::RectTransform* rect = GetNode().Rect();
        if (!rect || !GetEngine()) return;
        const engine::Vec2 to{open ? 500.f : 0.f, rect->anchoredPosition.y};
        GetEngine()
            ->Tweens()
            .To([rect] { return rect->anchoredPosition; },
                [rect](engine::Vec2 p) { rect->anchoredPosition = p; }, to, 0.5f)
            .SetLink(GetNode());
    }).UnRegisterWhenDestroyed(GetNode());
}

namespace {
// Succeeds only if the whole text is used up: "12" passes, while "12a" stops after two characters
// and fails. Empty or overflowing text makes stoi throw, which also counts as failure. out may
// have been written even on failure, so read it only after true.
bool ParseInt(const std::string& text, int& out) {
    try {
        std::size_t used = 0;
        out = std::stoi(text, &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}
}  // namespace

void Test_GetSkill::EnterSkill(const std::string& text) {
    int id = 0;
    // The result of GetSkill is ignored, so a refused skill leads to no replacement request here,
    // unlike in ChooseSkillPanel::Choose.
    if (auto* p = GetModel<IPlayerModel>(); p && ParseInt(text, id)) p->GetSkill(id);
}

void Test_GetSkill::EnterItem(const std::string& text) {
    int id = 0;
    if (auto* p = GetModel<IPlayerModel>(); p && ParseInt(text, id)) p->AddItem(id);
}

}  // namespace tarnwick
