/*
 * Checks how overlapping fighter labels are stacked: first the calculation that lifts one box
 * clear of those already placed, then the layout module that applies it block by block and forgets
 * its placements when a new frame begins.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Engine.h"
#include "game/combat/FighterParts.h"

namespace tarnwick {
namespace {

TEST(FighterLabelsTest, ABoxRisesClearOfEveryBoxItSharesWidthWith) {
    const float gap = 0.05f;
    struct Case {
        const char* what;
        LabelBox box;
        std::vector<LabelBox> placed;
        float lift;
    };
    // Boxes are left, right, bottom, top. Edges that only touch share no width, so side by side
    // needs no lift. In the last row the gap below 0.2 cannot hold a box 0.3 high, so it goes over
    // the top: 0.5 + 0.05 = 0.55.
    const Case cases[] = {
        {"alone", {0, 1, 0, 0.3f}, {}, 0},
        {"side by side", {1, 2, 0, 0.3f}, {{0, 1, 0, 0.3f}}, 0},
        {"well above", {0, 1, 1, 1.3f}, {{0, 1, 0, 0.3f}}, 0},
        {"on top of one", {0.5f, 1.5f, 0, 0.3f}, {{0, 1, 0, 0.3f}}, 0.35f},
        // Pushed over the first, it meets the second (raised earlier) and climbs over that too.
        {"onto a stack", {0.2f, 0.8f, 0, 0.3f}, {{0, 1, 0, 0.3f}, {0.3f, 1.3f, 0.35f, 0.65f}}, 0.7f},
        {"into a gap too narrow", {0, 1, 0, 0.3f}, {{0, 1, 0.2f, 0.5f}, {0, 1, -0.4f, -0.1f}}, 0.55f},
    };
    for (const Case& c : cases) EXPECT_NEAR(LiftClear(c.box, c.placed, gap), c.lift, 1e-5f) << c.what;
}

TEST(FighterLabelsTest, TheFirstBlockOfAFrameKeepsItsPlaceAndEachFrameStartsAfresh) {
    engine::Engine engine;
    auto& layout = engine.Module<FighterLabelLayout>();
    int a = 0, b = 0;
    int measured = 0;
    // Counts its calls: a block is measured once per frame, and asking again for the same key
    // returns the stored lift.
    auto box = [&measured] {
        ++measured;
        return LabelBox{0, 1, 0, 0.3f};
    };
    engine.Frame(1.f / 60.f);
    EXPECT_EQ(layout.LiftOf(&a, box), 0);
    const float lifted = layout.LiftOf(&b, box);
    EXPECT_NEAR(lifted, 0.3f + FighterLabelLayout::kGap, 1e-5f);
    EXPECT_EQ(layout.LiftOf(&b, box), lifted) << "one block, one lift, for each of its labels";
    EXPECT_EQ(measured, 2);
    engine.Frame(1.f / 60.f);
    EXPECT_EQ(layout.LiftOf(&b, box), 0) << "alone in a new frame";
}

}  // namespace
}  // namespace tarnwick
