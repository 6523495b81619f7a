/*
 * Registers a canvas with the UI module while it is enabled and reads size and scale from there;
 * with no engine, the reference size and a scale of 1 stand in.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Engine.h"
#include "engine/ui/UIModule.h"

namespace engine::ui {

Vec2 Canvas::Size() const {
    Engine* e = GetEngine();
    return e ? e->Module<UIModule>().CanvasSize() : UIModule::kReference;
}

float Canvas::Scale() const {
    Engine* e = GetEngine();
    return e ? e->Module<UIModule>().Scale() : 1.f;
}

void Canvas::OnEnable() {
    auto& m = GetEngine()->Module<UIModule>();
    serial_ = m.NextCanvasSerial();
    m.AddCanvas(this);
}

void Canvas::OnDisable() {
    if (Engine* e = GetEngine()) e->Module<UIModule>().RemoveCanvas(this);
}

}  // namespace engine::ui
