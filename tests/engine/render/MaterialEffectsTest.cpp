/*
 * Runs the CPU versions of the picture effects on small pixel buffers and checks the bytes that
 * come out. Pixels are four bytes each with alpha last, and the colour effects change the buffer
 * in place. Colour cases use a single pixel, dissolve is measured as a share of a whole picture,
 * and downscaling is checked on two flat blocks.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>

#include "engine/render/MaterialEffects.h"

namespace engine::render {
namespace {

using Px = std::array<int, 4>;

Px Apply(Px in, const ColorParams& p) {
    std::vector<std::uint8_t> px{static_cast<std::uint8_t>(in[0]), static_cast<std::uint8_t>(in[1]),
                                 static_cast<std::uint8_t>(in[2]), static_cast<std::uint8_t>(in[3])};
    ApplyColorParams(px, 1, 1, p);
    return {px[0], px[1], px[2], px[3]};
}

// Fields not set here, the dissolve amount among them, keep their defaults.
ColorParams P(float shift, float sat, float grey, float neg) {
    ColorParams p;
    p.hsvShift = shift;
    p.hsvSaturation = sat;
    p.greyscaleBlend = grey;
    p.negativeAmount = neg;
    return p;
}

TEST(MaterialEffects, RecoloursPixelsAsTheBackdropParametersSay) {
    struct Case {
        const char* what;
        Px in;
        ColorParams p;
        Px want;
    };
    // The luminance of (200, 100, 50) is 0.299 * 200 + 0.587 * 100 + 0.114 * 50, about 124. Half
    // greyscale lies midway, so red becomes (200 + 124) / 2 = 162. The negative turns 200 into 55
    // and leaves alpha at 128.
    const Case cases[] = {
        {"hue +120 turns red green", {255, 0, 0, 255}, P(120, 1, 0, 0), {0, 255, 0, 255}},
        {"hue -120 turns red blue", {255, 0, 0, 255}, P(-120, 1, 0, 0), {0, 0, 255, 255}},
        {"hue 360 is a full turn", {200, 40, 90, 255}, P(360, 1, 0, 0), {200, 40, 90, 255}},
        {"no saturation keeps the value", {255, 0, 0, 255}, P(0, 0, 0, 0), {255, 255, 255, 255}},
        {"full greyscale is the luminance", {200, 100, 50, 255}, P(0, 1, 1, 0), {124, 124, 124, 255}},
        {"half greyscale", {200, 100, 50, 255}, P(0, 1, 0.5f, 0), {162, 112, 87, 255}},
        {"full negative", {200, 100, 50, 128}, P(0, 1, 0, 1), {55, 155, 205, 128}},
        {"negative after greyscale", {200, 100, 50, 255}, P(0, 1, 1, 1), {131, 131, 131, 255}},
        {"transparent stays untouched", {200, 100, 50, 0}, P(90, 0.5f, 1, 1), {200, 100, 50, 0}},
        {"the values that change nothing", {12, 34, 56, 78}, P(0, 1, 0, 0), {12, 34, 56, 78}},
    };
    for (const auto& c : cases) {
        const Px got = Apply(c.in, c.p);
        // One step of difference per channel is allowed for rounding.
        for (int i = 0; i < 4; ++i)
            EXPECT_LE(std::abs(got[static_cast<std::size_t>(i)] - c.want[static_cast<std::size_t>(i)]), 1)
                << c.what << " channel " << i;
    }
}

TEST(MaterialEffects, DissolveTakesAwayMoreAsTheAmountGrows) {
    const int w = 64, h = 64;
    auto transparentShare = [&](float amount) {
        // Every pixel starts opaque white, so an alpha of zero can only come from the dissolve.
        std::vector<std::uint8_t> px(static_cast<std::size_t>(w * h * 4), 255);
        ColorParams p;
        p.dissolveAmount = amount;
        ApplyColorParams(px, w, h, p);
        int gone = 0;
        // Index 3 is the first alpha byte. Pixels that are only partly faded do not count as gone.
        for (std::size_t i = 3; i < px.size(); i += 4) gone += px[i] == 0;
        return static_cast<float>(gone) / static_cast<float>(w * h);
    };
    EXPECT_EQ(transparentShare(0), 0.f);
    const float a = transparentShare(0.3f), b = transparentShare(0.6f);
    // The bounds are loose on purpose of the pattern: they ask for some loss at 0.3, more at 0.6
    // and something still left.
    EXPECT_GT(a, 0.02f);
    EXPECT_LT(a, b);
    EXPECT_LT(b, 0.98f);
    EXPECT_EQ(transparentShare(1.1f), 1.f) << "the omen card's dissolve ends with nothing left";
}

TEST(MaterialEffects, DownscaleAveragesBlocksAndKeepsSmallPictures) {
    std::vector<std::uint8_t> px(4 * 2 * 4, 0);
    // 4 x 2: left 2x2 block white, right 2x2 block black
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            for (int c = 0; c < 4; ++c) px[static_cast<std::size_t>((y * 4 + x) * 4 + c)] = 255;
    int w = 0, h = 0;
    // The fourth argument limits the size: 4 x 2 with a limit of 2 becomes 2 x 1, and out[4] is
    // the first byte of the second pixel.
    auto out = Downscale(px, 4, 2, 2, w, h);
    ASSERT_EQ(w, 2);
    ASSERT_EQ(h, 1);
    EXPECT_EQ(out[0], 255);
    EXPECT_EQ(out[4], 0);
    // At a limit of 4 the picture already fits, and w, still 2 from the call before, must be
    // written again.
    auto same = Downscale(px, 4, 2, 4, w, h);
    EXPECT_EQ(w, 4);
    EXPECT_EQ(same, px);
}

}  // namespace
}  // namespace engine::render
