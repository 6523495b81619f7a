/*
 * Turns queued pointer actions into calls on the handlers of UI nodes, and converts between screen
 * pixels and canvas units. Pointer only stores an action; OnInput later hands the stored ones to
 * Deliver, which hit-tests on a press and keeps the handlers it finds for the moves and the
 * release that follow. HitTest walks the canvases in the order CanvasesInDrawOrder gives, so the
 * last match is the top-most. Tap takes the same route through the queue, after checking with
 * Reachable that the press would land.
 */
#include "engine/ui/UIModule.h"

#include <algorithm>

#include "engine/render/RenderModule.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPass.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

namespace {

// Visits a node before its children and overwrites hit at each match, so the node visited last
// wins. A null clip means no mask has been met on the way down.
void HitVisit(const Node& n, const UIGeometry& g, const Rect* clip, Vec2 p, const Node*& hit) {
    if (!n.ActiveInHierarchy() || n.DestroyRequested()) return;
    // Returning before the children are visited drops the whole subtree, not just this node.
    if (auto* group = n.GetEnabledComponent<CanvasGroup>(); group && !group->blocksRaycasts) return;
    if (!clip || clip->Contains(p)) {
        for (auto& c : n.Components()) {
            auto* gr = dynamic_cast<Graphic*>(c.get());
            if (gr && gr->raycastTarget && gr->IsActiveAndEnabled() && g.Contains(p)) {
                hit = &n;
                break;
            }
        }
    }
    // Holds the narrowed clip for the children; cc may point at it, so it has to outlive the
    // recursive calls below. The node's own mask does not limit the node itself, which was tested
    // against the clip from above.
    Rect childClip;
    const Rect* cc = clip;
    if (n.GetEnabledComponent<RectMask>()) {
        const Rect bounds = g.CanvasBounds();
        if (clip) {
            if (!Intersect(*clip, bounds, childClip)) return;
        } else {
            childClip = bounds;
        }
        cc = &childClip;
    }
    for (auto& child : n.Children()) HitVisit(*child, ChildGeometry(g, *child), cc, p, hit);
}

bool IsUnder(const Node* n, const Node* ancestor) {
    for (; n; n = n->Parent())
        if (n == ancestor) return true;
    return false;
}

}  // namespace

// The node's own group counts too, and one enabled group that is not interactable is enough to
// refuse, however far up it sits.
bool GroupsAllowInteraction(const Node& node) {
    for (const Node* n = &node; n; n = n->Parent())
        if (auto* g = n->GetEnabledComponent<CanvasGroup>(); g && !g->interactable) return false;
    return true;
}

UIModule::UIModule(Engine& engine) : engine_(engine) {
    auto& drawing = engine.Module<render::RenderModule>();
    const Vec2 s = drawing.ScreenSize();
    SetScreenSize(static_cast<int>(s.x), static_cast<int>(s.y));
    drawing.AddPass(std::make_unique<CanvasPass>(engine));
}

void UIModule::SetScreenSize(int w, int h) {
    // The floor of 1 keeps a window of zero size from giving Scale an empty screen to work from.
    screen_ = {static_cast<float>(std::max(w, 1)), static_cast<float>(std::max(h, 1))};
}

float UIModule::Scale() const {
    return render::ReferenceScale(screen_);
}

Vec2 UIModule::CanvasSize() const {
    const float s = Scale();
    return {screen_.x / s, screen_.y / s};
}

// Pixel y runs down and canvas y runs up, so y is flipped before scaling. On a screen 720 high at
// scale 2, pixel y 120 becomes (720 - 120) / 2 = 300, and CanvasToScreen turns 300 back into 120.
Vec2 UIModule::ScreenToCanvas(Vec2 px) const {
    const float s = Scale();
    return {px.x / s, (screen_.y - px.y) / s};
}

Vec2 UIModule::CanvasToScreen(Vec2 c) const {
    const float s = Scale();
    return {c.x * s, screen_.y - c.y * s};
}

void UIModule::AddCanvas(Canvas* c) {
    if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}

void UIModule::RemoveCanvas(Canvas* c) {
    std::erase(canvases_, c);
}

std::vector<Canvas*> UIModule::CanvasesInDrawOrder() const {
    std::vector<Canvas*> out;
    for (Canvas* c : canvases_) {
        bool nested = false;
        // A canvas below another enabled canvas is left out, because HitVisit already reaches its
        // nodes as descendants of the outer one.
        for (const Node* p = c->GetNode().Parent(); p && !nested; p = p->Parent())
            nested = p->GetEnabledComponent<Canvas>() != nullptr;
        if (!nested) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        // With equal sorting orders the canvas activated later comes later, and so wins in
        // HitTest.
        return a->ActivationSerial() < b->ActivationSerial();
    });
    return out;
}

Node* UIModule::HitTest(Vec2 p) const {
    const Node* hit = nullptr;
    for (Canvas* c : CanvasesInDrawOrder()) {
        const Node& root = c->GetNode();
        const UIGeometry g = CanvasRootGeometry(*c);
        // The canvas's own rect transform does not move it: it is the screen.
        HitVisit(root, g, nullptr, p, hit);
    }
    return const_cast<Node*>(hit);
}

bool UIModule::Reachable(const Node& node) const {
    if (!node.ActiveInHierarchy()) return false;
    auto g = GeometryOf(node);
    // A hit on a descendant counts, since a label lying over a button is what the test returns at
    // the button's centre.
    return g && IsUnder(HitTest(g->CanvasCenter()), &node);
}

bool UIModule::Tap(const Node& node) {
    if (!Reachable(node)) return false;
    // Reachable has just found a geometry for this node, so the optional holds a value here.
    const Vec2 centre = GeometryOf(node)->CanvasCenter();
    Pointer(Phase::Down, centre);
    Pointer(Phase::Up, centre);
    return true;
}

bool UIModule::TapPath(std::string_view path) {
    Node* n = engine_.Find(path);
    return n && Tap(*n);
}

void UIModule::Pointer(Phase phase, Vec2 canvasPos) {
    queue_.push_back({phase, canvasPos});
}

template <class I>
UIModule::Target<I> UIModule::FindHandler(Node* hit) {
    // Climbs from the hit node to the nearest enabled component with the interface, so a press on
    // a label reaches the button around it. Each interface is looked up separately, so click and
    // drag may end on different nodes.
    for (Node* n = hit; n; n = n->Parent())
        for (auto& c : n->Components())
            if (auto* h = dynamic_cast<I*>(c.get()); h && c->IsActiveAndEnabled())
                return {Weak<Component>(c.get()), h};
    return {};
}

void UIModule::OnInput() {
    // Actions queued by handlers run in the next frame.
    auto q = std::move(queue_);
    // A moved-from vector is valid but not sure to be empty, so it is cleared before handlers can
    // queue into it.
    queue_.clear();
    for (const auto& a : q) Deliver(a);
}

void UIModule::Deliver(const Queued& q) {
    switch (q.phase) {
        case Phase::Down: {
            // A second press without a release first ends the earlier one at its last position, so
            // its handlers still get their release.
            if (pressed_) Deliver({Phase::Up, data_.position});
            pressed_ = true;
            data_ = PointerEventData{q.pos, q.pos, {0, 0}, false};
            Node* hit = HitTest(q.pos);
            down_ = FindHandler<IPointerDownHandler>(hit);
            up_ = FindHandler<IPointerUpHandler>(hit);
            click_ = FindHandler<IPointerClickHandler>(hit);
            drag_ = FindHandler<IDragHandler>(hit);
            if (auto* h = down_.Get()) h->OnPointerDown(data_);
            break;
        }
        case Phase::Move: {
            if (!pressed_) return;
            data_.delta = q.pos - data_.position;
            data_.position = q.pos;
            // The distance is measured from the press point, not from the last move: with a
            // threshold of 10, two moves of 6 the same way start the drag on the second, at 12.
            // That move then also sends OnDrag.
            if (!data_.dragging && (q.pos - data_.pressPosition).Length() > dragThreshold && drag_.Get()) {
                data_.dragging = true;
                drag_.Get()->OnBeginDrag(data_);
            }
            if (data_.dragging)
                if (auto* h = drag_.Get()) h->OnDrag(data_);
            break;
        }
        case Phase::Up: {
            if (!pressed_) return;
            pressed_ = false;
            data_.delta = q.pos - data_.position;
            data_.position = q.pos;
            if (auto* h = up_.Get()) h->OnPointerUp(data_);
            // A press that became a drag ends as a drag and gives no click, even when released
            // over the same control.
            if (data_.dragging) {
                if (auto* h = drag_.Get()) h->OnEndDrag(data_);
            } else if (auto* h = click_.Get()) {
                // Released over the control it was pressed on.
                if (FindHandler<IPointerClickHandler>(HitTest(q.pos)).Get() == h) h->OnPointerClick(data_);
            }
            down_ = {};
            up_ = {};
            click_ = {};
            drag_ = {};
            break;
        }
    }
}

}  // namespace engine::ui
