/*
 * Moves panels by tweening their anchored y position and holds the weak reference to the shared
 * background. An opening panel ends at y 0 and a closing one leaves for an offset. A panel that is
 * not attached to an engine is left alone by the sliding methods.
 */
#include "game/frame/UISystem.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"
#include "game/frame/ITimeSystem.h"

namespace tarnwick {

void UISystem::OnInit() {
    timeSystem_ = GetSystem<ITimeSystem>();
}

void UISystem::Setbackground(engine::Node* node) {
    background_ = engine::Weak<engine::Node>(node);
}

void UISystem::PanelUpDown(engine::Node& panel, bool open) {
    engine::Engine* engine = panel.GetEngine();
    if (!engine) return;
    if (!open) {
        engine->Tweens().AnchorPosY(panel, 2000, 0.5f).SetEase(engine::Ease::InBack).SetUpdate(true);
        return;
    }
    // The slide starts half a second later, and the panel may be destroyed by then. The weak
    // reference lets the callback find that out instead of using a dangling reference.
    engine::Weak<engine::Node> target(&panel);
    auto slideIn = [target] {
        engine::Node* p = target.Get();
        // The engine is fetched anew from the panel, since it may have left the scene during the
        // wait.
        if (!p || !p->GetEngine()) return;
        p->GetEngine()->Tweens().AnchorPosY(*p, 0, 0.8f).SetEase(engine::Ease::OutBack).SetUpdate(true);
    };
    if (timeSystem_)
        timeSystem_->AddDelayTask(0.5f, slideIn);
    else
        engine->Tweens().DelayedCall(0.5f, slideIn);
}

void UISystem::TopPanelInOut(engine::Node& panel, bool open, float hiddenPosition) {
    engine::Engine* engine = panel.GetEngine();
    if (!engine) return;
    engine->Tweens().AnchorPosY(panel, open ? 0.f : hiddenPosition, 0.5f).SetUpdate(true);
}

void UISystem::PanelOpenClose(engine::Node& panel, bool open) {
    // Closing does nothing here; the caller has to hide the panel itself.
    if (!open) return;
    // Switching off first makes a panel that is already active become active again, so its
    // activation hooks run on every opening.
    panel.SetActive(false);
    panel.SetActive(true);
}

}  // namespace tarnwick
