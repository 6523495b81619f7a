/*
 * Scales or maps a block of RGBA bytes into a vector of packed colour words. For each target pixel
 * the code works backwards to the source texels beneath it, gathers them in an Acc weighted by
 * their alpha, and lets Pack divide the sums back to straight colour and apply the tint. The
 * upright path chooses between averaging and bilinear sampling by its scale. The affine path
 * inverts the parallelogram's edges and always samples bilinearly, with clear surroundings. Both
 * size and clear the output before any early return.
 */
#include "engine/render/Resample.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

namespace {

// Running sums of colour times alpha times weight, and of alpha times weight. A fully clear texel
// adds nothing, so whatever colour its bytes hold cannot leak into the result.
struct Acc {
    float r = 0, g = 0, b = 0, a = 0;
    void Add(const std::uint8_t* p, float w) {
        const float pa = p[3] * w;
        r += p[0] * pa;
        g += p[1] * pa;
        b += p[2] * pa;
        a += pa;
    }
};

// Colour is divided by the summed alpha, but alpha by the summed weight, which also counts clear
// texels. An opaque red texel averaged with a clear one (weight 2) gives red 255 and alpha 127.5,
// stored as 128: half transparent, yet still full red.
std::uint32_t Pack(const Acc& acc, float weight, const Color& tint) {
    // No alpha gathered means a wholly clear pixel, and the return keeps the divisions below from
    // dividing by zero.
    if (acc.a <= 0 || weight <= 0) return 0;
    const float a = acc.a / weight * tint.a;
    const float inv = 1.f / acc.a;
    // Clamping comes before the rounding half, so the largest value is 255.5, which truncates to
    // 255 and cannot spill into the neighbouring byte. A tint above 1 therefore saturates.
    auto ch = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.f, 255.f) + 0.5f); };
    return ch(a) << 24 | ch(acc.r * inv * tint.r) << 16 | ch(acc.g * inv * tint.g) << 8 |
           ch(acc.b * inv * tint.b);
}

const std::uint8_t* Texel(const std::uint8_t* src, int sw, int x, int y) {
    return src +
           (static_cast<std::size_t>(y) * static_cast<std::size_t>(sw) + static_cast<std::size_t>(x)) * 4;
}

// Bilinear at source position (x, y) in texel units (texel centres at +0.5); outside counts as clear.
std::uint32_t Bilinear(const std::uint8_t* src, int sw, int sh, float x, float y, const Color& tint,
                       bool clampEdges) {
    // After this shift whole numbers fall on texel centres. Position 0.25 becomes -0.25, which
    // lies between texels -1 and 0 with fx = 0.75.
    x -= 0.5f;
    y -= 0.5f;
    // Floor is needed rather than a plain cast, which would turn -0.25 into 0 and leave a negative
    // fraction.
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    Acc acc;
    float weight = 0;
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
            int tx = x0 + dx, ty = y0 + dy;
            const float w = (dx ? fx : 1 - fx) * (dy ? fy : 1 - fy);
            // Clamping repeats the border texel, so an upright picture keeps its full alpha right
            // up to its edge.
            if (clampEdges) {
                tx = std::clamp(tx, 0, sw - 1);
                ty = std::clamp(ty, 0, sh - 1);
            } else if (tx < 0 || ty < 0 || tx >= sw || ty >= sh) {
                weight += w;  // clear texel: weighs in with no colour
                continue;
            }
            acc.Add(Texel(src, sw, tx, ty), w);
            weight += w;
        }
    return Pack(acc, weight, tint);
}

}  // namespace

void ResampleUpright(const std::uint8_t* src, int sw, int sh, int w, int h, Color tint, bool flipX,
                     bool flipY, std::vector<std::uint32_t>& out) {
    out.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    if (sw <= 0 || sh <= 0 || w <= 0 || h <= 0) return;
    const float kx = static_cast<float>(sw) / static_cast<float>(w),
                ky = static_cast<float>(sh) / static_cast<float>(h);
    // One axis over the limit is enough to average on both. Bilinear reads just four texels and
    // would pass over others when shrinking further.
    const bool box = kx > 1.5f || ky > 1.5f;  // shrinking a lot: average the footprint
    for (int y = 0; y < h; ++y) {
        // Mirroring changes only where the pixel is written; the source position is still worked
        // out from x and y.
        const int oy = flipY ? h - 1 - y : y;
        for (int x = 0; x < w; ++x) {
            const int ox = flipX ? w - 1 - x : x;
            std::uint32_t v;
            if (box) {
                const int sx0 = static_cast<int>(static_cast<float>(x) * kx),
                          sy0 = static_cast<int>(static_cast<float>(y) * ky);
                // Footprints are widened to whole texels and may overlap. Shrinking 5 texels to 2
                // pixels gives kx = 2.5, so pixel 0 averages texels 0 to 2 and pixel 1 averages 2
                // to 4. The outer max keeps at least one texel in the range, so the weight is
                // never zero.
                const int sx1 = std::max(
                    sx0 + 1, std::min(sw, static_cast<int>(std::ceil(static_cast<float>(x + 1) * kx))));
                const int sy1 = std::max(
                    sy0 + 1, std::min(sh, static_cast<int>(std::ceil(static_cast<float>(y + 1) * ky))));
                Acc acc;
                for (int yy = sy0; yy < sy1; ++yy)
                    for (int xx = sx0; xx < sx1; ++xx) acc.Add(Texel(src, sw, xx, yy), 1);
                v = Pack(acc, static_cast<float>((sx1 - sx0) * (sy1 - sy0)), tint);
            } else {
                // Sampling at pixel centres makes an unscaled picture come out exactly: with kx =
                // 1 the fraction in Bilinear is 0 and one texel takes the whole weight.
                v = Bilinear(src, sw, sh, (static_cast<float>(x) + 0.5f) * kx,
                             (static_cast<float>(y) + 0.5f) * ky, tint, true);
            }
            out[static_cast<std::size_t>(oy) * static_cast<std::size_t>(w) + static_cast<std::size_t>(ox)] =
                v;
        }
    }
}

void ResampleAffine(const std::uint8_t* src, int sw, int sh, Vec2 origin, Vec2 e1, Vec2 e3, Vec2 uvMin,
                    Vec2 uvMax, int w, int h, Color tint, std::vector<std::uint32_t>& out) {
    out.assign(static_cast<std::size_t>(std::max(w, 0)) * static_cast<std::size_t>(std::max(h, 0)), 0);
    // The determinant is near zero when the edges are parallel or one has no length. The mapping
    // then has no inverse, and the output stays clear.
    const float det = e1.x * e3.y - e1.y * e3.x;
    if (sw <= 0 || sh <= 0 || w <= 0 || h <= 0 || std::abs(det) < 1e-6f) return;
    const float inv = 1.f / det;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float px = static_cast<float>(x) + 0.5f - origin.x,
                        py = static_cast<float>(y) + 0.5f - origin.y;
            // p = u e1 + v e3
            const float u = (px * e3.y - py * e3.x) * inv;
            // Cramer's rule solves for u and v. With e1 = (10, 0), e3 = (0, 20) and p = (5, 5),
            // det is 200, u = 5 * 20 / 200 = 0.5 and v = 10 * 5 / 200 = 0.25.
            const float v = (e1.x * py - e1.y * px) * inv;
            // Measured on the longer side: a 100 x 50 source gets 0.005, half a texel across but a
            // quarter of a texel down. Pixels in this margin blend with the clear texels outside,
            // which softens the picture's turned outer edges.
            const float pad = 0.5f / static_cast<float>(std::max(sw, sh));  // half a texel of soft edge
            if (u < uvMin.x - pad || u > uvMax.x + pad || v < uvMin.y - pad || v > uvMax.y + pad) continue;
            out[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
                Bilinear(src, sw, sh, u * static_cast<float>(sw), v * static_cast<float>(sh), tint, false);
        }
}

}  // namespace engine::render
