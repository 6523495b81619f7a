#pragma once
#include "kit/Architecture.h"

namespace engine {
class Node;
}

namespace tarnwick {

// Panel motion, and the bookkeeping of the one dimmed background shared by open pop-ups.
class IUISystem : public kit::ISystem {
  public:
    // The shared pop-up background exists.
    virtual bool IsBackGroundOpen() const = 0;
    virtual void SetIsBackGroundOpen(bool open) = 0;
    // The shared background node while it exists (nothing once it is gone or fading out).
    virtual engine::Node* background() const = 0;
    virtual void Setbackground(engine::Node* node) = 0;
    // Pop-ups opened through Popup::Open and not yet closed.
    virtual int backgroundWindowCount() const = 0;
    virtual void SetbackgroundWindowCount(int count) = 0;

    // Closed: slides the panel's vertical anchor position to 2000 (0.5 s, back-in). Open: after a
    // 0.5 s delayed task, slides it to 0 (0.8 s, back-out).
    virtual void PanelUpDown(engine::Node& panel, bool open) = 0;
    // Slides the vertical anchor position to 0 (open) or hiddenPosition (0.5 s).
    virtual void TopPanelInOut(engine::Node& panel, bool open, float hiddenPosition) = 0;
    // Open: the panel is deactivated and activated again, so it runs its opening anew.
    virtual void PanelOpenClose(engine::Node& panel, bool open) = 0;
};

}  // namespace tarnwick
