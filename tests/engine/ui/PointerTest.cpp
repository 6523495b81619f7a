/*
 * Sends simulated pointer input into a small UI scene and checks which control reacts to it. The
 * fixture tests share two overlapping buttons whose click listeners append the node's name to one
 * log; the hit-testing table, toggle and long-press tests build a fresh scene of their own. A
 * position goes through hit testing first, and the control found there then gets the press, the
 * release and perhaps a click. After raw pointer calls the tests run frames before reading
 * results, while the scene's own Tap is checked straight away.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LongPress.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {
namespace {

using testing::UiScene;

// Two buttons overlapping around (500, 500): "Below" drawn first, "Above" over it.
class PointerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Positions are centres, so Below covers x 350 to 550 and Above 450 to 650. They share 450
        // to 550; x 400 hits Below alone and x 620 hits Above alone, which the tests below depend
        // on.
        below_ = UiScene::ImageBox(*s_.canvas, "Below", {450, 500}, {200, 100});
        above_ = UiScene::ImageBox(*s_.canvas, "Above", {550, 500}, {200, 100});
        for (Node* n : {below_, above_}) {
            auto* b = n->AddComponent<Button>();
            b->onClick.AddListener([this, n] { clicks_.push_back(n->Name()); });
        }
    }
    Button* ButtonOf(Node* n) { return n->GetComponent<Button>(); }

    UiScene s_;
    Node* below_ = nullptr;
    Node* above_ = nullptr;
    std::vector<std::string> clicks_;
};

TEST_F(PointerTest, TapReachesTheTopMostVisibleTarget) {
    struct Case {
        const char* what;
        std::function<void(UiScene&, Node* below, Node* above)> setup;
        std::vector<std::string> clicked;
    };
    // Each setup changes one thing before the same tap at (500, 500), a point both buttons cover.
    // An empty expected list means that something took the tap without clicking; it must not fall
    // through to the button beneath.
    const std::vector<Case> cases = {
        {"later sibling is on top", [](UiScene&, Node*, Node*) {}, {"Above"}},
        {"hidden node is never hit", [](UiScene&, Node*, Node* a) { a->SetActive(false); }, {"Below"}},
        {"hidden parent hides the child",
         [](UiScene& s, Node*, Node*) {
             Node* holder = UiScene::Box(*s.canvas, "Holder", {0, 0}, {0, 0});
             // Stretching the anchors makes the holder fill the canvas, so Cover would lie over
             // the tap point if its parent were active. Without this the case could pass just
             // because Cover was elsewhere.
             holder->EnsureRect().anchorMax = {1, 1};
             holder->SetActive(false);
             UiScene::ImageBox(*holder, "Cover", {500, 500}, {400, 200});
         },
         {"Above"}},
        {"image that takes no hits lets the pointer through",
         [](UiScene&, Node*, Node* a) { a->GetComponent<Image>()->raycastTarget = false; },
         {"Below"}},
        {"disabled image takes no hits",
         [](UiScene&, Node*, Node* a) { a->GetComponent<Image>()->SetEnabled(false); },
         {"Below"}},
        {"a plain image on top blocks",
         [](UiScene& s, Node*, Node*) {
             UiScene::ImageBox(*s.canvas, "Shade", {500, 500}, {600, 300});
         },
         {}},
        {"a group that lets the pointer through",
         [](UiScene& s, Node*, Node*) {
             Node* shade = UiScene::ImageBox(*s.canvas, "Shade", {500, 500}, {600, 300});
             shade->AddComponent<CanvasGroup>()->blocksRaycasts = false;
         },
         {"Above"}},
        {"a canvas sorted higher is on top",
         [](UiScene& s, Node* b, Node*) {
             Node* top = s.engine.CreateNode("Top");
             top->AddComponent<Canvas>()->sortingOrder = 5;
             b->SetParent(top);
         },
         {"Below"}},
        {"a child graphic passes the tap to its button",
         [](UiScene&, Node*, Node* a) {
             // With the button's own image out of hit testing, only the child can catch the tap,
             // so a click proves that it travels up from child to parent.
             a->GetComponent<Image>()->raycastTarget = false;
             UiScene::ImageBox(*a, "Label", {50, 50}, {50, 50});  // over (500, 500)
         },
         {"Above"}},
        {"a part masked away is not hit",
         [](UiScene& s, Node*, Node* a) {
             Node* view = UiScene::Box(*s.canvas, "View", {1500, 500}, {100, 100});
             view->AddComponent<RectMask>();
             a->SetParent(view);  // its rect still covers (550, 500) in canvas units, outside the view
             // Positions count from the parent's lower left corner, which is (1450, 450) for this
             // view. The offset (-900, 50) therefore puts the centre back at (550, 500), and only
             // the mask can keep the tap away.
             a->EnsureRect().anchoredPosition = {550 - 1450, 500 - 450};
         },
         {"Below"}},
        {"not interactable: blocks and does nothing",
         [](UiScene&, Node*, Node* a) { a->GetComponent<Button>()->SetInteractable(false); },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each case, because the setups hide, reparent and cover nodes and those
        // changes would carry over into the next case.
        UiScene s;
        Node* b = UiScene::ImageBox(*s.canvas, "Below", {450, 500}, {200, 100});
        Node* a = UiScene::ImageBox(*s.canvas, "Above", {550, 500}, {200, 100});
        std::vector<std::string> clicks;
        for (Node* n : {b, a})
            n->AddComponent<Button>()->onClick.AddListener([&clicks, n] { clicks.push_back(n->Name()); });
        c.setup(s, b, a);
        s.Frames();
        s.Tap({500, 500});
        EXPECT_EQ(clicks, c.clicked);
    }
}

TEST_F(PointerTest, TapOnANodeGoesThroughHitTestingLikeAFinger) {
    EXPECT_FALSE(s_.Ui().Tap(*below_)) << "its centre lies under Above";
    // Now Below covers x 200 to 400, clear of Above's left edge at 450, so its centre can be hit.
    below_->EnsureRect().anchoredPosition = {300, 500};
    EXPECT_TRUE(s_.Ui().Tap(*below_));
    EXPECT_TRUE(s_.Ui().TapPath("Canvas/Above"));
    EXPECT_FALSE(s_.Ui().TapPath("Canvas/Nowhere"));
    s_.Frames();
    // The refused first tap and the missing path must leave no entry, so exactly two names are
    // logged, in tap order.
    EXPECT_EQ(clicks_, (std::vector<std::string>{"Below", "Above"}));
    above_->SetActive(false);
    EXPECT_FALSE(s_.Ui().Tap(*above_));
}

TEST_F(PointerTest, ClickNeedsPressAndReleaseOnTheSameControl) {
    // The press lands on Below alone and the release at x 620 on Above alone, so neither button
    // sees both halves of a click.
    s_.Ui().PointerDown({400, 500});
    s_.Frames();
    EXPECT_TRUE(ButtonOf(below_)->IsPressed());
    EXPECT_NE(below_->GetComponent<Image>()->stateTint, Color::White()) << "pressed look";
    s_.Ui().PointerUp({620, 500});
    s_.Frames();
    EXPECT_TRUE(clicks_.empty());
    EXPECT_FALSE(ButtonOf(below_)->IsPressed());
    // The pressed tint has to clear even though the release happened over another control.
    EXPECT_EQ(below_->GetComponent<Image>()->stateTint, Color::White());
}

TEST_F(PointerTest, ButtonDestroyedWhilePressedIsForgotten) {
    s_.Ui().PointerDown({620, 500});
    s_.Frames();
    // The frames that follow let the destruction take effect before the release arrives, while the
    // pointer is still held down.
    above_->Destroy();
    s_.Frames();
    s_.Ui().PointerUp({620, 500});
    s_.Frames();  // nothing is sent to the destroyed button (run under ASan)
    EXPECT_TRUE(clicks_.empty());
}

TEST_F(PointerTest, ListenersRemovedDuringAClickAreNotCalled) {
    auto* b = ButtonOf(above_);
    int late = 0;
    // This runs after the fixture's own listener and before the late one, so the list is emptied
    // while it is being called through.
    b->onClick.AddListener([b] { b->onClick.RemoveAllListeners(); });
    b->onClick.AddListener([&late] { ++late; });
    s_.Tap({620, 500});
    EXPECT_EQ(late, 0);
    EXPECT_EQ(b->onClick.Count(), 0u);
}

TEST(Toggle, CallsBackOnlyOnARealChange) {
    UiScene s;
    Node* n = UiScene::ImageBox(*s.canvas, "Toggle", {200, 200}, {100, 100});
    // The checkmark is centred on the toggle and shown while it is on, so the first tap below
    // lands on the checkmark and must still reach the toggle.
    Node* check = UiScene::ImageBox(*n, "Checkmark", {50, 50}, {40, 40});
    auto* t = n->AddComponent<Toggle>();
    t->checkmark = check;
    std::vector<bool> changes;
    t->onValueChanged.AddListener([&](bool v) { changes.push_back(v); });
    s.Frames();
    EXPECT_FALSE(check->ActiveSelf());
    t->SetIsOn(false);  // no change
    t->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(check->ActiveSelf());
    t->SetIsOn(true);  // no change
    s.Tap({200, 200});
    EXPECT_FALSE(t->IsOn());
    t->SetIsOn(true);
    t->interactable = false;
    s.Tap({200, 200});
    EXPECT_TRUE(t->IsOn());
    // The silent set to true leaves no entry. The first tap turns the toggle off (false), the next
    // call turns it on (true), and the tap while not interactable adds nothing.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST(LongPress, FiresOnceAfterTheThresholdOfRealTime) {
    UiScene s;
    Node* n = UiScene::ImageBox(*s.canvas, "Slot", {200, 200}, {100, 100});
    auto* lp = n->AddComponent<LongPress>();
    lp->threshold = 0.1f;
    int fired = 0;
    lp->onLongPress.AddListener([&] { ++fired; });
    s.engine.SetTimeScale(0);  // the settings pop-up pauses the game; holding still counts
    s.Ui().PointerDown({200, 200});
    // At 60 frames a second this is about 0.083 s, just short of the 0.1 s threshold.
    s.Frames(5);
    EXPECT_EQ(fired, 0);
    // Another full second of holding passes the threshold many times over, yet the count must stay
    // at one.
    s.Frames(60);
    EXPECT_EQ(fired, 1);
    s.Ui().PointerUp({200, 200});
    s.Ui().PointerDown({200, 200});
    // About 0.05 s. The new press has to time itself from zero; carrying over the earlier hold
    // would fire at once. The 30 frames after the release show that timing stops with it.
    s.Frames(3);
    s.Ui().PointerUp({200, 200});
    s.Frames(30);
    EXPECT_EQ(fired, 1) << "a short press does not fire";
}

}  // namespace
}  // namespace engine::ui
