/*
 * Runs a rest stop: each press of a choice spends one rest point and casts that choice's skill on
 * the fighter. Init wires the buttons and listeners once, and OnEnable copies the player's points
 * into restPt, which is then counted down here without being written back. Choose refreshes the
 * texts after each spend and, at zero, hides the window and sends EventOverCommand. Gear changes
 * and the end of a rest rerun ShowChoices.
 */
#include "game/ui/RestWindow.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/combat/Player.h"
#include "game/data/HardLevelData.h"
#include "game/data/IDataModel.h"
#include "game/data/RestData.h"
#include "game/frame/RunEvents.h"
#include "game/gear/IEquipmentFunctionSystem.h"
#include "game/player/IPlayerModel.h"
#include "game/run/EventOverCommand.h"
#include "game/run/IHardLevelSystem.h"
#include "game/skills/ISkillSystem.h"
#include "game/ui/PanelText.h"

namespace tarnwick {

namespace {

// Rest choices are cast as the first skill level with plain attack and spell power.
constexpr int kCastLevel = 1;
constexpr float kCastAttack = 100;
constexpr float kCastPower = 100;

}  // namespace

void RestWindow::Init() {
    if (init_) return;
    init_ = true;
    player_ = GetModel<IPlayerModel>();
    data_ = GetModel<IDataModel>();
    skills_ = GetSystem<ISkillSystem>();
    hardLevel_ = GetSystem<IHardLevelSystem>();
    gear_ = GetSystem<IEquipmentFunctionSystem>();
    engine::Node& self = GetNode();
    restPtPanel = self.Find("RestPt/Num");
    for (int k = 0; k < kChoices; ++k) {
        engine::Node* n = self.Find("ChooseRestPanel/Image (" + std::to_string(k) + ")");
        restButton[k] = n;
        auto* button = n ? n->GetComponent<engine::ui::Button>() : nullptr;
        // A missing button is logged and skipped, so the other choices still work; later methods
        // test restButton[k] for null.
        if (!button) {
            engine::log::Error("rest window: no choice button " + std::to_string(k));
            continue;
        }
        button->onClick.AddListener([this, k] { Choose(k); });
    }
    RegisterEvent<DataAlready>([this](DataAlready) { UpdateTexts(); }).UnRegisterWhenDestroyed(self);
    RegisterEvent<RestOverEvent>([this](RestOverEvent) {
        snakeTaken_ = false;
        ShowChoices();
    }).UnRegisterWhenDestroyed(self);
    // These listeners last until the node is destroyed, so a gear change while the window is
    // closed is not missed.
    if (gear_) {
        gear_->canSummonSnake.Register([this](bool) { ShowChoices(); }).UnRegisterWhenDestroyed(self);
        gear_->restAddATK.Register([this](bool) { ShowChoices(); }).UnRegisterWhenDestroyed(self);
    }
    ShowChoices();
}

void RestWindow::OnEnable() {
    if (!init_) return;
    restPt = player_ ? player_->RestPoint.Value() : 0;
    // Every opening is a new stop; a stop left by ending the run never saw its RestOverEvent.
    snakeTaken_ = false;
    ShowChoices();
    UpdateTexts();
}

void RestWindow::ShowChoices() {
    // Once snakeTaken_ is set, putting the gear on again cannot bring the snake back within the
    // same stop.
    const bool snake = gear_ && gear_->canSummonSnake.Value() && !snakeTaken_;
    const bool weapon = gear_ && gear_->restAddATK.Value();
    if (engine::Node* n = restButton[kSnakeChoice].Get()) n->SetActive(snake);
    if (engine::Node* n = restButton[kWeaponChoice].Get()) n->SetActive(weapon);
}

void RestWindow::UpdateTexts() {
    if (auto* t = restPtPanel ? restPtPanel->GetComponent<engine::ui::Text>() : nullptr)
        t->SetText(std::to_string(restPt));
    const RestData* rows = data_ ? data_->restData() : nullptr;
    if (!rows) return;
    // Without a row for the current difficulty the rate stays at 100 percent and the table values
    // show unchanged.
    float rate = 100;
    if (const HardLevelData* levels = data_->hardLevelData(); levels && hardLevel_)
        if (const HardLevelDataRow* row = levels->Find(hardLevel_->HardLevel())) rate = static_cast<float>(row->Firebone_rate);
    for (int k = 0; k < kChoices; ++k) {
        engine::Node* n = restButton[k].Get();
        engine::Node* text = n ? n->FindChild("Text") : nullptr;
        auto* label = text ? text->GetComponent<engine::ui::Text>() : nullptr;
        // Row ids start at 1, so choice 0 shows row 1 and the snake, choice 3, shows row 4.
        const RestDataRow* row = rows->Find(k + 1);
        if (!label || !row) continue;
        // The rate is a percentage: a value of 30 at a rate of 50 shows as 30 * 50 / 100 = 15.
        label->SetText(paneltext::FillFirst(row->Name + ":" + row->Description_Chinese,
                                            paneltext::Number(row->value * rate / 100)));
    }
}

void RestWindow::Choose(int k) {
    if (k < 0 || k >= kChoices) return;
    engine::Node* button = restButton[k].Get();
    // A press that reaches a closed window or a hidden choice would spend a point it cannot
    // offer, or close the stop a second time and skip the next step.
    if (!GetNode().ActiveInHierarchy() || !button || !button->ActiveSelf()) return;
    const RestData* rows = data_ ? data_->restData() : nullptr;
    const RestDataRow* row = rows ? rows->GetValue(k + 1) : nullptr;
    Player* fighter = player_ ? player_->Player.Get() : nullptr;
    if (row && fighter && skills_)
        skills_->UseSkill(row->skill, kCastLevel, kCastAttack, kCastPower, fighter->GetNode().LocalPosition(),
                          fighter);
    if (k == kSnakeChoice) {
        snakeTaken_ = true;
        button->SetActive(false);
    }
    // The point is spent even when nothing could be cast, so a missing row or fighter cannot keep
    // the stop open.
    restPt -= 1;
    UpdateTexts();
    if (restPt <= 0) {
        // Hidden before the command goes out, so the check at the top turns away a press that
        // arrives during or after it.
        GetNode().SetActive(false);
        SendCommand<EventOverCommand>();
    }
}

}  // namespace tarnwick
