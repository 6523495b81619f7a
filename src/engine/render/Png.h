#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine::render {

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // top row first
    // Channel values of one pixel (x from the left, y from the top).
    const std::uint8_t* At(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)) *
                     4];
    }
};

bool SavePng(const std::filesystem::path& path, const Pixels& pixels);
// Any picture SDL_image reads (PNG, SVG at its own size); nothing on failure.
bool LoadPicture(const std::filesystem::path& path, Pixels& out);

}  // namespace engine::render
