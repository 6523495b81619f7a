/*
 * Turns pointer events into a pressed state, a tint and listener calls. Taps and direct calls
 * share the checks in Click(), and each change of state ends in ApplyLook().
 */
#include "engine/ui/Button.h"

#include "engine/scene/Node.h"
#include "engine/ui/UIModule.h"

namespace engine::ui {

void Button::SetInteractable(bool v) {
    interactable_ = v;
    if (!v) pressed_ = false;
    ApplyLook();
}

bool Button::IsInteractable() const {
    return interactable_ && GroupsAllowInteraction(GetNode());
}

void Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    if (Engine* e = GetNode().GetEngine())
        if (auto* ui = e->FindModule<UIModule>()) ui->onAnyClick.Invoke(GetNode());
    onClick.Invoke();
}

void Button::OnDisable() {
    pressed_ = false;
    ApplyLook();
}

void Button::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyLook();
    onDown.Invoke();
}

void Button::OnPointerUp(const PointerEventData&) {
    // A release with no accepted press sends no onUp, nor does one after the button was disabled
    // in mid-press.
    if (!pressed_) return;
    pressed_ = false;
    ApplyLook();
    onUp.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) {
    Click();
}

void Button::ApplyLook() {
    Graphic* g = targetGraphic ? targetGraphic : GetNode().GetComponent<Graphic>();
    if (!g) return;
    // Only the button's own flag greys it; a canvas group above does not.
    g->stateTint = !interactable_ ? disabledColor : (pressed_ ? pressedColor : normalColor);
}

}  // namespace engine::ui
