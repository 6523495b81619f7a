#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

using testing::UiScene;

// Rows of given lengths; each view shows its row's index and is a button.
class Rows : public Component, public IScrollListSource {
  public:
    std::vector<float> sizes;
    std::vector<int> clicked;
    int CellCount(ScrollList&) override { return static_cast<int>(sizes.size()); }
    float CellSize(ScrollList&, int i) override { return sizes[static_cast<std::size_t>(i)]; }
    Node* CellView(ScrollList& list, int i) override {
        Node* v = list.DequeueCell("row", [](Node& content) {
            Node* n = content.CreateChild("Row");
            n->AddComponent<Image>();
            n->AddComponent<Text>();
            n->AddComponent<Button>();
            return n;
        });
        v->GetComponent<Text>()->SetText(std::to_string(i));
        auto* b = v->GetComponent<Button>();
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this, i] { clicked.push_back(i); });
        return v;
    }
};

class ScrollListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Node* n = UiScene::Box(*s_.canvas, "List", {960, 540}, {600, 1000});  // spans y 40 .. 1040
        list_ = n->AddComponent<ScrollList>();
        rows_ = n->AddComponent<Rows>();
        list_->SetSource(rows_);
    }
    // Every shown view sits where its row is and shows that row.
    void ExpectViewsInPlace() {
        const std::vector<int> vis = list_->VisibleCells();
        ASSERT_FALSE(vis.empty());
        const float pos = list_->ScrollPosition();
        for (std::size_t k = 0; k < vis.size(); ++k) {
            const int i = vis[k];
            if (k > 0) {
                EXPECT_EQ(i, vis[k - 1] + 1) << "visible rows are contiguous";
            }
            Node* v = list_->ViewOf(i);
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(v->GetComponent<Text>()->GetText(), std::to_string(i));
            EXPECT_FLOAT_EQ(v->Rect()->anchoredPosition.y, -(list_->CellOffset(i) - pos));
            EXPECT_FLOAT_EQ(v->Rect()->sizeDelta.y, rows_->sizes[static_cast<std::size_t>(i)]);
        }
        // First shown row reaches into the view; the one after the last starts below it.
        const int first = vis.front(), last = vis.back();
        EXPECT_GT(list_->CellOffset(first) + rows_->sizes[static_cast<std::size_t>(first)], pos);
        if (first > 0) {
            EXPECT_LE(list_->CellOffset(first - 1) + rows_->sizes[static_cast<std::size_t>(first - 1)], pos);
        }
        EXPECT_LT(list_->CellOffset(last), pos + 1000);
        if (last + 1 < list_->CellCount()) {
            EXPECT_GE(list_->CellOffset(last + 1), pos + 1000);
        }
    }

    UiScene s_;
    ScrollList* list_ = nullptr;
    Rows* rows_ = nullptr;
};

TEST_F(ScrollListTest, AThousandRowsMakeOnlyTheVisibleViewsAndRecycleThem) {
    rows_->sizes.assign(1000, 100);
    list_->ReloadData();
    EXPECT_EQ(list_->CreatedViews(), 10);
    EXPECT_EQ(list_->VisibleCells().size(), 10u);
    ExpectViewsInPlace();
    for (float p = 0; p < 100000; p += 37) {
        list_->SetScrollPosition(p);
        ASSERT_LE(list_->CreatedViews(), 11) << "at " << p;
    }
    EXPECT_FLOAT_EQ(list_->ScrollPosition(), 99000) << "clamped to the end";
    ExpectViewsInPlace();
    EXPECT_EQ(list_->VisibleCells().back(), 999);
    EXPECT_EQ(list_->Content()->ChildCount(), static_cast<std::size_t>(list_->CreatedViews()));
}

TEST_F(ScrollListTest, RowsOfDifferentLengthsAndAGrowingRow) {
    // header, entries, an expanded entry, footer
    rows_->sizes = {300, 200, 200, 720, 200, 200, 300, 200, 200, 400};
    list_->lookAhead = 0;
    list_->ReloadData();
    ExpectViewsInPlace();
    EXPECT_EQ(list_->VisibleCells(), (std::vector<int>{0, 1, 2, 3}));
    for (float p : {150.f, 700.f, 1619.f, 1620.f, 2120.f}) {
        list_->SetScrollPosition(p);
        ExpectViewsInPlace();
    }
    // Row 1 grows from 200 to 520 over 0.2 s; the rows after it move down as it does.
    list_->SetScrollPosition(0);
    rows_->sizes[1] = 520;
    list_->ResizeCell(1, 200, 520, 0.2f);
    s_.Frames(6);
    const float mid = list_->CellOffset(2) - 300;
    EXPECT_GT(mid, 200);
    EXPECT_LT(mid, 520);
    s_.Frames(7);
    EXPECT_FLOAT_EQ(list_->CellOffset(2), 820);
    ExpectViewsInPlace();
}

TEST_F(ScrollListTest, AResizeFollowsItsEaseAndTurnsRoundWhereItIs) {
    rows_->sizes = {300, 200, 200, 400};
    list_->ReloadData();
    rows_->sizes[1] = 520;
    list_->ResizeCell(1, 200, 520, 0.2f, Ease::Linear);
    s_.Frames(3);  // a quarter of the way on a straight line (in and out would still be at 247)
    EXPECT_NEAR(list_->SizeOf(1), 280, 0.5f);
    // Collapsed again mid-way: it starts from where it is, not from the full length.
    rows_->sizes[1] = 200;
    list_->ResizeCell(1, list_->SizeOf(1), 200, 0.2f, Ease::Linear);
    EXPECT_NEAR(list_->SizeOf(1), 280, 0.5f);
    EXPECT_NEAR(list_->CellOffset(2), 580, 0.5f);
    s_.Frames(6);
    EXPECT_NEAR(list_->SizeOf(1), 240, 0.5f);
    s_.Frames(7);
    EXPECT_FLOAT_EQ(list_->SizeOf(1), 200);
    EXPECT_FLOAT_EQ(list_->CellOffset(2), 500);
    EXPECT_FLOAT_EQ(list_->SizeOf(9), 0);
}

TEST_F(ScrollListTest, DraggingScrollsWithoutPressingTheRowUnderTheFinger) {
    rows_->sizes.assign(50, 100);
    list_->ReloadData();
    s_.Frames();
    s_.Ui().PointerDown({960, 500});
    s_.Ui().PointerMove({960, 520});
    s_.Ui().PointerMove({960, 820});
    s_.Frames();
    EXPECT_FLOAT_EQ(list_->ScrollPosition(), 320);
    ExpectViewsInPlace();
    s_.Ui().PointerUp({960, 820});
    s_.Frames(30);
    EXPECT_TRUE(rows_->clicked.empty());
    EXPECT_GE(list_->ScrollPosition(), 320) << "it glides on after the release";
    // A tap still presses the row: the one at y 500 (below the top edge at 1040).
    const float pos = list_->ScrollPosition();
    s_.Tap({960, 500});
    ASSERT_EQ(rows_->clicked.size(), 1u);
    EXPECT_EQ(rows_->clicked[0], static_cast<int>((pos + 1040 - 500) / 100));
}

TEST_F(ScrollListTest, ASourceThatIsGoneShowsNothingMore) {
    Node* other = s_.canvas->CreateChild("Source");
    auto* src = other->AddComponent<Rows>();
    src->sizes.assign(20, 100);
    list_->SetSource(src);
    list_->ReloadData();
    EXPECT_FALSE(list_->VisibleCells().empty());
    other->Destroy();
    s_.Frames();
    list_->SetScrollPosition(300);  // the views it made stay; no new ones are asked for
    list_->ReloadData();
    EXPECT_TRUE(list_->VisibleCells().empty());
    EXPECT_EQ(list_->CellCount(), 0);
}

TEST_F(ScrollListTest, AListFilledWhileHiddenShowsItsRowsWhenShown) {
    Node* hidden = UiScene::Box(*s_.canvas, "Hidden", {960, 540}, {600, 1000});
    hidden->SetActive(false);
    auto* list = hidden->AddComponent<ScrollList>();
    auto* rows = hidden->AddComponent<Rows>();
    list->SetSource(rows);
    rows->sizes.assign(5, 300);
    list->ReloadData();
    EXPECT_TRUE(list->VisibleCells().empty());
    hidden->SetActive(true);
    EXPECT_EQ(list->VisibleCells(), (std::vector<int>{0, 1, 2, 3}));
    // Rows that changed while it was hidden again are the rows it shows next time.
    hidden->SetActive(false);
    rows->sizes.assign(2, 300);
    hidden->SetActive(true);
    EXPECT_EQ(list->VisibleCells(), (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace engine::ui
