#pragma once
#include <optional>

#include "engine/scene/Math.h"
#include "engine/scene/RectTransform.h"

namespace engine {
class Node;
}

namespace engine::ui {

class Canvas;

// Where a UI node lies: its rect in its own space (the pivot at the origin) and the transform from
// that space to canvas units (y up, origin at the canvas's bottom-left corner).
//
// A node's pivot sits at its anchors' reference point (anchorMin..anchorMax of the parent rect,
// at the node's pivot fraction) plus its anchored position plus its local position (an extra
// offset, normally zero); its rotation and scale apply around the pivot. A node without a rect
// transform fills its parent's rect.
struct UIGeometry {
    Affine toCanvas;
    Rect local;

    Vec2 ToCanvas(Vec2 p) const { return toCanvas.Apply(p); }
    bool Contains(Vec2 canvasPoint) const { return local.Contains(toCanvas.Inverse().Apply(canvasPoint)); }
    Vec2 CanvasCenter() const { return ToCanvas(local.Center()); }
    Rect CanvasBounds() const;  // axis-aligned bounds in canvas units
};

UIGeometry CanvasRootGeometry(const Canvas& canvas);
UIGeometry ChildGeometry(const UIGeometry& parent, const Node& child);
// Nothing when the node is not under a canvas.
std::optional<UIGeometry> GeometryOf(const Node& node);

}  // namespace engine::ui
