/*
 * Shows a long list with views only for the cells near the viewport and recycles the rest through
 * pools keyed by reuse id. Recompute asks the source for count and sizes and derives offsets and
 * total length; Place then picks the index range for the scroll position, hides views outside it,
 * requests missing ones and positions them all. Place reads the arrays Recompute fills, so a
 * change in the source's cells needs Recompute first. Running resizes repeat both steps each
 * frame.
 */
#include "engine/ui/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

void ScrollList::Awake() {
    content_ = GetNode().FindChild("Content");
    if (!content_) {
        content_ = GetNode().CreateChild("Content");
        auto& r = content_->EnsureRect();
        r.anchorMin = {0, 0};
        r.anchorMax = {1, 1};
        r.sizeDelta = {0, 0};
    }
    if (!GetNode().GetComponent<RectMask>()) GetNode().AddComponent<RectMask>();
}

void ScrollList::OnEnable() {
    if (Source()) RefreshLayout();
}

// A source that is also a Component is tracked by a weak handle, and Source() gives null once it
// is gone. Any other source is held as a bare pointer, so it must outlive its use here or be
// replaced by a call with null.
void ScrollList::SetSource(IScrollListSource* source) {
    source_ = source;
    auto* comp = dynamic_cast<Component*>(source);
    sourceIsComponent_ = comp != nullptr;
    sourceOwner_ = Weak<Component>(comp);
}

IScrollListSource* ScrollList::Source() const {
    if (sourceIsComponent_ && !sourceOwner_) return nullptr;
    return source_;
}

// Pops pooled handles until one is still alive, dropping dead ones on the way, and calls create
// only when the pool runs out. A new view is recorded under its reuse id, which is how Hide later
// finds the right pool. A reused view keeps its old content, so the source has to fill it again.
Node* ScrollList::DequeueCell(const std::string& reuseId, const std::function<Node*(Node& content)>& create) {
    auto& pool = recycled_[reuseId];
    while (!pool.empty()) {
        Weak<Node> w = pool.back();
        pool.pop_back();
        if (Node* n = w.Get(); n && !n->DestroyRequested()) {
            n->SetActive(true);
            return n;
        }
    }
    if (!content_ || !create) return nullptr;
    Node* n = create(*content_);
    if (!n) return nullptr;
    ++created_;
    reuseOf_[n] = reuseId;
    return n;
}

// A view that did not come from DequeueCell has no reuse id; it is deactivated but never pooled.
void ScrollList::Hide(Shown& s) {
    Node* v = s.view.Get();
    if (!v) return;
    v->SetActive(false);
    auto it = reuseOf_.find(v);
    if (it != reuseOf_.end()) recycled_[it->second].push_back(s.view);
}

void ScrollList::Recompute() {
    IScrollListSource* src = Source();
    const int n = src ? std::max(0, src->CellCount(*this)) : 0;
    sizes_.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) sizes_[static_cast<std::size_t>(i)] = std::max(0.f, src->CellSize(*this, i));
    // A running resize overrides the source's size for its cell; indices beyond the current count
    // are skipped, not removed.
    for (const auto& r : resizes_)
        if (r.index < n) {
            const float t = std::clamp(r.elapsed / r.seconds, 0.f, 1.f);
            const float e = EaseValue(r.ease, t);
            sizes_[static_cast<std::size_t>(r.index)] = r.from + (r.to - r.from) * e;
        }
    offsets_.resize(sizes_.size());
    // With paddingStart 10, spacing 5 and sizes 50 and 30, the offsets are 10 and 65 and the total
    // is 95 plus paddingEnd. No spacing follows the last cell.
    float at = paddingStart;
    for (std::size_t i = 0; i < sizes_.size(); ++i) {
        offsets_[i] = at;
        at += sizes_[i] + (i + 1 < sizes_.size() ? spacing : 0);
    }
    total_ = at + paddingEnd;
}

float ScrollList::ContentLength() const {
    return total_;
}

float ScrollList::CellOffset(int index) const {
    return index >= 0 && index < CellCount() ? offsets_[static_cast<std::size_t>(index)] : 0;
}

float ScrollList::SizeOf(int index) const {
    return index >= 0 && index < CellCount() ? sizes_[static_cast<std::size_t>(index)] : 0;
}

Node* ScrollList::ViewOf(int index) const {
    for (const auto& s : shown_)
        if (s.index == index) return s.view.Get();
    return nullptr;
}

// The shown list is in the order views were added, hence the sort. Cells within the look-ahead
// count as visible too.
std::vector<int> ScrollList::VisibleCells() const {
    std::vector<int> out;
    for (const auto& s : shown_)
        if (s.view) out.push_back(s.index);
    std::sort(out.begin(), out.end());
    return out;
}

void ScrollList::ReloadData(float scrollPosition) {
    // Every view goes back to its pool first, so Place asks the source for all cells anew.
    // RefreshLayout, by contrast, keeps the views that stay in range.
    for (auto& s : shown_) Hide(s);
    shown_.clear();
    resizes_.clear();
    Recompute();
    pos_ = std::clamp(scrollPosition, 0.f, MaxScroll());
    Place();
}

void ScrollList::RefreshLayout() {
    Recompute();
    pos_ = std::clamp(pos_, 0.f, MaxScroll());
    Place();
}

void ScrollList::ResizeCell(int index, float from, float to, float seconds, Ease ease) {
    // One resize per cell: a new one replaces the old. With seconds at 0 or less none is added,
    // which also keeps Recompute from dividing by zero, and the source's size applies at once.
    std::erase_if(resizes_, [index](const Resize& r) { return r.index == index; });
    if (seconds > 0) resizes_.push_back({index, from, to, 0, seconds, ease});
    RefreshLayout();
}

void ScrollList::JumpToCell(int index) {
    if (index < 0 || index >= CellCount()) return;
    SetScrollPosition(offsets_[static_cast<std::size_t>(index)]);
}

void ScrollList::Position(Node& view, int index) const {
    auto& r = view.EnsureRect();
    const float off = offsets_[static_cast<std::size_t>(index)] - pos_;
    const float size = sizes_[static_cast<std::size_t>(index)];
    if (vertical) {
        r.anchorMin = {0, 1};
        r.anchorMax = {1, 1};
        r.pivot = {0.5f, 1};
        // Offsets grow downwards but y grows upwards: a cell at offset 65 with the list scrolled
        // by 20 sits at y = -45.
        r.anchoredPosition = {0, -off};
        r.sizeDelta = {0, size};
    } else {
        r.anchorMin = {0, 0};
        r.anchorMax = {0, 1};
        r.pivot = {0, 0.5f};
        r.anchoredPosition = {off, 0};
        r.sizeDelta = {size, 0};
    }
}

void ScrollList::Place() {
    if (placing_) return;  // a source that scrolls the list while making a view
    placing_ = true;
    IScrollListSource* src = Source();
    const float from = pos_ - lookAhead;
    const float to = pos_ + ViewportLength() + lookAhead;
    const int n = CellCount();
    // First cell that ends after `from`, then every cell that starts before `to`.
    int first =
        static_cast<int>(std::upper_bound(offsets_.begin(), offsets_.end(), from) - offsets_.begin()) - 1;
    // The search gives -1 when even the first cell starts after `from`.
    first = std::max(first, 0);
    // Skips a cell that ended before the window, as when `from` falls into the spacing: a cell at
    // 10 of size 50 ends at 60 and is skipped for from = 62.
    while (first < n &&
           offsets_[static_cast<std::size_t>(first)] + sizes_[static_cast<std::size_t>(first)] <= from)
        ++first;
    // In an empty list first is 0 and last is -1, so the loops below hide everything and request
    // nothing.
    int last = first - 1;
    while (last + 1 < n && offsets_[static_cast<std::size_t>(last + 1)] < to) ++last;

    std::vector<Shown> keep;
    for (auto& s : shown_) {
        if (s.view && s.index >= first && s.index <= last && s.index < n)
            keep.push_back(s);
        else
            Hide(s);
    }
    // Views leaving the range are pooled before new ones are requested, so a scroll step can reuse
    // them straight away.
    shown_ = std::move(keep);
    // Not yet shown once: there is nowhere to put views; OnEnable places them.
    if (src && content_) {
        for (int i = first; i <= last; ++i) {
            // A cell that already has a view is not requested again, so changed content needs
            // ReloadData.
            if (ViewOf(i)) continue;
            if (Node* v = src->CellView(*this, i)) shown_.push_back({i, Weak<Node>(v)});
        }
    }
    // Kept views move as well, since the scroll position or the offsets may have changed.
    for (auto& s : shown_)
        if (Node* v = s.view.Get()) Position(*v, s.index);
    placing_ = false;
}

void ScrollList::Update(float dt) {
    ScrollBase::Update(dt);
    if (resizes_.empty()) return;
    const float step = GetEngine()->GetTime().unscaledDeltaTime;
    for (auto& r : resizes_) r.elapsed += step;
    Recompute();
    // Finished resizes go only after Recompute, so the last frame shows exactly the `to` size. The
    // next Recompute takes the source's size again, and the cell jumps if that differs.
    std::erase_if(resizes_, [](const Resize& r) { return r.elapsed >= r.seconds; });
    pos_ = std::clamp(pos_, 0.f, MaxScroll());
    Place();
}

}  // namespace engine::ui
