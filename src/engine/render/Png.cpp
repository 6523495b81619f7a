/*
 * Moves pictures between tightly packed RGBA buffers and image files by way of SDL surfaces. Both
 * directions report failure through their result, and only saving logs it.
 */
#include "engine/render/Png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/Log.h"

namespace engine::render {

bool SavePng(const std::filesystem::path& path, const Pixels& pixels) {
    // SDL would read past the end of a buffer shorter than its dimensions claim.
    if (pixels.width <= 0 || pixels.height <= 0 ||
        pixels.rgba.size() <
            static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height) * 4) {
        log::Error("no picture to save as " + path.string());
        return false;
    }
    // The surface borrows the pixels without copying them, so they must outlive it. Saving only
    // reads them, which is why the const_cast is acceptable.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba.data()), pixels.width,
                                           pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        log::Error(std::string("picture could not be prepared: ") + SDL_GetError());
        return false;
    }
    std::error_code ec;
    // An error here is not reported by itself; if the directory is still missing, the save below
    // fails and logs it.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    const int rc = IMG_SavePNG(s, path.string().c_str());
    SDL_FreeSurface(s);
    if (rc != 0) {
        log::Error("the picture could not be written to " + path.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

bool LoadPicture(const std::filesystem::path& path, Pixels& out) {
    SDL_Surface* raw = IMG_Load(path.string().c_str());
    if (!raw) return false;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    // Up to here out is untouched, so a failed load leaves the caller's picture as it was.
    if (!s) return false;
    out.width = s->w;
    out.height = s->h;
    out.rgba.resize(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h) * 4);
    // Rows are copied one by one because the surface's pitch may be larger than width * 4.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&out.rgba[static_cast<std::size_t>(y) * static_cast<std::size_t>(s->w) * 4],
                    static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch,
                    static_cast<std::size_t>(s->w) * 4);
    SDL_FreeSurface(s);
    return true;
}

}  // namespace engine::render
