/*
 * Turns drags and leftover speed into one clamped scroll position, which the derived class applies
 * in OnScrolled. OnBeginDrag first lets the class re-read the position from its content, OnDrag
 * then moves it and measures a speed, and after release Update coasts on that speed until it fades
 * or an end is reached. ScrollView stores the position in its content's anchoredPosition, negated
 * when horizontal.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/ui/UIGeometry.h"

namespace engine::ui {

float ScrollBase::ViewportLength() const {
    auto g = GeometryOf(GetNode());
    if (!g) return 0;
    return vertical ? g->local.h : g->local.w;
}

float ScrollBase::MaxScroll() const {
    return std::max(0.f, ContentLength() - ViewportLength());
}

void ScrollBase::SetScrollPosition(float p) {
    pos_ = std::clamp(p, 0.f, MaxScroll());
    velocity_ = 0;
    OnScrolled();
}

void ScrollBase::OnBeginDrag(const PointerEventData&) {
    SyncFromContent();
    dragging_ = true;
    velocity_ = 0;
}

void ScrollBase::OnDrag(const PointerEventData& e) {
    const float d = vertical ? e.delta.y : -e.delta.x;
    const float before = pos_;
    pos_ = std::clamp(pos_ + d, 0.f, MaxScroll());
    const float dt = GetEngine()->GetTime().unscaledDeltaTime;
    // Averages the old speed with this frame's, so one uneven frame does not decide the fling:
    // from rest, 10 units in 0.02 s gives 250 units per second. The clamped move counts, so
    // pulling against an end adds no speed.
    if (dt > 0) velocity_ = velocity_ * 0.5f + 0.5f * (pos_ - before) / dt;
    OnScrolled();
}

void ScrollBase::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
    if (!inertia) velocity_ = 0;
}

void ScrollBase::Update(float) {
    if (dragging_ || velocity_ == 0) return;
    const float dt = GetEngine()->GetTime().unscaledDeltaTime;
    const float max = MaxScroll();
    pos_ += velocity_ * dt;
    velocity_ *= std::pow(decelerationRate, dt);
    // The decay alone would never reach zero, so speeds under 1 unit per second count as stopped.
    if (pos_ <= 0 || pos_ >= max || std::abs(velocity_) < 1) velocity_ = 0;
    pos_ = std::clamp(pos_, 0.f, max);
    OnScrolled();
}

void ScrollView::Awake() {
    if (!content) content = GetNode().Find("Viewport/Content");
    if (!content) content = GetNode().FindChild("Content");
}

float ScrollView::ContentLength() const {
    if (!content) return 0;
    auto g = GeometryOf(*content);
    if (!g) return 0;
    return vertical ? g->local.h : g->local.w;
}

void ScrollView::OnScrolled() {
    if (!content) return;
    auto& r = content->EnsureRect();
    if (vertical)
        r.anchoredPosition.y = pos_;
    else
        r.anchoredPosition.x = -pos_;
}

void ScrollView::SyncFromContent() {
    if (!content) return;
    const auto& r = content->EnsureRect();
    pos_ = std::clamp(vertical ? r.anchoredPosition.y : -r.anchoredPosition.x, 0.f, MaxScroll());
}

}  // namespace engine::ui
