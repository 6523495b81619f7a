#pragma once
#include "engine/scene/Math.h"

namespace engine::ui {

// One pointer: a mouse button and a finger are the same thing. Positions are in canvas units.
struct PointerEventData {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;  // since the previous event of this press
    bool dragging = false;
};

// Controls implement the handlers they need; a hit goes to the nearest node, from the hit node up
// to the canvas, whose enabled component implements the handler.
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};
// A press and release over the same control without dragging in between.
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};
// Moves of a press beyond the drag threshold; a drag cancels the click.
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& e) = 0;
    virtual void OnDrag(const PointerEventData& e) = 0;
    virtual void OnEndDrag(const PointerEventData& e) = 0;
};

}  // namespace engine::ui
