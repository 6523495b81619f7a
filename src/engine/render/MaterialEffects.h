#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/Material.h"

namespace engine::render {

// The colour parameters a material may carry, with the values that change nothing.
struct ColorParams {
    float hsvShift = 0;        // "_HsvShift": hue turned by this many degrees
    float hsvSaturation = 1;   // "_HsvSaturation": saturation multiplied
    float greyscaleBlend = 0;  // "_GreyscaleBlend": 0 colour .. 1 grey
    float negativeAmount = 0;  // "_NegativeAmount": 0 as is .. 1 inverted
    float dissolveAmount = 0;  // "_DissolveAmount": 0 whole .. 1 and above gone

    static ColorParams From(const Material& m);
    bool Identity() const;
};

// Recolours straight-alpha RGBA pixels in place: hue and saturation first, then greyscale, then
// the negative, then the dissolve (pixels whose noise value lies below the amount vanish, with a
// glowing rim just above it).
void ApplyColorParams(std::vector<std::uint8_t>& rgba, int w, int h, const ColorParams& p);

// A box-filtered copy no larger than maxSide on its longer side (the pixels as they are when
// already small enough).
std::vector<std::uint8_t> Downscale(const std::vector<std::uint8_t>& rgba, int w, int h, int maxSide,
                                    int& outW, int& outH);

}  // namespace engine::render
