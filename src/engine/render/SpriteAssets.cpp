#include "engine/render/SpriteAssets.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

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

// The file of an address; empty when there is none.
std::filesystem::path FindFile(const std::string& address, const std::filesystem::path& contentRoot) {
    const std::filesystem::path base = contentRoot / "sprites" / FileStem(address);
    std::error_code ec;
    if (base.has_extension() && std::filesystem::exists(base, ec)) return base;
    for (const char* ext : {".svg", ".png"}) {
        std::filesystem::path p = base;
        p += ext;
        if (std::filesystem::exists(p, ec)) return p;
    }
    return {};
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

// The value of attribute name in the tag, quotes removed; empty when absent.
std::string_view Attribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const bool starts = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        std::size_t i = at + name.size();
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (!starts || i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return {};
        const std::size_t end = tag.find(tag[i], i + 1);
        return end == std::string_view::npos ? std::string_view{} : tag.substr(i + 1, end - i - 1);
    }
    return {};
}

// A number at the front of s, advancing s past it and any separators after it.
std::optional<float> Number(std::string_view& s) {
    while (!s.empty() && (std::isspace(static_cast<unsigned char>(s.front())) || s.front() == ','))
        s.remove_prefix(1);
    float v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc()) return std::nullopt;
    s.remove_prefix(static_cast<std::size_t>(end - s.data()));
    return v;
}

// A length in pixels at the rasteriser's 96 dots per inch; 0 for a share of the viewport (the
// rasteriser then takes the viewBox); nothing for units relative to a font.
std::optional<float> Length(std::string_view s) {
    const auto v = Number(s);
    if (!v) return std::nullopt;
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    if (s.empty() || s == "px") return *v;
    if (s == "%") return 0.f;
    if (s == "pt") return *v / 72.0f * 96.0f;
    if (s == "pc") return *v / 6.0f * 96.0f;
    if (s == "mm") return *v / 25.4f * 96.0f;
    if (s == "cm") return *v / 2.54f * 96.0f;
    if (s == "in") return *v * 96.0f;
    return std::nullopt;
}

// The sprites a catalogue has loaded (shared while in use) and the addresses that have no file.
struct SpriteCache {
    std::mutex mutex;
    std::unordered_map<std::string, std::weak_ptr<Sprite>> loaded;
    std::unordered_set<std::string> missing;
};

// The catalogue holds no settings of its kinds, so the loading of each catalogue is found here,
// weakly: an entry goes when the catalogue's loaders and the render module let go of it.
std::mutex gLoadingsMutex;
std::unordered_map<const AssetCatalogue*, std::weak_ptr<SpriteLoading>> gLoadings;

// A sprite of the address: shared when it is still in use, else read. Missing files are
// remembered, so that looks without some part do not ask the disk again.
std::shared_ptr<Sprite> Load(SpriteCache& cache, const SpriteLoading& loading, const std::string& address,
                             const std::filesystem::path& root, bool& missing, std::string& error) {
    {
        std::lock_guard lock(cache.mutex);
        if (cache.missing.count(address)) {
            missing = true;
            error = "no file for this address under " + (root / "sprites").string();
            return nullptr;
        }
        if (auto it = cache.loaded.find(address); it != cache.loaded.end())
            if (auto s = it->second.lock()) return s;
    }
    if (FindFile(address, root).empty()) {
        missing = true;
        std::lock_guard lock(cache.mutex);
        cache.missing.insert(address);
        error = "no file for this address under " + (root / "sprites").string();
        return nullptr;
    }
    auto s = LoadSpriteFile(address, root, error, loading.Pixels());
    if (s) {
        std::lock_guard lock(cache.mutex);
        cache.loaded[address] = s;
    }
    return s;
}

}  // namespace

std::optional<Vec2> SvgSize(std::string_view svg) {
    std::size_t open = svg.find("<svg");
    while (open != std::string_view::npos && open + 4 < svg.size() &&
           !std::isspace(static_cast<unsigned char>(svg[open + 4])))
        open = svg.find("<svg", open + 4);
    if (open == std::string_view::npos) return std::nullopt;
    const std::size_t close = svg.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view tag = svg.substr(open, close - open);
    std::optional<float> w = 0.f, h = 0.f;
    if (const auto a = Attribute(tag, "width"); !a.empty()) w = Length(a);
    if (const auto a = Attribute(tag, "height"); !a.empty()) h = Length(a);
    if (!w || !h) return std::nullopt;
    if (*w <= 0 || *h <= 0) {
        std::string_view box = Attribute(tag, "viewBox");
        const auto x = Number(box), y = Number(box), bw = Number(box), bh = Number(box);
        if (!x || !y || !bw || !bh || *bw <= 0 || *bh <= 0) return std::nullopt;
        if (*w <= 0) w = bw;
        if (*h <= 0) h = bh;
    }
    // The rasteriser rounds a fractional size up to whole pixels.
    return Vec2{std::ceil(*w), std::ceil(*h)};
}

std::shared_ptr<Sprite> LoadSpriteFile(const std::string& address, const std::filesystem::path& contentRoot,
                                       std::string& error, bool pixels) {
    const std::filesystem::path file = FindFile(address, contentRoot);
    if (file.empty()) {
        error = "no file " + (contentRoot / "sprites" / FileStem(address)).string() + ".svg or .png";
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    auto bytes =
        std::make_shared<std::string>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (bytes->empty()) {
        error = "the file " + file.string() + " is empty or unreadable";
        return nullptr;
    }
    const bool svg = file.extension() == ".svg";
    if (!pixels && svg)
        if (const auto size = SvgSize(*bytes)) {
            auto sprite = std::make_shared<Sprite>();
            sprite->address = address;
            sprite->size = *size;
            sprite->svg = std::move(bytes);
            return sprite;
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
    if (svg) sprite->svg = std::move(bytes);
    if (!pixels) {
        // Only the size was wanted, and the file would not say it without being drawn.
        sprite->rgba = {};
        sprite->width = sprite->height = 0;
    }
    return sprite;
}

std::shared_ptr<SpriteLoading> SpriteLoading::Of(const AssetCatalogue& catalogue) {
    std::lock_guard lock(gLoadingsMutex);
    std::erase_if(gLoadings, [](const auto& e) { return e.second.expired(); });
    auto& slot = gLoadings[&catalogue];
    auto loading = slot.lock();
    if (!loading) {
        loading = std::make_shared<SpriteLoading>();
        slot = loading;
    }
    return loading;
}

void RegisterSpriteKind(AssetCatalogue& catalogue) {
    auto cache = std::make_shared<SpriteCache>();
    auto loading = SpriteLoading::Of(catalogue);
    catalogue.RegisterKind<Sprite>(
        [cache, loading](const std::string& address, const std::filesystem::path& root, std::string& error) {
            bool missing = false;
            return Load(*cache, *loading, address, root, missing, error);
        });
    catalogue.RegisterKind<OptionalSprite>(
        [cache, loading](const std::string& address, const std::filesystem::path& root, std::string& error) {
            bool missing = false;
            auto s = Load(*cache, *loading, address, root, missing, error);
            if (!s && !missing) return std::shared_ptr<OptionalSprite>();
            error.clear();
            return std::make_shared<OptionalSprite>(OptionalSprite{std::move(s)});
        });
}

}  // namespace engine::render
