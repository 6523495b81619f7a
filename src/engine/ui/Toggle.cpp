/*
 * Keeps the value and the checkmark in step: an allowed tap goes through SetIsOn, which updates
 * both before telling listeners, so they see the new state.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Node.h"
#include "engine/ui/UIModule.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on) {
    if (on == on_) return;
    on_ = on;
    ShowState();
    onValueChanged.Invoke(on_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    on_ = on;
    ShowState();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!interactable || !GroupsAllowInteraction(GetNode())) return;
    SetIsOn(!on_);
}

void Toggle::ShowState() {
    if (checkmark) checkmark->SetActive(on_);
}

}  // namespace engine::ui
