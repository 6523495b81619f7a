/*
 * Steps the chosen difficulty with two arrows and writes the choice as a line of text. The arrows
 * change the level through IHardLevelSystem; the text keeps no copy of it and is rebuilt from the
 * systems and tables on each event it listens for. The two classes don't call each other.
 */
#include "game/home/DifficultyWidgets.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/GameTypeData.h"
#include "game/data/HardLevelData.h"
#include "game/data/IDataModel.h"
#include "game/frame/RunEvents.h"
#include "game/run/IHardLevelSystem.h"
#include "game/run/IProcessSystem.h"

namespace tarnwick {

// The comparison is with the raw stored level, so a correction alone counts as a step: stored 12
// with 5 unlocked gives 5 for +1 and 4 for -1, while stored 5 gives nothing for +1.
std::optional<int> HardLevelButton::Step(int stored, int unlocked, int delta) {
    const int top = std::max(0, unlocked);
    const int next = std::clamp(std::clamp(stored, 0, top) + delta, 0, top);
    if (next == stored) return std::nullopt;
    return next;
}

void HardLevelButton::Start() {
    hardLevelSystem_ = GetSystem<IHardLevelSystem>();
    engine::Weak<engine::Component> alive(this);
    auto wire = [&](const char* child, int delta) {
        engine::Node* n = GetNode().FindChild(child);
        auto* b = n ? n->GetComponent<engine::ui::Button>() : nullptr;
        if (!b) {
            engine::log::Error(std::string("difficulty arrows: no button \"") + child + "\"");
            return;
        }
        // The listener is held by the child's button, so the weak handle keeps a click from
        // reaching this component once it is gone.
        b->onClick.AddListener([alive, this, delta] {
            if (alive) Move(delta);
        });
    };
    wire("Left", -1);
    wire("Right", +1);
}

void HardLevelButton::Left() {
    Move(-1);
}

void HardLevelButton::Right() {
    Move(+1);
}

void HardLevelButton::Move(int delta) {
    if (!hardLevelSystem_) return;
    if (auto next = Step(hardLevelSystem_->HardLevel(), hardLevelSystem_->UnlockHardLevel(), delta))
        hardLevelSystem_->SetHardLevel(*next);
}

void HardLevelText::Start() {
    if (!text) text = GetNode().GetComponent<engine::ui::Text>();
    engine::Node& self = GetNode();
    RegisterEvent<DataAlready>([this](DataAlready) { ChangeText(); }).UnRegisterWhenDestroyed(self);
    RegisterEvent<ChangeBackground>([this](ChangeBackground) { ChangeText(); }).UnRegisterWhenDestroyed(self);
    RegisterEvent<ChangeLevel>([this](ChangeLevel) { ChangeText(); }).UnRegisterWhenDestroyed(self);
    // The tables may have been ready before this Start, so the text doesn't wait for an event in
    // that case.
    auto* data = GetModel<IDataModel>();
    if (data && data->Loaded()) ChangeText();
}

void HardLevelText::ChangeText() {
    if (!text) return;
    auto* hard = GetSystem<IHardLevelSystem>();
    auto* process = GetSystem<IProcessSystem>();
    auto* data = GetModel<IDataModel>();
    const int level = hard ? hard->HardLevel() : 0;
    std::string des;
    // The types share one description table, each beginning at its FirstHardLevel: level 3 of a
    // type that begins at 20 is row 23.
    const GameTypeDataRow* type =
        data && data->gameTypeData() && process ? data->gameTypeData()->GetValue(process->GameType) : nullptr;
    // Without its game type's row the offset is unknown: better no description than another type's.
    if (type && data->hardLevelData())
        if (const HardLevelDataRow* row = data->hardLevelData()->GetValue(level + type->FirstHardLevel))
            des = row->Des;
    text->SetText("强化" + std::to_string(level) + ":" + des);
}

}  // namespace tarnwick
