#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Math.h"

namespace engine::render {

// A picture in memory: straight-alpha RGBA bytes, top row first. Sprites from SVG keep their
// source so that the renderer can rasterise them again when they are drawn much larger.
struct Sprite {
    std::string address;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    Vec2 size;  // the art's own size in pixels; world size is size / pixelsPerUnit
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    std::shared_ptr<const std::string> svg;
    std::uint64_t id = NextId();

    static std::uint64_t NextId();
    static std::shared_ptr<Sprite> FromPixels(std::string address, int w, int h,
                                              std::vector<std::uint8_t> rgba);
    // A 1x1 picture of one colour.
    static std::shared_ptr<Sprite> FromColor(Color c, float pixelsPerUnit = 1);
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine::render
