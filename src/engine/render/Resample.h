#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Math.h"

namespace engine::render {

// Pictures made ready for the software blitter, which copies unscaled, untinted pictures fast
// and everything else slowly. Sources are straight-alpha RGBA bytes; results are ARGB8888 words,
// tinted, filtered with premultiplied alpha (no dark fringes).

// The whole source at w x h, optionally mirrored.
void ResampleUpright(const std::uint8_t* src, int sw, int sh, int w, int h, Color tint, bool flipX,
                     bool flipY, std::vector<std::uint32_t>& out);

// The source mapped onto the parallelogram with the picture's top-left corner at `origin` and
// edges e1 (along its top row) and e3 (down its left side), in a w x h box whose top-left pixel is
// at (0, 0); only the part uvMin..uvMax of the picture is drawn.
void ResampleAffine(const std::uint8_t* src, int sw, int sh, Vec2 origin, Vec2 e1, Vec2 e3, Vec2 uvMin,
                    Vec2 uvMax, int w, int h, Color tint, std::vector<std::uint32_t>& out);

}  // namespace engine::render
