/*
 * Builds sprites from raw pixels or one colour, the latter passing through the former as a 1x1
 * picture.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine::render {

std::uint64_t Sprite::NextId() {
    static std::atomic<std::uint64_t> next{1};
    // Relaxed order is enough: ids need only differ between threads, and publish no other data.
    return next.fetch_add(1, std::memory_order_relaxed);
}

std::shared_ptr<Sprite> Sprite::FromPixels(std::string address, int w, int h,
                                           std::vector<std::uint8_t> rgba) {
    auto s = std::make_shared<Sprite>();
    s->address = std::move(address);
    s->width = w;
    s->height = h;
    s->rgba = std::move(rgba);
    s->size = {static_cast<float>(w), static_cast<float>(h)};
    return s;
}

std::shared_ptr<Sprite> Sprite::FromColor(Color c, float pixelsPerUnit) {
    auto byte = [](float v) {
        // Clamping first keeps 1.2 at 255 instead of wrapping; 0.5 gives 127.5, rounded to 128.
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
    };
    auto s = FromPixels("(colour)", 1, 1, {byte(c.r), byte(c.g), byte(c.b), byte(c.a)});
    s->pixelsPerUnit = pixelsPerUnit;
    return s;
}

}  // namespace engine::render
