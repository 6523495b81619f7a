#include "engine/render/SpriteAssets.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <unordered_map>

#include "engine/assets/AssetCatalogue.h"
#include "engine/scene/Node.h"

namespace engine::render {

namespace {

std::filesystem::path FileStem(const std::string& address) {
    std::string a = address;
    if (const auto open = a.find('['); open != std::string::npos && a.back() == ']')
        a = a.substr(0, open) + "/" + a.substr(open + 1, a.size() - open - 2);
    return a;
}

std::shared_ptr<Sprite> FromSurface(const std::string& address, SDL_Surface* raw) {
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    if (!s) return nullptr;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h) * 4);
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&px[static_cast<std::size_t>(y) * static_cast<std::size_t>(s->w) * 4],
                    static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch,
                    static_cast<std::size_t>(s->w) * 4);
    auto sprite = Sprite::FromPixels(address, s->w, s->h, std::move(px));
    SDL_FreeSurface(s);
    return sprite;
}

}  // namespace

std::shared_ptr<Sprite> LoadSpriteFile(const std::string& address, const std::filesystem::path& contentRoot,
                                       std::string& error) {
    const std::filesystem::path base = contentRoot / "sprites" / FileStem(address);
    std::error_code ec;
    std::filesystem::path file;
    if (base.has_extension() && std::filesystem::exists(base, ec)) {
        file = base;
    } else {
        for (const char* ext : {".svg", ".png"}) {
            std::filesystem::path p = base;
            p += ext;
            if (std::filesystem::exists(p, ec)) {
                file = p;
                break;
            }
        }
    }
    if (file.empty()) {
        error = "no file " + base.string() + ".svg or .png";
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    auto bytes =
        std::make_shared<std::string>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (bytes->empty()) {
        error = "the file " + file.string() + " is empty or unreadable";
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    SDL_Surface* raw = IMG_Load_RW(rw, 1);
    if (!raw) {
        error = std::string("the picture could not be decoded: ") + IMG_GetError();
        return nullptr;
    }
    auto sprite = FromSurface(address, raw);
    SDL_FreeSurface(raw);
    if (!sprite) {
        error = "the picture could not be converted";
        return nullptr;
    }
    if (file.extension() == ".svg") sprite->svg = std::move(bytes);
    return sprite;
}

void RegisterSpriteKind(AssetCatalogue& catalogue) {
    struct Cache {
        std::mutex mutex;
        std::unordered_map<std::string, std::weak_ptr<Sprite>> loaded;
    };
    auto cache = std::make_shared<Cache>();
    catalogue.RegisterKind<Sprite>(
        [cache](const std::string& address, const std::filesystem::path& root, std::string& error) {
            {
                std::lock_guard lock(cache->mutex);
                if (auto it = cache->loaded.find(address); it != cache->loaded.end())
                    if (auto s = it->second.lock()) return s;
            }
            auto s = LoadSpriteFile(address, root, error);
            if (s) {
                std::lock_guard lock(cache->mutex);
                cache->loaded[address] = s;
            }
            return s;
        });
}

}  // namespace engine::render
