#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/scene/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/PopupAnimation.h"

namespace engine::ui {
namespace {

using testing::UiScene;

// A window over a button, as a pop-up covers the run's controls. Its owner keeps it shown a
// little longer than its close takes, as the game's pop-ups do.
class PopupMotionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        under = UiScene::ImageBox(*s.canvas, "Under", {500, 500}, {200, 200});
        under->AddComponent<Button>()->onClick.AddListener([this] { ++underPresses; });
        window = UiScene::ImageBox(*s.canvas, "Window", {500, 500}, {600, 600});
        window->SetActive(false);
        animator = window->AddComponent<Animator>();
        AddPopupStates(*animator, *window);
    }
    bool Covered() { return s.Ui().HitTest({500, 500}) != under; }

    UiScene s;
    Node* under = nullptr;
    Node* window = nullptr;
    Animator* animator = nullptr;
    int underPresses = 0;
};

TEST_F(PopupMotionTest, AClosingWindowLetsPressesThroughOnceItsCloseHasPlayed) {
    window->SetActive(true);
    s.Frames(30);
    EXPECT_TRUE(Covered());
    animator->SetTrigger("Close");
    s.Frames(6);  // 0.1 s into the 0.25 s close
    EXPECT_TRUE(Covered()) << "still a window while it shrinks";
    s.Frames(10);  // 0.27 s: played, though still shown
    ASSERT_TRUE(window->ActiveSelf());
    EXPECT_FALSE(Covered());
    s.Tap({500, 500});
    EXPECT_EQ(underPresses, 1);
}

TEST_F(PopupMotionTest, OpeningAgainCatchesPressesAgainHoweverTheCloseEnded) {
    struct Case {
        const char* what;
        int closeFrames;    // how far the close ran
        bool hideBetween;   // the owner hid the window in between
    };
    const Case cases[] = {{"cut short by opening", 5, false},
                          {"played and hidden", 20, true},
                          {"cut short by hiding", 5, true}};
    for (const Case& c : cases) {
        window->SetActive(true);
        s.Frames(30);
        animator->SetTrigger("Close");
        s.Frames(c.closeFrames);
        if (c.hideBetween) {
            window->SetActive(false);
            s.Frames(1);
            window->SetActive(true);  // the default state plays: open
        } else {
            animator->Play("Open");
        }
        s.Frames(1);
        EXPECT_TRUE(Covered()) << c.what;
        s.Frames(30);
        EXPECT_TRUE(Covered()) << c.what << ", once open";
        window->SetActive(false);
    }
}

}  // namespace
}  // namespace engine::ui
