/*
 * Works out where a node's rect lies on its canvas. GeometryOf climbs to the nearest canvas, then
 * applies ChildGeometry from the top down, each step resolving anchors against the parent's rect.
 * A result pairs a rect around the node's own pivot with the transform to canvas space.
 */
#include "engine/ui/UIGeometry.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

// Takes all four corners, since after a rotation any of them may be the outermost; the result is
// the upright box around them.
Rect UIGeometry::CanvasBounds() const {
    const Vec2 c[4] = {ToCanvas({local.x, local.y}), ToCanvas({local.x + local.w, local.y}),
                       ToCanvas({local.x + local.w, local.y + local.h}),
                       ToCanvas({local.x, local.y + local.h})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

UIGeometry CanvasRootGeometry(const Canvas& canvas) {
    const Vec2 s = canvas.Size();
    return {Affine{}, Rect{0, 0, s.x, s.y}};
}

UIGeometry ChildGeometry(const UIGeometry& parent, const Node& child) {
    const Rect& p = parent.local;
    const RectTransform* rt = child.Rect();
    // A node without a RectTransform passes its parent's rect on to its children, moved by its own
    // matrix.
    if (!rt) return {parent.toCanvas * child.LocalMatrix(), p};
    const Vec2 aMin{p.x + rt->anchorMin.x * p.w, p.y + rt->anchorMin.y * p.h};
    const Vec2 aMax{p.x + rt->anchorMax.x * p.w, p.y + rt->anchorMax.y * p.h};
    // With a parent 200 wide, anchors at 0 and 1 and a sizeDelta of -20 give 180; equal anchors
    // give sizeDelta itself.
    const Vec2 size{aMax.x - aMin.x + rt->sizeDelta.x, aMax.y - aMin.y + rt->sizeDelta.y};
    const Vec2 pivotAt{
        aMin.x + (aMax.x - aMin.x) * rt->pivot.x + rt->anchoredPosition.x + child.LocalPosition().x,
        aMin.y + (aMax.y - aMin.y) * rt->pivot.y + rt->anchoredPosition.y + child.LocalPosition().y};
    UIGeometry g;
    g.toCanvas = parent.toCanvas * Affine::TRS(pivotAt, child.LocalRotation(), child.LocalScale());
    // The pivot is the local origin, so rotation and scale turn about it.
    g.local = {-rt->pivot.x * size.x, -rt->pivot.y * size.y, size.x, size.y};
    return g;
}

std::optional<UIGeometry> GeometryOf(const Node& node) {
    std::vector<const Node*> chain;
    const Canvas* canvas = nullptr;
    for (const Node* n = &node; n; n = n->Parent()) {
        if (auto* c = n->GetComponent<Canvas>()) {
            canvas = c;
            break;
        }
        chain.push_back(n);
    }
    if (!canvas) return std::nullopt;
    UIGeometry g = CanvasRootGeometry(*canvas);
    // The chain was gathered from the node upward, so it is walked backwards to have each parent
    // ready before its child.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) g = ChildGeometry(g, **it);
    return g;
}

}  // namespace engine::ui
