/*
 * Recolours and shrinks RGBA pictures on the CPU. A material's parameters are first read into a
 * plain struct, whose identity test lets the costly pixel loop be skipped. Each remaining pixel
 * then passes through the enabled steps as floats in 0..1 and is rounded back to bytes once at the
 * end. The dissolve draws on noise computed from pixel coordinates alone, so the same picture and
 * parameters give the same result each time.
 */
#include "engine/render/MaterialEffects.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

ColorParams ColorParams::From(const Material& m) {
    ColorParams p;
    p.hsvShift = m.GetFloat("_HsvShift", 0);
    // Saturation is a factor, so its neutral fallback is 1 where the others use 0.
    p.hsvSaturation = m.GetFloat("_HsvSaturation", 1);
    p.greyscaleBlend = m.GetFloat("_GreyscaleBlend", 0);
    p.negativeAmount = m.GetFloat("_NegativeAmount", 0);
    p.dissolveAmount = m.GetFloat("_DissolveAmount", 0);
    return p;
}

bool ColorParams::Identity() const {
    // The three amounts are tested with <= because a negative one has no effect below either. A
    // shift of 360 does not count as identity, although it turns the hue back to where it was.
    return hsvShift == 0 && hsvSaturation == 1 && greyscaleBlend <= 0 && negativeAmount <= 0 &&
           dissolveAmount <= 0;
}

namespace {

// Hue comes out in degrees from 0 up to 360, saturation and value in 0..1. Greys have no hue and
// get 0, which also avoids dividing by a zero d.
void RgbToHsv(float r, float g, float b, float& h, float& s, float& v) {
    const float mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
    v = mx;
    s = mx > 0 ? d / mx : 0;
    if (d <= 0) {
        h = 0;
    } else if (mx == r) {
        // Adding 6 keeps the hue from going negative when blue exceeds green: magenta (1, 0, 1)
        // gives -1 + 6 = 5, so 300 degrees, while pure red gives 6, which wraps to 0.
        h = 60 * std::fmod((g - b) / d + 6, 6.f);
    } else if (mx == g) {
        h = 60 * ((b - r) / d + 2);
    } else {
        h = 60 * ((r - g) / d + 4);
    }
}

// Expects a hue that is not negative. For h = 300, s = 1, v = 1: c is 1, hp is 5 and x is 1, so
// the default case yields magenta again.
void HsvToRgb(float h, float s, float v, float& r, float& g, float& b) {
    const float c = v * s;
    const float hp = h / 60;
    const float x = c * (1 - std::abs(std::fmod(hp, 2.f) - 1));
    float r1 = 0, g1 = 0, b1 = 0;
    switch (static_cast<int>(hp) % 6) {
        case 0:
            r1 = c, g1 = x;
            break;
        case 1:
            r1 = x, g1 = c;
            break;
        case 2:
            g1 = c, b1 = x;
            break;
        case 3:
            g1 = x, b1 = c;
            break;
        case 4:
            r1 = x, b1 = c;
            break;
        default:
            r1 = c, b1 = x;
            break;
    }
    const float m = v - c;
    r = r1 + m;
    g = g1 + m;
    b = b1 + m;
}

// Smooth value noise on a 16-pixel lattice of the picture, 0..1.
float Hash(int x, int y) {
    // The casts to unsigned make the multiplications wrap, where signed overflow would be
    // undefined; negative coordinates work as well.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.f;
}

float Noise(float x, float y) {
    // floor rather than a bare cast, so that negative coordinates also land in the cell to their
    // left and the fractions stay in 0..1.
    const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(xi), fy = y - static_cast<float>(yi);
    // The smoothstep curve flattens at both ends, which hides the lattice lines that plain linear
    // blending would show. It maps 0.25 to 0.15625 and 0.5 to 0.5.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = Hash(xi, yi), b = Hash(xi + 1, yi), c = Hash(xi, yi + 1), d = Hash(xi + 1, yi + 1);
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

std::uint8_t Byte(float v) {
    // Clamping comes before the cast because an out-of-range value would wrap. Rounding makes 0.5
    // into 128, and a byte divided by 255 returns as the same byte.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

}  // namespace

// The buffer must hold at least w * h * 4 bytes; the loop indexes it without checking.
void ApplyColorParams(std::vector<std::uint8_t>& rgba, int w, int h, const ColorParams& p) {
    if (p.Identity()) return;
    const bool hsv = p.hsvShift != 0 || p.hsvSaturation != 1;
    const float grey = std::clamp(p.greyscaleBlend, 0.f, 1.f);
    const float neg = std::clamp(p.negativeAmount, 0.f, 1.f);
    // The double fmod brings any shift into 0..360, as fmod keeps the sign of its input: -30
    // becomes 330, and 390 becomes 30.
    const float shift = std::fmod(std::fmod(p.hsvShift, 360.f) + 360.f, 360.f);
    // Noise cells grow with the picture so that the holes keep their proportion: a longer side of
    // 480 gives cells of 20 pixels, and 48 gives the minimum of 4.
    const float cell = std::max(4.f, static_cast<float>(std::max(w, h)) / 24.f);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t* px = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                                      static_cast<std::size_t>(x)) *
                                     4];
            if (px[3] == 0) continue;
            float r = px[0] / 255.f, g = px[1] / 255.f, b = px[2] / 255.f, a = px[3] / 255.f;
            if (hsv) {
                float hh, s, v;
                RgbToHsv(r, g, b, hh, s, v);
                hh = std::fmod(hh + shift, 360.f);
                s = std::clamp(s * p.hsvSaturation, 0.f, 1.f);
                HsvToRgb(hh, s, v, r, g, b);
            }
            if (grey > 0) {
                // The weights add up to 1, so a grey pixel keeps its brightness. The sum is taken
                // before any channel changes, as all three must move towards the same grey.
                const float l = 0.299f * r + 0.587f * g + 0.114f * b;
                r += (l - r) * grey;
                g += (l - g) * grey;
                b += (l - b) * grey;
            }
            if (neg > 0) {
                // This blends each channel towards 1 minus itself. At 0.5 every channel becomes
                // 0.5, and at 1 the picture is fully inverted.
                r += (1 - 2 * r) * neg;
                g += (1 - 2 * g) * neg;
                b += (1 - 2 * b) * neg;
            }
            if (p.dissolveAmount > 0) {
                // Fine per-pixel grain roughens the smooth noise; the weights add up to 1, so n
                // stays in 0..1. With an amount of 0.5, a pixel at 0.48 vanishes, one at 0.53
                // glows and one at 0.57 is left alone.
                const float n = Noise(static_cast<float>(x) / cell, static_cast<float>(y) / cell) * 0.85f +
                                Hash(x, y) * 0.15f;
                if (n < p.dissolveAmount) {
                    a = 0;
                } else if (n < p.dissolveAmount + 0.06f) {
                    r = 1, g = 0.75f, b = 0.35f;  // the burning rim
                }
            }
            px[0] = Byte(r);
            px[1] = Byte(g);
            px[2] = Byte(b);
            px[3] = Byte(a);
        }
    }
}

// maxSide must be above 0, since it is used as a divisor.
std::vector<std::uint8_t> Downscale(const std::vector<std::uint8_t>& rgba, int w, int h, int maxSide,
                                    int& outW, int& outH) {
    const int side = std::max(w, h);
    if (side <= maxSide || w <= 0 || h <= 0) {
        outW = w;
        outH = h;
        return rgba;
    }
    // Rounding the factor up guarantees the limit: 1000 x 300 with maxSide 256 gives f = 4 and a
    // 250 x 75 copy, where rounding down to 3 would leave 333.
    const int f = (side + maxSide - 1) / maxSide;
    outW = std::max(1, w / f);
    outH = std::max(1, h / f);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(outW) * static_cast<std::size_t>(outH) * 4);
    for (int y = 0; y < outH; ++y)
        for (int x = 0; x < outW; ++x) {
            unsigned sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < f; ++dy)
                for (int dx = 0; dx < f; ++dx) {
                    const std::size_t i =
                        (static_cast<std::size_t>(y * f + dy) * static_cast<std::size_t>(w) +
                         static_cast<std::size_t>(x * f + dx)) *
                        4;
                    for (int c = 0; c < 4; ++c) sum[c] += rgba[i + static_cast<std::size_t>(c)];
                }
            for (int c = 0; c < 4; ++c)
                out[(static_cast<std::size_t>(y) * static_cast<std::size_t>(outW) +
                     static_cast<std::size_t>(x)) *
                        4 +
                    static_cast<std::size_t>(c)] =
                    static_cast<std::uint8_t>(sum[c] / static_cast<unsigned>(f * f));
        }
    return out;
}

}  // namespace engine::render
