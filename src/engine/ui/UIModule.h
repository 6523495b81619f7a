#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/ReferenceScreen.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UIGeometry.h"

namespace engine::ui {

class Canvas;

// The screen the canvases are laid out on, and the pointer. Pointer actions are queued (by the
// window, by tests, by the autopilot) and delivered in the input phase of the next frame. Made,
// it adds the canvases' pass to the render module.
class UIModule : public EngineModule {
  public:
    static constexpr Vec2 kReference = render::kReferenceScreen;

    explicit UIModule(Engine& engine);

    void SetScreenSize(int w, int h);
    Vec2 ScreenSize() const { return screen_; }
    float Scale() const;      // screen pixels per canvas unit
    Vec2 CanvasSize() const;  // canvas units
    Vec2 ScreenToCanvas(Vec2 px) const;
    Vec2 CanvasToScreen(Vec2 c) const;

    enum class Phase : std::uint8_t { Down, Move, Up };
    void Pointer(Phase phase, Vec2 canvasPos);
    void ScreenPointer(Phase phase, Vec2 screenPx) { Pointer(phase, ScreenToCanvas(screenPx)); }
    void PointerDown(Vec2 p) { Pointer(Phase::Down, p); }
    void PointerMove(Vec2 p) { Pointer(Phase::Move, p); }
    void PointerUp(Vec2 p) { Pointer(Phase::Up, p); }

    // A tap on the centre of a node, as a player's finger would make it: queued only when the
    // node or one of its children is the top-most target there; returns whether it was queued.
    bool Tap(const Node& node);
    // Whether a tap on the node's centre would reach it (or one of its children) now.
    bool Reachable(const Node& node) const;
    bool TapPath(std::string_view path);

    // The node of the top-most pointer target at a point: the last drawn visible image or text
    // that takes hits; nothing hidden, masked away or under a group that lets the pointer through.
    Node* HitTest(Vec2 canvasPos) const;
    bool Pressed() const { return pressed_; }

    float dragThreshold = 10;  // canvas units
    // Every button's click, before its own listeners: one place to hear presses (a click sound).
    Listeners<Node&> onAnyClick;

    void OnInput() override;

    void AddCanvas(Canvas* c);
    void RemoveCanvas(Canvas* c);
    std::vector<Canvas*> CanvasesInDrawOrder() const;
    std::uint64_t NextCanvasSerial() { return ++canvasSerial_; }

  private:
    struct Queued {
        Phase phase;
        Vec2 pos;
    };
    template <class I>
    struct Target {
        Weak<Component> owner;
        I* handler = nullptr;
        I* Get() const { return owner ? handler : nullptr; }
    };
    template <class I>
    static Target<I> FindHandler(Node* hit);
    void Deliver(const Queued& q);

    Engine& engine_;
    Vec2 screen_{kReference};
    std::vector<Canvas*> canvases_;
    std::uint64_t canvasSerial_ = 0;
    std::vector<Queued> queue_;
    bool pressed_ = false;
    PointerEventData data_;
    Target<IPointerDownHandler> down_;
    Target<IPointerClickHandler> click_;
    Target<IDragHandler> drag_;
    Target<IPointerUpHandler> up_;
};

// Whether controls under this node may be used (no canvas group above says otherwise).
bool GroupsAllowInteraction(const Node& node);

}  // namespace engine::ui
