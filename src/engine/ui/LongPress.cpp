/*
 * Times a held press in unscaled seconds, added up per frame, and fires when the total passes the
 * threshold.
 */
#include "engine/ui/LongPress.h"

#include "engine/scene/Engine.h"

namespace engine::ui {

void LongPress::OnPointerDown(const PointerEventData&) {
    holding_ = true;
    heldFor_ = 0;
}

void LongPress::OnPointerUp(const PointerEventData&) {
    holding_ = false;
}

void LongPress::Update(float) {
    if (!holding_) return;
    heldFor_ += GetEngine()->GetTime().unscaledDeltaTime;
    if (heldFor_ > threshold) {
        // Ends the count until the next pointer down.
        holding_ = false;
        onLongPress.Invoke();
    }
}

}  // namespace engine::ui
