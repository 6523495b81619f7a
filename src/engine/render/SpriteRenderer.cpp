#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderModule.h"
#include "engine/scene/Node.h"

namespace engine::render {

float SpriteRenderer::SortDepth() const {
    return GetNode().Depth();
}

void SpriteRenderer::DrawWorld(WorldPainter& painter) {
    if (!sprite || color.a <= 0) return;
    const Vec2* s = size ? &*size : nullptr;
    painter.Sprite(sprite, material.get(), GetNode().WorldMatrix(), color, flipX, flipY, s);
}

void SpriteRenderer::OnEnable() {
    GetEngine()->Module<RenderModule>().Add(this);
}

void SpriteRenderer::OnDisable() {
    if (Engine* e = GetEngine()) e->Module<RenderModule>().Remove(this);
}

}  // namespace engine::render
