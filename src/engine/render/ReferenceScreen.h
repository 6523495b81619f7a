#pragma once
#include <algorithm>

#include "engine/scene/Math.h"

namespace engine::render {

// The landscape screen the game is laid out for. The output shows it scaled uniformly to fit,
// the spare room on the longer side added; the world camera's pixels per unit are reference pixels.
inline constexpr Vec2 kReferenceScreen{1920, 1080};

// Output pixels per reference pixel.
inline float ReferenceScale(Vec2 output) {
    return std::min(output.x / kReferenceScreen.x, output.y / kReferenceScreen.y);
}

}  // namespace engine::render
