// The interface's text scale: a label grows as far as its rect has room, wraps first, and gives
// back size toward the designed one only where the larger text would not fit.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "engine/ui/TextScale.h"
#include "UiTestScene.h"

namespace engine::ui::testing {
namespace {

// The approximate metrics: an ideograph is as wide as the size, a line 1.2 sizes high.
struct FitCase {
    const char* what;
    const char* text;
    Vec2 rect;
    float scale;
    bool wrap;
    float laidOut;    // the factor the label ends up at
    bool fitsItsRect;  // false only where even the designed size is too large
};

const FitCase kFits[] = {
    {"room for the full scale", "一二三四", {100, 30}, 1.5f, true, 1.5f, true},
    {"wraps onto a second line rather than shrink", "一二三四", {50, 40}, 1.5f, true, 1.5f, true},
    {"one line high: the largest size whose line fits", "一二三四", {55, 15}, 1.5f, true, 1.25f, true},
    {"without wrapping: the width decides", "一二三四", {50.5f, 30}, 1.5f, false, 1.25f, true},
    {"room for the designed size only", "一二三四", {40, 12}, 1.5f, true, 1.f, true},
    {"never below the designed size", "一二三四", {20, 12}, 1.5f, true, 1.f, false},
    {"the designed scale lays out as designed", "一二三四", {20, 12}, 1.f, true, 1.f, false},
};

TEST(TextScale, LabelsGrowAsFarAsTheirRectsAllow) {
    const auto& m = render::ApproximateMetrics::Instance();
    for (const FitCase& c : kFits) {
        SCOPED_TRACE(c.what);
        UiScene s;
        s.engine.Module<TextScale>().Set(c.scale);
        auto* t = s.canvas->CreateChild("label")->AddComponent<Text>();
        t->fontSize = 10;
        t->wrap = c.wrap;
        t->SetText(c.text);
        const Rect local{-c.rect.x / 2, -c.rect.y / 2, c.rect.x, c.rect.y};
        const Rect box = t->LaidOutBounds(m, local);
        EXPECT_NEAR(t->LaidOutScale(), c.laidOut, 1e-4f);
        const bool inside = box.x >= local.x - 0.5f && box.x + box.w <= local.x + local.w + 0.5f &&
                            box.y >= local.y - 0.5f && box.y + box.h <= local.y + local.h + 0.5f;
        EXPECT_EQ(inside, c.fitsItsRect) << "box " << box.x << "," << box.y << " " << box.w << "x" << box.h;
    }
}

TEST(TextScale, SizeTagsGrowWithTheTextAndLabelsCanOptOut) {
    const auto& m = render::ApproximateMetrics::Instance();
    UiScene s;
    s.engine.Module<TextScale>().Set(1.5f);
    auto* t = s.canvas->CreateChild("label")->AddComponent<Text>();
    t->fontSize = 10;
    t->SetText("一<size=20>大</size>");
    const TextLayout& lay = t->Layout(m, {200, 100});
    ASSERT_EQ(lay.lines.size(), 1u);
    ASSERT_EQ(lay.lines[0].runs.size(), 2u);
    EXPECT_FLOAT_EQ(lay.lines[0].runs[0].size, 15);
    EXPECT_FLOAT_EQ(lay.lines[0].runs[1].size, 30);

    t->scalable = false;
    EXPECT_FLOAT_EQ(t->Layout(m, {200, 100}).lines[0].runs[1].size, 20);
    EXPECT_FLOAT_EQ(t->LaidOutScale(), 1);
}

// The layout is kept between draws; a new scale must not be answered from it.
TEST(TextScale, AChangedScaleLaysTheLabelOutAgain) {
    const auto& m = render::ApproximateMetrics::Instance();
    UiScene s;
    auto* t = s.canvas->CreateChild("label")->AddComponent<Text>();
    t->fontSize = 10;
    t->SetText("一二三四");
    EXPECT_FLOAT_EQ(t->Layout(m, {100, 30}).width, 40);
    s.engine.Module<TextScale>().Set(1.25f);
    EXPECT_FLOAT_EQ(t->Layout(m, {100, 30}).width, 50);
    // The same scale in a lower rect gives size back.
    EXPECT_FLOAT_EQ(t->Layout(m, {100, 12}).width, 40);
}

TEST(TextScale, KeepsToASaneRangeAndCountsItsChanges) {
    Engine engine;
    EXPECT_FLOAT_EQ(TextScaleOf(&engine), 1) << "no scale set yet";
    EXPECT_FLOAT_EQ(TextScaleOf(nullptr), 1);
    auto& scale = engine.Module<TextScale>();
    const auto before = scale.Serial();
    scale.Set(1);
    EXPECT_EQ(scale.Serial(), before) << "an equal value is no change";
    scale.Set(40);
    EXPECT_FLOAT_EQ(scale.Value(), TextScale::kLargest);
    scale.Set(0);
    EXPECT_FLOAT_EQ(scale.Value(), TextScale::kSmallest);
    EXPECT_EQ(scale.Serial(), before + 2);
}

}  // namespace
}  // namespace engine::ui::testing
