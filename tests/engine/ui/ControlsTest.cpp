/*
 * Checks four UI controls in two ways. TypingText and ProgressBar run in a whole scene, where
 * frames advance the clock and listeners count the events, so a test can tell an event raised once
 * from one repeated. Text and Image are painted by hand into a RecordingPainter, which keeps the
 * requested strings, rectangles and points instead of drawing them. Canvas coordinates have y
 * pointing up, so a top edge has the larger y.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TypingText.h"
#include "engine/ui/UIPainter.h"

namespace engine::ui {
namespace {

using testing::UiScene;

TEST(TypingText, TypesOnRealTimeThenReportsShownAndVanishedOnce) {
    UiScene s;
    Node* n = UiScene::Box(*s.canvas, "Story", {500, 500}, {800, 200});
    auto* text = n->AddComponent<Text>();
    auto* typing = n->AddComponent<TypingText>();
    typing->charactersPerSecond = 30;
    // Twice the typing speed, so a mix-up of the two rates would show in the counts below.
    typing->vanishCharactersPerSecond = 60;
    int shown = 0, vanished = 0;
    typing->onShownInFull.AddListener([&] { ++shown; });
    typing->onVanished.AddListener([&] { ++vanished; });
    s.engine.SetTimeScale(0);  // a paused game still reads its book

    // Neither the colour tags nor the line break count as characters: four stand before the break
    // and two after it.
    typing->ShowText("<color=red>命运</color>之书\n翻开");  // 6 characters
    s.Frames(6);                                            // 0.1 s: 3 characters
    EXPECT_EQ(typing->Revealed(), 3);
    EXPECT_EQ(text->maxVisibleCharacters, 3);
    EXPECT_EQ(shown, 0);
    s.Frames(6);
    EXPECT_TRUE(typing->IsShownInFull());
    // Far more frames than the text needs, to show that the event is not raised again while the
    // text just stands there.
    s.Frames(30);
    EXPECT_EQ(shown, 1);

    typing->StartDisappearing();
    // Vanishing eats the text from the front, so it moves the first visible character forward: 3
    // frames at 60 characters a second give 3.
    s.Frames(3);  // 0.05 s: 3 gone
    EXPECT_EQ(text->firstVisibleCharacter, 3);
    EXPECT_EQ(vanished, 0);
    s.Frames(30);
    EXPECT_TRUE(typing->IsVanished());
    EXPECT_EQ(vanished, 1);

    // The time scale is still 0 from above, so on game time no character may appear, however many
    // frames pass.
    typing->useUnscaledTime = false;
    typing->ShowText("再来");
    s.Frames(30);
    EXPECT_EQ(typing->Revealed(), 0) << "on game time it waits for the game";
    // Completes the text without waiting for the clock, and still reports it as shown, hence the
    // second count.
    typing->ShowAll();
    EXPECT_EQ(shown, 2);
}

TEST(ProgressBar, RunsDownAtItsSpeedAndAnnouncesTheEndOfADecrease) {
    UiScene s;
    Node* n = UiScene::ImageBox(*s.canvas, "Bar", {500, 500}, {400, 40});
    Node* fillNode = UiScene::ImageBox(*n, "Fill", {200, 20}, {400, 40});
    auto* bar = n->AddComponent<ProgressBar>();
    auto* fill = fillNode->GetComponent<Image>();
    int finished = 0;
    bar->onDecreaseFinished.AddListener([&] { ++finished; });
    s.Frames();
    EXPECT_EQ(fill->type, Image::Type::Filled) << "takes its child Fill";

    bar->SetValue(1);
    bar->SetDecreaseSpeed(2);
    bar->MoveTo(0);
    // 15 frames are a quarter of a second, and at speed 2 the bar falls by 0.5, from 1 to 0.5.
    s.Frames(15);
    EXPECT_NEAR(bar->Value(), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(fill->fillAmount, bar->Value());
    EXPECT_EQ(finished, 0);
    // 15 more frames would just reach 0; the extra one absorbs the rounding of the summed steps.
    // The value must stop at 0 and not run below it.
    s.Frames(16);
    EXPECT_FLOAT_EQ(bar->Value(), 0);
    EXPECT_EQ(finished, 1);
    s.Frames(10);
    EXPECT_EQ(finished, 1);

    bar->MoveTo(0.6f);  // rises, no announcement
    s.Frames(60);
    EXPECT_FLOAT_EQ(bar->Value(), 0.6f);
    bar->SetValue(0.2f);  // a jump is not a decrease that finishes
    s.Frames(5);
    EXPECT_EQ(finished, 1);

    s.engine.SetTimeScale(0);  // skill cool-downs wait while the game is paused
    bar->MoveTo(0);
    // If the bar ran on real time, the drop from 0.2 at speed 2 would be over after 6 of these
    // frames.
    s.Frames(60);
    EXPECT_FLOAT_EQ(bar->Value(), 0.2f);
}

// What a text asks to be drawn.
class RecordingPainter : public UIPainter {
  public:
    struct Call {
        std::string text;
        Vec2 topLeft;
    };
    // The text calls and quads pile up from one Paint to the next, so tests clear them before
    // counting anew.
    std::vector<Call> calls;
    std::vector<Rect> quads;
    std::vector<std::pair<Vec2, Vec2>> quadUvs;
    std::vector<Vec2> fan;
    double time = 0;
    void Quad(const render::SpritePtr&, const render::Material*, const UIGeometry&, const Rect& r, Vec2 uv0,
              Vec2 uv1, Color) override {
        quads.push_back(r);
        quadUvs.push_back({uv0, uv1});
    }
    void Fan(const render::SpritePtr&, const UIGeometry&, const Vec2* pts, const Vec2*, int n,
             Color) override {
        // Replaces the earlier points, so just the latest fan is kept. With no call at all the old
        // points stay.
        fan.assign(pts, pts + n);
    }
    void Text(std::string_view utf8, float, bool, const UIGeometry& g, Vec2 topLeft, Color) override {
        // The text is copied because a view does not own its characters. The position is turned
        // into canvas units here, so tests can compare it without knowing the geometry.
        calls.push_back({std::string(utf8), g.ToCanvas(topLeft)});
    }
    // Fixed approximate metrics keep the expected positions independent of the fonts installed: an
    // ideograph is as wide as the font size.
    const render::TextMetrics& Metrics() const override { return render::ApproximateMetrics::Instance(); }
    double Time() const override { return time; }
};

TEST(Text, DrawsOnlyTheVisibleWindowAlignedInItsRect) {
    Node n("Label");
    auto& r = n.EnsureRect();
    r.sizeDelta = {400, 100};
    auto* t = n.AddComponent<Text>();
    t->fontSize = 20;
    t->alignment = TextAnchor::MiddleCenter;
    t->SetText("一二三四");
    const UIGeometry g = ChildGeometry({Affine{}, Rect{0, 0, 400, 100}}, n);  // centred: covers 0..400

    RecordingPainter p;
    t->Paint(p, g, 1);
    ASSERT_EQ(p.calls.size(), 1u);
    EXPECT_EQ(p.calls[0].text, "一二三四");
    // Four ideographs of 20 make 80, so the line starts 40 left of the centre at 200, at 160.
    EXPECT_FLOAT_EQ(p.calls[0].topLeft.x, 200 - 40);  // 80 wide, centred
    EXPECT_FLOAT_EQ(p.calls[0].topLeft.y, 50 + render::ApproximateMetrics().LineHeight(20) / 2);

    p.calls.clear();
    t->firstVisibleCharacter = 1;
    t->maxVisibleCharacters = 2;
    t->Paint(p, g, 1);
    ASSERT_EQ(p.calls.size(), 2u);
    EXPECT_EQ(p.calls[0].text, "二");
    EXPECT_EQ(p.calls[1].text, "三");
    // The hidden first character keeps its place: the second starts at 180 and the third at 200,
    // just where they stand in the full line.
    EXPECT_FLOAT_EQ(p.calls[1].topLeft.x, 160 + 40);

    // Animated text hops glyph by glyph, and differently as time goes on.
    t->firstVisibleCharacter = 0;
    // A limit of -1 shows everything; the window of two set above would otherwise still apply.
    t->maxVisibleCharacters = -1;
    t->SetText("<bounce>跳跳</bounce>");
    p.calls.clear();
    t->Paint(p, g, 1);
    p.time = 0.2;
    t->Paint(p, g, 1);
    // Two glyphs painted twice: calls 0 and 1 belong to time 0, calls 2 and 3 to time 0.2. So 0
    // against 1 compares neighbours, and 0 against 2 the same glyph later.
    ASSERT_EQ(p.calls.size(), 4u);
    EXPECT_NE(p.calls[0].topLeft.y, p.calls[1].topLeft.y);
    EXPECT_NE(p.calls[0].topLeft.y, p.calls[2].topLeft.y);

    p.calls.clear();
    t->color.a = 0;  // invisible: nothing is drawn
    t->Paint(p, g, 1);
    EXPECT_TRUE(p.calls.empty());
}

TEST(Image, FilledImagesCoverTheirShareOfTheRect) {
    Node n("Bar");
    auto* img = n.AddComponent<Image>();
    img->type = Image::Type::Filled;
    const UIGeometry g{Affine{}, Rect{0, 0, 100, 100}};
    RecordingPainter p;

    img->fillAmount = 0.25f;
    img->fillOrigin = 1;  // from the right
    img->Paint(p, g, 1);
    ASSERT_EQ(p.quads.size(), 1u);
    EXPECT_FLOAT_EQ(p.quads[0].x, 75);
    EXPECT_FLOAT_EQ(p.quads[0].w, 25);
    // The picture is cropped along with the rectangle: the last quarter of the width shows the
    // last quarter of the texture, not the whole of it squeezed.
    EXPECT_FLOAT_EQ(p.quadUvs[0].first.x, 0.75f);

    // A quarter turn clockwise from the top: centre, top middle, the top-right corner, right middle.
    img->fillMethod = Image::FillMethod::Radial360;
    // The amount is still 0.25, now a quarter of the circle. Origin 0 means the top for this
    // method.
    img->fillOrigin = 0;
    img->Paint(p, g, 1);
    ASSERT_EQ(p.fan.size(), 4u);
    const Vec2 want[] = {{50, 50}, {50, 100}, {100, 100}, {100, 50}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(p.fan[static_cast<std::size_t>(i)].x, want[i].x, 1e-3f) << i;
        EXPECT_NEAR(p.fan[static_cast<std::size_t>(i)].y, want[i].y, 1e-3f) << i;
    }
    img->fillAmount = 0;
    // Needed because the painter keeps its last fan when none is drawn; the four points from above
    // would fail the check.
    p.fan.clear();
    img->Paint(p, g, 1);
    EXPECT_TRUE(p.fan.empty());
}

}  // namespace
}  // namespace engine::ui
