/*
 * Runs the booted game's pop-up, panel, colour and picture helpers and checks what they leave in
 * the scene. Pop-ups share a dimming background, which the UI system holds by counting open
 * windows; the tests step frames through its fades and through the delayed hiding of a closed
 * pop-up. The panel tests follow positions over time, and the colour and picture tests boot the
 * game on tables of their own. Times are given in seconds and turned into frames at 60 per second.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIModule.h"
#include "game/data/IDataModel.h"
#include "game/frame/IColorTool.h"
#include "game/frame/IUISystem.h"
#include "game/frame/Popup.h"
#include "game/frame/RectHelper.h"
#include "support/GameTestFixture.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using testing::GameTest;

// Pop-ups under "Canvas/Game" of the booted scene.
class PopupTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        Boot();
        ui_ = Tarnwick::Interface().GetSystem<IUISystem>();
        game_ = Scene().Find("Canvas/Game");
        // As in a run: the home screen has slid away and the run's layer takes the presses.
        if (engine::Node* home = Scene().Find("Canvas/Home")) home->SetActive(false);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use both
        // pointers unchecked.
        ASSERT_TRUE(ui_ && game_);
    }
    Popup* MakePopup(const std::string& name) {
        engine::Node* n = game_->CreateChild(name);
        n->EnsureRect().sizeDelta = {800, 600};
        n->AddComponent<engine::ui::Image>();
        // Hidden before Popup is added, so the pop-up starts closed. Open does not count one that
        // is already showing, and the expected counts depend on that.
        n->SetActive(false);
        return n->AddComponent<Popup>();
    }
    // Searches by name instead of asking the UI system, so it also finds a background that is
    // fading out and that ui_->background() no longer returns.
    std::vector<engine::Node*> Backgrounds() const {
        std::vector<engine::Node*> out;
        for (auto& c : game_->Children())
            if (c->Name() == "PopupBackground") out.push_back(c.get());
        return out;
    }
    float BackgroundAlpha(engine::Node* bg) const { return bg->GetComponent<engine::ui::Image>()->color.a; }
    // Adding 0.5 rounds to the nearest whole frame: 0.5 s is 30 frames and 0.2 s is 12.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

    IUISystem* ui_ = nullptr;
    engine::Node* game_ = nullptr;
};

TEST_F(PopupTest, TwoPopupsShareOneBackgroundUntilTheLastCloses) {
    Popup* a = MakePopup("A");
    Popup* b = MakePopup("B");
    a->Open(true);
    Frames(1);
    b->Open(true);
    Seconds(0.5f);
    ASSERT_EQ(Backgrounds().size(), 1u);
    engine::Node* bg = Backgrounds()[0];
    EXPECT_EQ(ui_->background(), bg);
    EXPECT_EQ(ui_->backgroundWindowCount(), 2);
    EXPECT_FLOAT_EQ(BackgroundAlpha(bg), 1) << "faded in within 0.4 s";
    // It lies behind the pop-up opened last, which is in front of everything else.
    EXPECT_LT(bg->SiblingIndex(), b->GetNode().SiblingIndex());
    EXPECT_EQ(b->GetNode().SiblingIndex(), static_cast<int>(game_->ChildCount()) - 1);
    // As large as the whole canvas, so it dims and covers everything behind the pop-up.
    EXPECT_EQ(bg->Rect()->sizeDelta, Scene().Find("Canvas")->GetComponent<engine::ui::Canvas>()->Size());

    a->Close(true);
    Seconds(0.5f);
    EXPECT_FALSE(a->GetNode().ActiveSelf()) << "deactivated 0.3 s after Close";
    EXPECT_EQ(Backgrounds().size(), 1u);
    EXPECT_TRUE(ui_->IsBackGroundOpen());
    EXPECT_EQ(ui_->backgroundWindowCount(), 1);

    b->Close(true);
    // The background counts as closed as soon as the last pop-up closes, although its node stays
    // for the fade. Six frames later, at 0.1 s, both are still there; after 18 more, at 0.4 s,
    // both are gone.
    EXPECT_FALSE(ui_->IsBackGroundOpen());
    Frames(6);
    ASSERT_EQ(Backgrounds().size(), 1u) << "still fading";
    EXPECT_LT(BackgroundAlpha(Backgrounds()[0]), 1);
    EXPECT_TRUE(b->GetNode().ActiveSelf());
    Seconds(0.3f);
    EXPECT_TRUE(Backgrounds().empty());
    EXPECT_FALSE(b->GetNode().ActiveSelf());
    EXPECT_EQ(ui_->backgroundWindowCount(), 0);
    EXPECT_EQ(ui_->background(), nullptr);
}

TEST_F(PopupTest, CountFollowsOpenAndCloseAndNeverGoesBelowZero) {
    Popup* a = MakePopup("A");
    Popup* other = MakePopup("Other");
    other->Open(true);
    a->Open(true);
    a->Open(true);  // already active: not counted again
    EXPECT_EQ(ui_->backgroundWindowCount(), 2);
    a->Close(true);
    EXPECT_EQ(ui_->backgroundWindowCount(), 1);
    Seconds(0.5f);
    // Close takes one off the shared count even for a hidden pop-up that was opened before. The
    // count goes 2, 1, 0 while Other was never closed, and the background closes with it. The next
    // Close finds 0 and leaves it there.
    a->Close(true);  // closed again while hidden: the count still drops
    EXPECT_EQ(ui_->backgroundWindowCount(), 0);
    EXPECT_FALSE(ui_->IsBackGroundOpen());
    a->Close(true);
    EXPECT_EQ(ui_->backgroundWindowCount(), 0);
}

TEST_F(PopupTest, DirectlyActivatedPopupLeavesTheBackgroundAloneUnlessOpenedBefore) {
    Popup* shown = MakePopup("Shown");
    Popup* a = MakePopup("A");
    shown->Open(true);
    Frames(1);

    Popup* direct = MakePopup("Direct");
    direct->Close(true);  // never active: nothing
    direct->GetNode().SetActive(true);
    Frames(1);
    // This pop-up never went through Open, so Close hides it but takes nothing off the count,
    // which stays at the 1 that Shown added.
    direct->Close(true);
    Seconds(0.5f);
    EXPECT_FALSE(direct->GetNode().ActiveSelf());
    EXPECT_EQ(ui_->backgroundWindowCount(), 1);
    EXPECT_TRUE(ui_->IsBackGroundOpen());

    // Opened through Open once: a later direct activation's Close counts again.
    a->Open(true);
    a->Close(true);
    Seconds(0.5f);
    EXPECT_EQ(ui_->backgroundWindowCount(), 1);
    // Activating the node directly adds nothing, but this pop-up has been opened before, so its
    // Close takes one off: the count falls from 1 to 0 although Shown is still open.
    a->GetNode().SetActive(true);
    a->Close(true);
    EXPECT_EQ(ui_->backgroundWindowCount(), 0);
    EXPECT_FALSE(ui_->IsBackGroundOpen());
}

TEST_F(PopupTest, OpenedWhileTheBackgroundFadesOutGetsABackgroundOfItsOwn) {
    Popup* a = MakePopup("A");
    Popup* b = MakePopup("B");
    a->Open(true);
    Seconds(0.5f);
    engine::Node* first = ui_->background();
    // The plain pointer dangles once the node is destroyed. The weak handle turns empty instead,
    // which is how the end of the old background is checked.
    engine::Weak<engine::Node> firstHandle(first);
    a->Close(true);
    // Three frames are 0.05 s, so the old background is still fading when the second pop-up opens.
    // It is not taken back into use; for a while the two exist side by side.
    Frames(3);  // fading out
    b->Open(true);
    engine::Node* second = ui_->background();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(ui_->IsBackGroundOpen());
    EXPECT_EQ(Backgrounds().size(), 2u);
    Seconds(0.5f);
    EXPECT_FALSE(firstHandle) << "the old one is destroyed after its fade";
    ASSERT_EQ(Backgrounds().size(), 1u);
    EXPECT_EQ(Backgrounds()[0], second);
    EXPECT_EQ(ui_->background(), second);
    EXPECT_FLOAT_EQ(BackgroundAlpha(second), 1) << "the new pop-up is dimmed behind";
    EXPECT_TRUE(b->GetNode().ActiveSelf());
    b->Close(true);
    Seconds(0.5f);
    EXPECT_TRUE(Backgrounds().empty());
    EXPECT_EQ(ui_->backgroundWindowCount(), 0);
}

TEST_F(PopupTest, ReopenedWhileClosingStaysOpen) {
    Popup* a = MakePopup("A");
    a->Open(true);
    Seconds(0.5f);
    a->Close(true);
    Frames(6);
    // Only 0.1 s into closing, the node is still active, yet this Open counts again and brings the
    // count from 0 back to 1. The hiding due 0.3 s after Close must be dropped, or the pop-up
    // would vanish within the second that follows.
    a->Open(true);
    Seconds(1);
    EXPECT_TRUE(a->GetNode().ActiveSelf());
    EXPECT_EQ(a->GetAnimator()->CurrentState(), "Open");
    EXPECT_EQ(ui_->backgroundWindowCount(), 1);
    ASSERT_NE(ui_->background(), nullptr);
    EXPECT_FLOAT_EQ(BackgroundAlpha(ui_->background()), 1);
}

TEST_F(PopupTest, PopupsOpenAndCloseWhileTheGameIsPaused) {
    Popup* a = MakePopup("A");
    // With game time stopped, the background's fade, the opening animation and the delayed hiding
    // all have to run on real time, or the checks below would never be met.
    Scene().SetTimeScale(0);  // the settings pop-up pauses the game
    a->Open(true);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(BackgroundAlpha(ui_->background()), 1);
    EXPECT_FLOAT_EQ(a->GetNode().LocalScale().x, 1) << "its opening animation ran";
    a->Close(true);
    Seconds(0.5f);
    EXPECT_FALSE(a->GetNode().ActiveSelf());
    EXPECT_TRUE(Backgrounds().empty());
}

TEST_F(PopupTest, TheBackgroundBlocksPressesOnPanelsBehindIt) {
    engine::Node* button = game_->CreateChild("Button");
    button->EnsureRect().sizeDelta = {300, 100};
    button->EnsureRect().anchoredPosition = {0, -400};  // outside the pop-up, under the background
    button->AddComponent<engine::ui::Image>();
    int presses = 0;
    button->AddComponent<engine::ui::Button>()->onClick.AddListener([&] { ++presses; });
    auto& pointer = Scene().Module<engine::ui::UIModule>();
    EXPECT_FALSE(pointer.Tap(*button)) << "the loading screen covers everything while the tables load";
    auto* data = Tarnwick::Interface().GetModel<IDataModel>();
    ASSERT_TRUE(FramesUntil([&] { return data->Loaded(); }));
    EXPECT_TRUE(pointer.Tap(*button)) << "from the frame the tables are in";
    Frames(1);
    Popup* a = MakePopup("A");
    a->Open(true);
    Frames(1);
    EXPECT_FALSE(pointer.Tap(*button));
    a->Close(true);
    // Long enough for the pop-up to hide and for the background to fade and be destroyed, after
    // which nothing covers the button.
    Seconds(0.6f);
    EXPECT_TRUE(pointer.Tap(*button));
    Frames(1);
    // Four taps were tried: the first met the loading screen and the third the background, so only
    // two reached the button.
    EXPECT_EQ(presses, 2);
}

class PanelMotionTest : public PopupTest {
  protected:
    engine::Node* Panel() {
        engine::Node* p = game_->CreateChild("Panel");
        p->EnsureRect().anchoredPosition = {0, 300};
        return p;
    }
};

TEST_F(PanelMotionTest, PanelUpDownOpenWaitsHalfASecondThenSlidesToZero) {
    engine::Node* p = Panel();
    ui_->PanelUpDown(*p, true);
    // 29 frames are about 0.48 s, just inside the half-second wait, so the panel may not have
    // moved yet. The next 12 frames bring it to about 0.68 s, when it is on its way.
    for (int i = 0; i < 29; ++i) {
        Frames(1);
        ASSERT_FLOAT_EQ(p->Rect()->anchoredPosition.y, 300) << "frame " << i;
    }
    Seconds(0.2f);
    EXPECT_NE(p->Rect()->anchoredPosition.y, 300);
    Seconds(1);
    EXPECT_FLOAT_EQ(p->Rect()->anchoredPosition.y, 0);
    EXPECT_FLOAT_EQ(p->Rect()->anchoredPosition.x, 0);

    ui_->PanelUpDown(*p, false);
    // Closing has no wait: after 0.05 s the panel has already dipped below 0, before it heads up
    // to 2000.
    Frames(3);
    EXPECT_LT(p->Rect()->anchoredPosition.y, 0) << "back-in: first a little the other way";
    Scene().SetTimeScale(0);  // panels move on real time
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(p->Rect()->anchoredPosition.y, 2000);
}

TEST_F(PanelMotionTest, TopPanelInOutAndPanelOpenClose) {
    engine::Node* p = Panel();
    ui_->TopPanelInOut(*p, false, 250);
    Seconds(0.5f);
    // When the panel is sent out, it comes to rest at the height passed as the last argument; when
    // it is brought in, it returns to 0.
    EXPECT_FLOAT_EQ(p->Rect()->anchoredPosition.y, 250);
    ui_->TopPanelInOut(*p, true, 250);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(p->Rect()->anchoredPosition.y, 0);

    // Counts how often the panel's node becomes active. Adding the probe to an active node gives
    // the first, closing adds none, and opening gives the second.
    struct Probe : engine::Component {
        int enables = 0;
        void OnEnable() override { ++enables; }
    };
    auto* probe = p->AddComponent<Probe>();
    ui_->PanelOpenClose(*p, false);
    EXPECT_EQ(probe->enables, 1);
    ui_->PanelOpenClose(*p, true);
    EXPECT_EQ(probe->enables, 2) << "opened anew";
    EXPECT_TRUE(p->ActiveSelf());
}

TEST(RectHelper, RectForAnchorCentorIsCentredOnThePoint) {
    const engine::Rect r = RectHelper::RectForAnchorCentor(10, 20, 6, 4);
    // The corner is the point less half the size: 10 - 6 / 2 = 7 and 20 - 4 / 2 = 18.
    EXPECT_FLOAT_EQ(r.x, 7);
    EXPECT_FLOAT_EQ(r.y, 18);
    EXPECT_FLOAT_EQ(r.w, 6);
    EXPECT_FLOAT_EQ(r.h, 4);
}

// The shipped tables with a colour and an image table of the test's own.
class ColorToolTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        content_ = DataDir() / "content";
        // Creates the content folder too, which the copy below needs as its parent. All files have
        // to be in place before Boot, because the game loads its tables from this folder.
        fs::create_directories(content_ / "sprites" / "ui");
        fs::copy(fs::path(TARNWICK_SOURCE_CONTENT) / "tables", content_ / "tables",
                 fs::copy_options::recursive);
        // Replaces the copied colour table. The first four rows are valid forms and the other four
        // are not.
        std::ofstream(content_ / "tables" / "ColorData.json") << R"([
  {"ID": 1, "Name": "a", "Color": "#FF8C00"},
  {"ID": 2, "Name": "b", "Color": "yellow"},
  {"ID": 3, "Name": "c", "Color": "#10203040"},
  {"ID": 4, "Name": "d", "Color": "#F00"},
  {"ID": 5, "Name": "e", "Color": "not a colour"},
  {"ID": 6, "Name": "f", "Color": ""},
  {"ID": 7, "Name": "g", "Color": "#12345"},
  {"ID": 8, "Name": "h", "Color": "FF0000"}
])";
        // Picture 1 is the file written below; picture 2 names a file that is never created.
        std::ofstream(content_ / "tables" / "ImageData.json") << R"([
  {"ID": 1, "Image": "ui/probe"},
  {"ID": 2, "Image": "ui/missing"}
])";
        std::ofstream(content_ / "sprites" / "ui" / "probe.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20" fill="#00ff00"/></svg>)";
        Boot(content_.string());
        // Both helpers look up rows in the tables, so the tests start only once these are loaded.
        ASSERT_TRUE(FramesUntil([] { return Tarnwick::Interface().GetModel<IDataModel>()->Loaded(); }));
        tool_ = Tarnwick::Interface().GetSystem<IColorTool>();
    }
    fs::path content_;
    IColorTool* tool_ = nullptr;
};

TEST_F(ColorToolTest, GetColorParsesTheHtmlColourOrGivesTransparentBlack) {
    struct Case {
        int id;
        engine::Color want;
    };
    // Six digits give full alpha, so "#FF8C00" has green 0x8C / 255, about 0.549. A fourth pair is
    // alpha, and in the three-digit form each digit is doubled, so "#F00" is pure red. A wrong
    // digit count, a missing "#", an unknown word and an empty string all give clear.
    const Case cases[] = {
        {1, {1, 0x8C / 255.f, 0, 1}},
        {2, {1, 1, 0, 1}},
        {3, {0x10 / 255.f, 0x20 / 255.f, 0x30 / 255.f, 0x40 / 255.f}},
        {4, {1, 0, 0, 1}},
        {5, engine::Color::Clear()},
        {6, engine::Color::Clear()},
        {7, engine::Color::Clear()},
        {8, engine::Color::Clear()},
        {99, engine::Color::Clear()},  // no such row
    };
    for (const auto& c : cases) {
        const engine::Color got = tool_->GetColor(c.id);
        // Much finer than one step of an 8-bit channel, 1 / 255 or about 0.004, so a channel off
        // by one fails.
        EXPECT_NEAR(got.r, c.want.r, 1e-5f) << c.id;
        EXPECT_NEAR(got.g, c.want.g, 1e-5f) << c.id;
        EXPECT_NEAR(got.b, c.want.b, 1e-5f) << c.id;
        EXPECT_NEAR(got.a, c.want.a, 1e-5f) << c.id;
    }
}

TEST_F(ColorToolTest, GetSpritePutsTheLoadedPictureOnTheImage) {
    engine::Node* icon = Scene().Find("Canvas/Game")->CreateChild("Icon");
    auto* image = icon->AddComponent<engine::ui::Image>();
    engine::Node* gone = Scene().Find("Canvas/Game")->CreateChild("Gone");
    gone->AddComponent<engine::ui::Image>();
    tool_->GetSprite(*icon, 1);
    tool_->GetSprite(*gone, 1);
    EXPECT_EQ(image->sprite, nullptr) << "arrives in a later frame";
    // Destroyed while its picture is still on the way: the completion has to cope with a node that
    // no longer exists.
    gone->Destroy();
    ASSERT_TRUE(FramesUntil([&] { return image->sprite != nullptr; }, 60));
    EXPECT_EQ(image->sprite->width, 40);
    // Byte 1 is the green channel of the first pixel, full in the "#00ff00" rectangle.
    EXPECT_EQ(image->sprite->rgba[1], 255);

    auto kept = image->sprite;
    tool_->GetSprite(*icon, 2);  // a picture that does not exist leaves the image as it was
    // Time for the failed load to finish, so that a wrongly cleared image would show.
    Frames(10);
    EXPECT_EQ(image->sprite, kept);
}

}  // namespace
}  // namespace tarnwick
