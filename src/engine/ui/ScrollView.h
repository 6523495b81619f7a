#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {
class Node;
}

namespace engine::ui {

// Scrolling by dragging, with inertia, along one axis. The scroll position is 0 at the top (or
// left) end and grows as the content moves up (or left), up to the content's length less the
// viewport's (the node's own rect).
class ScrollBase : public Component, public IDragHandler {
  public:
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second

    float ScrollPosition() const { return pos_; }
    void SetScrollPosition(float p);
    float MaxScroll() const;
    float ViewportLength() const;
    bool Dragging() const { return dragging_; }

    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void Update(float dt) override;

  protected:
    virtual float ContentLength() const = 0;
    virtual void OnScrolled() = 0;
    virtual void SyncFromContent() {}
    float pos_ = 0;

  private:
    float velocity_ = 0;
    bool dragging_ = false;
};

// Scrolls a content node of fixed children: the child "Content" (or "Viewport/Content"), whose
// rect's size along the axis is the content length. The content is anchored at the top (or left).
class ScrollView : public ScrollBase {
  public:
    Node* content = nullptr;

    void ScrollToStart() { SetScrollPosition(0); }
    void Awake() override;

  protected:
    float ContentLength() const override;
    void OnScrolled() override;
    void SyncFromContent() override;
};

}  // namespace engine::ui
