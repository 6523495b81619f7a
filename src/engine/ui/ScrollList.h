#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Tween.h"
#include "engine/scene/Weak.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

class ScrollList;

// What a virtualised list shows: how many cells, how long each is along the axis, and the view
// of a cell (taken from the list with DequeueCell, then filled for that index).
class IScrollListSource {
  public:
    virtual ~IScrollListSource() = default;
    virtual int CellCount(ScrollList& list) = 0;
    virtual float CellSize(ScrollList& list, int index) = 0;
    virtual Node* CellView(ScrollList& list, int index) = 0;
};

// A scrolling list that keeps views only for the cells in sight (and lookAhead units before and
// after): a cell that scrolls out gives its view back for reuse by a cell that scrolls in. Cells
// may differ in length. The list's node is the viewport; the views live under its child
// "Content", which is created when missing.
class ScrollList : public ScrollBase {
  public:
    float lookAhead = 0;
    float spacing = 0;
    float paddingStart = 0;
    float paddingEnd = 0;

    void SetSource(IScrollListSource* source);
    Node* Content() const { return content_; }

    // A recycled view made for reuseId, or a new one from create (which makes it under content).
    Node* DequeueCell(const std::string& reuseId, const std::function<Node*(Node& content)>& create);

    // Counts, sizes and views from the source again, at the given scroll position.
    void ReloadData(float scrollPosition = 0);
    // Sizes from the source again; shown views stay and move.
    void RefreshLayout();
    // Animates one cell's length on real time along the ease; the source should answer `to` from
    // now on. Pass SizeOf(index) as `from` to turn a resize round mid-way without a jump.
    void ResizeCell(int index, float from, float to, float seconds, Ease ease = Ease::InOutSine);
    void JumpToCell(int index);

    int CellCount() const { return static_cast<int>(sizes_.size()); }
    float CellOffset(int index) const;
    // The length a cell is laid out at now (mid-resize too); 0 outside the list.
    float SizeOf(int index) const;
    Node* ViewOf(int index) const;
    std::vector<int> VisibleCells() const;
    int CreatedViews() const { return created_; }

    void Awake() override;
    // A list filled while hidden shows its cells when it is shown.
    void OnEnable() override;
    void Update(float dt) override;

  protected:
    float ContentLength() const override;
    void OnScrolled() override { Place(); }

  private:
    struct Shown {
        int index;
        Weak<Node> view;
    };
    struct Resize {
        int index;
        float from, to, elapsed, seconds;
        Ease ease;
    };
    IScrollListSource* Source() const;
    void Recompute();
    void Place();
    void Hide(Shown& s);
    void Position(Node& view, int index) const;

    IScrollListSource* source_ = nullptr;
    Weak<Component> sourceOwner_;
    bool sourceIsComponent_ = false;
    Node* content_ = nullptr;
    std::vector<float> sizes_;
    std::vector<float> offsets_;
    float total_ = 0;
    std::vector<Shown> shown_;
    std::unordered_map<std::string, std::vector<Weak<Node>>> recycled_;
    std::unordered_map<const Node*, std::string> reuseOf_;
    std::vector<Resize> resizes_;
    int created_ = 0;
    bool placing_ = false;
};

}  // namespace engine::ui
