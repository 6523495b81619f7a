/*
 * Hands the camera to RenderModule when enabled and withdraws it when disabled, if the engine is
 * still there.
 */
#include "engine/render/Camera2D.h"

#include "engine/render/RenderModule.h"

namespace engine::render {

void Camera2D::OnEnable() {
    GetEngine()->Module<RenderModule>().SetCamera(this);
}

void Camera2D::OnDisable() {
    if (Engine* e = GetEngine()) e->Module<RenderModule>().ClearCamera(this);
}

}  // namespace engine::render
