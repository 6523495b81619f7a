/*
 * Draws a sprite through the painter, either live from the node's current state or from a pose
 * captured by Hold. DrawWorld chooses by comparing unscaled engine time with holdEnd_, where 0
 * means no hold. HoldDrawing walks a node tree and starts the same hold on the active renderers in
 * it.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderModule.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace engine::render {

double SpriteRenderer::Now() const {
    const Engine* e = GetEngine();
    return e ? e->GetTime().unscaledTime : 0;
}

bool SpriteRenderer::Held() const {
    return holdEnd_ > 0 && Now() < holdEnd_;
}

void SpriteRenderer::Hold(float seconds) {
    // The negated test also turns away NaN. A hold of 0.1 s taken at 12.0 runs to 12.1, so another
    // asked for at 12.05 is dropped.
    if (!(seconds > 0) || !GetEngine() || Held()) return;
    held_ = {sprite, GetNode().WorldMatrix(), flipX, flipY, size};
    holdEnd_ = Now() + seconds;
}

void SpriteRenderer::DrawWorld(WorldPainter& painter) {
    if (color.a <= 0) return;
    if (Held()) {
        if (!held_.sprite) return;
        const Vec2* s = held_.size ? &*held_.size : nullptr;
        painter.Sprite(held_.sprite, material.get(), held_.world, color, held_.flipX, held_.flipY, s);
        return;
    }
    if (holdEnd_ > 0) {
        // Over: let go of the held picture.
        holdEnd_ = 0;
        held_ = {};
    }
    if (!sprite) return;
    const Vec2* s = size ? &*size : nullptr;
    painter.Sprite(sprite, material.get(), GetNode().WorldMatrix(), color, flipX, flipY, s);
}

void SpriteRenderer::OnDisable() {
    // A pooled fighter comes back drawn where it is, not where it was struck last time.
    holdEnd_ = 0;
    held_ = {};
    WorldDrawableComponent::OnDisable();
}

namespace {

void HoldUnder(Node& n, float seconds) {
    // An inactive node ends the walk here, since nothing below it can be active in the hierarchy.
    if (!n.ActiveInHierarchy()) return;
    for (auto* r : n.GetComponents<SpriteRenderer>())
        if (r->IsActiveAndEnabled()) r->Hold(seconds);
    for (auto& child : n.Children()) HoldUnder(*child, seconds);
}

}  // namespace

void HoldDrawing(Node& root, float seconds) {
    HoldUnder(root, seconds);
}

}  // namespace engine::render
