/*
 * Trades the skill in one bar slot for a lasting effect, in two steps joined by eating_. Choose
 * sets the flag, hides the window and, after a delay, sends WillEatSomeSkillEvent with the slot
 * number. The answer arrives as EatSomeSkillEvent, on which Eat stores the effect, removes the
 * skill and takes the gold. Whichever way the exchange ends, by an answer, by no answer or by
 * Exit, UpgradeEndEvent is followed by EventOverCommand.
 */
#include "game/ui/UpgradeWindow2.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "game/data/IDataModel.h"
#include "game/data/SkillData.h"
#include "game/frame/IColorTool.h"
#include "game/frame/ITimeSystem.h"
#include "game/frame/RunEvents.h"
#include "game/frame/SkillEvents.h"
#include "game/gear/IEquipmentFunctionSystem.h"
#include "game/player/IPlayerModel.h"
#include "game/run/EventOverCommand.h"
#include "game/ui/PanelWiring.h"

namespace tarnwick {

namespace {

constexpr float kAskDelay = 0.5f;

// Yields -1 for a slot beyond the list or the skill limit and for an entry without a "skillID", so
// callers test only for a negative id. With two entries in the list, slot 3 gives -1.
int SkillIn(const IPlayerModel& player, int slot) {
    if (slot < 0 || slot >= static_cast<int>(player.skillList.size()) || slot >= IPlayerModel::MaxSkills) return -1;
    const SkillEntry& e = player.skillList[static_cast<std::size_t>(slot)];
    auto it = e.find("skillID");
    return it == e.end() ? -1 : it->second;
}

}  // namespace

void UpgradeWindow2::Init() {
    if (inited_) return;
    inited_ = true;
    engine::Node& self = GetNode();
    for (int k = 0; k < kSlots; ++k) {
        buttons[k] = self.Find("Button/Button (" + std::to_string(k) + ")");
        if (!buttons[k]) engine::log::Error("second blessing window: no button " + std::to_string(k));
        panel::OnPress(self, "Button/Button (" + std::to_string(k) + ")", [this, k] { Choose(k); });
    }
    panel::OnPress(self, "Button/Exit", [this] { Exit(); });
    RegisterEvent<StartUpgrade2>([this](StartUpgrade2) { GetNode().SetActive(true); }).UnRegisterWhenDestroyed(self);
    // This event is heard at all times; Eat ignores it unless a choice is pending.
    RegisterEvent<EatSomeSkillEvent>([this](EatSomeSkillEvent e) { Eat(e.skillID); }).UnRegisterWhenDestroyed(self);
    if (self.ActiveInHierarchy()) Show();
}

void UpgradeWindow2::OnEnable() {
    if (inited_) Show();
}

// Each button names the skill of its slot; an empty slot's button is shown but cannot be pressed.
void UpgradeWindow2::Show() {
    auto* player = GetModel<IPlayerModel>();
    auto* data = GetModel<IDataModel>();
    auto* colorTool = GetSystem<IColorTool>();
    for (int k = 0; k < kSlots; ++k) {
        engine::Node* button = buttons[k].Get();
        if (!button) continue;
        const int id = player ? SkillIn(*player, k) : -1;
        // The row is null for an empty slot and also for a skill the table doesn't know, and both
        // are drawn as empty. A row that was found implies a player, which is why the level text
        // below uses player without a test.
        const SkillDataRow* row = id >= 0 && data && data->skillData() ? data->skillData()->Find(id) : nullptr;
        if (auto* b = button->GetComponent<engine::ui::Button>()) b->SetInteractable(row != nullptr);
        if (engine::Node* icon = button->FindChild("Image")) {
            icon->SetActive(row != nullptr);
            if (row && colorTool) colorTool->GetSprite(*icon, row->Icon);
        }
        for (const char* part : {"Action", "ActionBack"})
            if (engine::Node* n = button->FindChild(part)) n->SetActive(row != nullptr);
        if (button->FindChild("Des"))
            panel::SetText(*button, "Des",
                           row ? row->Name_Chinese + " Lv." + std::to_string(player->GetSkillLevel(id)) : "空");
    }
}

void UpgradeWindow2::Choose(int k) {
    auto* player = GetModel<IPlayerModel>();
    // While one choice is pending, another is refused, so a single visit cannot give up two
    // skills.
    if (eating_ || !player || SkillIn(*player, k) < 0) return;
    eating_ = true;
    SendEvent(ClearAllSkillCD{});
    GetNode().SetActive(false);
    // The window may be destroyed before the delay is over, so the task holds it weakly and then
    // does nothing.
    engine::Weak<UpgradeWindow2> self(this);
    auto ask = [self, k] {
        UpgradeWindow2* w = self.Get();
        if (!w || !w->eating_) return;
        // The answer has to come before SendEvent returns: Eat clears eating_, and a flag still
        // set afterwards counts as no answer.
        w->SendEvent(WillEatSomeSkillEvent{k});
        // The bar found nothing in the slot (it changed meanwhile): the statue is left as it is.
        if (w->eating_) {
            w->eating_ = false;
            w->SendEvent(UpgradeEndEvent{});
            w->SendCommand<EventOverCommand>();
        }
    };
    // Without a time system the question is put at once; otherwise eating_ would stay set and
    // block later choices.
    if (auto* time = GetSystem<ITimeSystem>())
        time->AddDelayTask(kAskDelay, ask);
    else
        ask();
}

void UpgradeWindow2::Eat(int skillID) {
    if (!eating_) return;
    // Cleared before anything else, so that the check in Choose's task sees the request as
    // answered and doesn't end the event a second time.
    eating_ = false;
    auto* player = GetModel<IPlayerModel>();
    if (!player) return;
    // A skill below level 4 is stored as level 4, and a higher one keeps its own: 2 becomes 4, 6
    // stays 6. The level is read before ForgetSkill removes the skill.
    const int level = std::max(kLeastLevel, player->GetSkillLevel(skillID));
    if (auto* functions = GetSystem<IEquipmentFunctionSystem>()) functions->EatSkillAndSaveFunc(skillID, level);
    player->ForgetSkill(skillID);
    SendEvent(UpdateSkillEvent{});
    // Paid after the fact and without a check: the gold may go below zero.
    player->Gold = player->Gold.Value() - kPrice;
    SendEvent(UpgradeEndEvent{});
    SendCommand<EventOverCommand>();
}

void UpgradeWindow2::Exit() {
    // After Choose the node is already hidden, so this returns, and the end event is left to Eat
    // or to the delayed task.
    if (!GetNode().ActiveSelf()) return;
    GetNode().SetActive(false);
    SendEvent(UpgradeEndEvent{});
    SendCommand<EventOverCommand>();
}

}  // namespace tarnwick
