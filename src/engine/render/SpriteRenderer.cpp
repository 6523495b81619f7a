#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderModule.h"
#include "engine/scene/Node.h"

namespace engine::render {

void SpriteRenderer::DrawWorld(WorldPainter& painter) {
    if (!sprite || color.a <= 0) return;
    const Vec2* s = size ? &*size : nullptr;
    painter.Sprite(sprite, material.get(), GetNode().WorldMatrix(), color, flipX, flipY, s);
}

}  // namespace engine::render
