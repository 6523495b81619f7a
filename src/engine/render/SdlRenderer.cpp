/*
 * Draws sprites, triangles and text through an SDL_Renderer and keeps the pictures it prepares
 * from frame to frame. DrawQuad gets pixels from SourceFor, then Piece either copies a version
 * baked at the drawn size or draws the source's own texture; DrawTriangles uses that texture
 * directly, and DrawText keeps one texture per string and style. Each change of a source's pixels
 * gives it a new serial, so copies made from the old pixels are no longer found and age out.
 * BeginFrame must start each frame, because its counter stamps cache entries and decides which are
 * released.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/FontFile.h"
#include "engine/render/MaterialEffects.h"
#include "engine/render/Resample.h"

namespace engine::render {

namespace {

// Values outside 0 to 1 saturate instead of wrapping round in the cast; 0.5 gives 127.5, rounded
// to 128.
std::uint8_t B(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

// The font file is read once; one TTF_Font per pixel size and weight.
class FontSet {
  public:
    // The fonts read from data_, which is still alive here because members are destroyed after
    // this body has run.
    ~FontSet() {
        for (auto& [k, f] : fonts_) TTF_CloseFont(f);
    }
    // The returned font stays owned by the set and must not be closed by the caller. A size that
    // fails to open is not remembered, so the next call tries and logs again.
    TTF_Font* Get(int px, bool bold) {
        if (!Load()) return nullptr;
        px = std::clamp(px, 2, 400);
        const auto key = std::make_pair(px, bold);
        if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
        // SDL reads the bytes in place without copying them, so data_ must stay unchanged while
        // any font is open. Load fills it once, before the first font is made.
        SDL_RWops* rw = SDL_RWFromConstMem(data_.data(), static_cast<int>(data_.size()));
        // The 1 hands rw over to SDL_ttf, which closes it along with the font; the final 0 picks
        // the first face in the file.
        TTF_Font* f = TTF_OpenFontIndexRW(rw, 1, px, 0);
        if (!f) {
            log::Error(std::string("font could not be opened at size ") + std::to_string(px) + ": " +
                       TTF_GetError());
            return nullptr;
        }
        // The bold style is synthesised by SDL_ttf from the same face, so no second font file is
        // needed.
        if (bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        fonts_.emplace(key, f);
        return f;
    }
    bool Available() { return Load(); }

  private:
    bool Load() {
        if (tried_) return !data_.empty();
        // Set before the search, so a missing or unreadable font costs one attempt and one log
        // entry rather than one per text.
        tried_ = true;
        const std::string path = FindGameFont();
        if (path.empty()) {
            log::Error(
                "the game's font (wqy-microhei.ttc, package fonts-wqy-microhei) was not found; texts are not "
                "drawn");
            return false;
        }
        std::ifstream in(path, std::ios::binary);
        data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (data_.empty()) log::Error("the font file " + path + " could not be read");
        return !data_.empty();
    }
    std::vector<char> data_;
    bool tried_ = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

// Measures text with the same fonts that draw it. Glyphs are measured at a whole pixel size and
// the result is scaled to the size asked for; without a font the approximate metrics answer
// instead.
class SdlMetrics : public TextMetrics {
  public:
    explicit SdlMetrics(FontSet& fonts) : fonts_(fonts) {}
    float Advance(char32_t cp, float size, bool bold) const override {
        const int px = Px(size);
        // The three parts cannot overlap: bold takes bit 0, px is at most 400 and fits in bits 1
        // to 9, and the code point starts at bit 20.
        const std::uint64_t key =
            (static_cast<std::uint64_t>(cp) << 20) | (static_cast<std::uint64_t>(px) << 1) | (bold ? 1u : 0u);
        auto it = advances_.find(key);
        if (it == advances_.end()) {
            // The estimate stands when there is no font or the glyph has no metrics, and it is
            // cached like a measured value.
            float adv = ApproximateMetrics::Instance().Advance(cp, static_cast<float>(px), bold);
            if (TTF_Font* f = fonts_.Get(px, bold)) {
                int a = 0;
                if (TTF_GlyphMetrics32(f, static_cast<Uint32>(cp), nullptr, nullptr, nullptr, nullptr, &a) ==
                    0)
                    adv = static_cast<float>(a);
            }
            it = advances_.emplace(key, adv).first;
        }
        // The cache holds the advance at px, so it is scaled here. For size 13.4, px is 13, and a
        // cached advance of 7 becomes 7 * 13.4 / 13, about 7.22.
        return it->second * size / static_cast<float>(px);
    }
    // Uses the regular weight for bold text too, so mixing weights does not change the line
    // spacing.
    float LineHeight(float size) const override {
        const int px = Px(size);
        TTF_Font* f = fonts_.Get(px, false);
        return f ? static_cast<float>(TTF_FontLineSkip(f)) * size / static_cast<float>(px)
                 : ApproximateMetrics::Instance().LineHeight(size);
    }
    float Ascent(float size) const override {
        const int px = Px(size);
        TTF_Font* f = fonts_.Get(px, false);
        return f ? static_cast<float>(TTF_FontAscent(f)) * size / static_cast<float>(px)
                 : ApproximateMetrics::Instance().Ascent(size);
    }

  private:
    // The same limits as in FontSet::Get, so the size divided by is the size the font was opened
    // at. The lower limit also keeps that divisor from being zero.
    static int Px(float size) { return std::clamp(static_cast<int>(std::lround(size)), 2, 400); }
    FontSet& fonts_;
    mutable std::unordered_map<std::uint64_t, float> advances_;
};

// Textures are kept as ARGB8888, the layout SDL's blitters and window renderers handle fastest.
void UpdateFromRgba(SDL_Texture* t, const std::uint8_t* rgba, int w, int h) {
    std::vector<std::uint8_t> argb(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    // RGBA32 names a byte order in memory, while ARGB8888 names a 32-bit word, so SDL does the
    // reordering correctly on either endianness.
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, rgba, w * 4, SDL_PIXELFORMAT_ARGB8888, argb.data(),
                      w * 4);
    SDL_UpdateTexture(t, nullptr, argb.data(), w * 4);
}

// Returns a texture the caller must destroy, or null after logging the error.
SDL_Texture* Upload(SDL_Renderer* r, const std::uint8_t* rgba, int w, int h) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) {
        log::Error(std::string("texture could not be made: ") + SDL_GetError());
        return nullptr;
    }
    UpdateFromRgba(t, rgba, w, h);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// From this size on a baked picture is drawn in spans, and faded by the blitter.
constexpr int kSpannedPixels = 256 * 256;

// Two coordinates within a hundredth of a pixel count as equal, so rounding noise does not push an
// upright quad onto the slower turned path.
bool Near(float a, float b) {
    return std::abs(a - b) < 0.01f;
}

// SDL_ttf counts its users; fonts must be closed before the last one leaves.
struct TtfUser {
    TtfUser() {
        if (TTF_Init() != 0) log::Error(std::string("SDL_ttf could not start: ") + TTF_GetError());
    }
    ~TtfUser() { TTF_Quit(); }
};

}  // namespace

struct SdlRenderer::Impl {
    TtfUser ttf;  // first in, last out
    SDL_Renderer* r = nullptr;
    SDL_Surface* surface = nullptr;  // offscreen target
    // The software blitter is fast only at copying pictures as they are, so there every sprite is
    // drawn from a copy baked at its drawn size, tint and turn; other renderers scale on the GPU.
    bool bake = false;
    // Declared after ttf and therefore destroyed before it, which closes the fonts while SDL_ttf
    // is still running. The metrics below hold a reference to this member and so must follow it.
    FontSet fonts;
    SdlMetrics metrics{fonts};
    RenderStats* stats = nullptr;
    // Raised by BeginFrame. Cache entries copy it into their used field on each draw, and its
    // distance from that field is their age in frames.
    std::uint64_t frame = 0;
    // Last serial handed out. It is raised before use, so real serials start at 1 and 0 marks a
    // source that has just been created.
    std::uint64_t serials = 0;

    // A picture as the renderer keeps it: the sprite's own pixels, an SVG rasterised larger, or a
    // copy recoloured by a material; with its texture once drawn directly.
    struct Source {
        // Weak, so the cache does not keep a sprite alive; Purge removes the entry once the sprite
        // is gone.
        std::weak_ptr<const Sprite> owner;
        std::vector<std::uint8_t> own;  // empty: the sprite's pixels
        int w = 0, h = 0;
        std::uint64_t serial = 0;  // new whenever the pixels change
        std::uint64_t materialVersion = ~0ull;
        SDL_Texture* tex = nullptr;
        // The serial that tex was uploaded from. When it differs from serial, Direct uploads the
        // pixels again.
        std::uint64_t texSerial = 0;
        std::uint64_t used = 0;
        const std::uint8_t* Pixels(const Sprite& s) const { return own.empty() ? s.rgba.data() : own.data(); }
    };
    // Pointers to entries stay valid while others are added, which lets SourceFor hand them out.
    // Entries are erased only in Purge, before a frame's drawing begins.
    std::unordered_map<std::uint64_t, Source> sources;

    struct Span {
        SDL_Rect rect;
        bool opaque;
    };
    // Holds what decides the baked pixels. Upright copies have a positive w and h while turned
    // ones leave both at 0, so the two kinds never share an entry even if their shape numbers
    // agree.
    struct BakeKey {
        std::uint64_t serial;
        std::int32_t w, h;
        std::uint32_t tint;
        std::int32_t
            shape[8];  // turned quads: edges in quarter pixels and the uv rect; mirroring for upright ones
        bool operator==(const BakeKey&) const = default;
    };
    // Values are widened through an unsigned 32-bit type, so a negative edge does not fill the
    // upper half with ones. The last step folds high bits into the low ones.
    struct BakeHash {
        std::size_t operator()(const BakeKey& k) const {
            std::uint64_t h = k.serial * 0x9E3779B97F4A7C15ull;
            auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 0x100000001B3ull; };
            mix(static_cast<std::uint32_t>(k.w));
            mix(static_cast<std::uint32_t>(k.h));
            mix(k.tint);
            for (auto v : k.shape) mix(static_cast<std::uint32_t>(v));
            return static_cast<std::size_t>(h ^ (h >> 29));
        }
    };
    static BakeKey MakeKey(std::uint64_t serial, int w, int h, std::uint32_t tint,
                           const std::int32_t shape[8]) {
        BakeKey k{serial, w, h, tint, {}};
        std::copy(shape, shape + 8, k.shape);
        return k;
    }
    // An opaque white tint as Impl::Pack writes it, with all four bytes at 255.
    static constexpr std::uint32_t kUntinted = 0xffffffffu;

    struct Baked {
        // May stay null: BakedUpright also creates entries just to remember a colour, and a failed
        // upload leaves one behind. Such entries count for no bytes and are filled when next
        // needed.
        SDL_Texture* t = nullptr;
        int w = 0, h = 0;
        std::uint64_t used = 0;
        // On the plain copy: the colour last asked for over it, and when.
        std::uint32_t lastTint = kUntinted;
        std::uint64_t lastTintFrame = 0;
        // Large pictures are drawn part by part: what is clear is skipped and what is solid is
        // copied without blending, which the blitter does several times faster. Empty: drawn whole.
        std::vector<Span> spans;
    };
    std::unordered_map<BakeKey, Baked, BakeHash> baked;
    // Sum of Bytes over the entries in baked. It grows right after an upload and shrinks in Drop,
    // so an entry has to be dropped before it is erased.
    std::size_t bakedBytes = 0;
    // Receives the pixels of the copy being baked. UploadArgb and FindSpans read them, so both
    // must run before the next resampling overwrites them.
    std::vector<std::uint32_t> scratch;

    std::vector<Span> open;         // scratch of FindSpans
    SDL_Texture* tinted = nullptr;  // where a changing colour is laid over a plain copy
    int tintedW = 0, tintedH = 0;

    // The part src of the plain copy b at dst, multiplied by mod: the copy's pixels tinted into a
    // scratch texture by tables, then blended as any copy. SDL's own modulated blend takes about
    // twice as long per pixel. False when the copy cannot be read.
    bool CopyTinted(Baked& b, const SDL_Rect& src, const SDL_Rect& dst, SDL_Color mod) {
        // The scratch texture only ever grows, each side on its own: after a 100 x 20 copy and a
        // 30 x 60 one it measures 100 x 60. This avoids making a new texture each time sizes
        // alternate.
        if (!tinted || tintedW < b.w || tintedH < b.h) {
            if (tinted) SDL_DestroyTexture(tinted);
            tintedW = std::max(tintedW, b.w);
            tintedH = std::max(tintedH, b.h);
            tinted =
                SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, tintedW, tintedH);
            if (!tinted) {
                // Forgetting the failed size lets the next call ask for just what it needs,
                // instead of the same size again.
                tintedW = tintedH = 0;
                return false;
            }
            SDL_SetTextureBlendMode(tinted, SDL_BLENDMODE_BLEND);
        }
        void* from = nullptr;
        int fromPitch = 0;
        // SDL locks streaming textures only, which is why UploadArgb makes them that way.
        if (SDL_LockTexture(b.t, nullptr, &from, &fromPitch) != 0) return false;
        void* to = nullptr;
        int toPitch = 0;
        const SDL_Rect area{0, 0, b.w, b.h};
        if (SDL_LockTexture(tinted, &area, &to, &toPitch) != 0) {
            SDL_UnlockTexture(b.t);
            return false;
        }
        std::uint32_t ta[256], tr[256], tg[256], tb[256];
        for (std::uint32_t v = 0; v < 256; ++v) {
            // Each table holds its channel already multiplied and shifted into place, so a pixel
            // costs four lookups and no multiplication. Adding 127 rounds to nearest: 200 with a
            // mod of 128 gives 25727 / 255 = 100.
            ta[v] = (v * mod.a + 127) / 255 << 24;
            tr[v] = (v * mod.r + 127) / 255 << 16;
            tg[v] = (v * mod.g + 127) / 255 << 8;
            tb[v] = (v * mod.b + 127) / 255;
        }
        for (int y = 0; y < b.h; ++y) {
            // Pitches are in bytes and may be wider than the row, so each row start is found from
            // a byte pointer.
            const auto* in = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(from) +
                                                                    y * fromPitch);
            auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(to) + y * toPitch);
            for (int x = 0; x < b.w; ++x) {
                const std::uint32_t p = in[x];
                out[x] = ta[p >> 24] | tr[(p >> 16) & 255] | tg[(p >> 8) & 255] | tb[p & 255];
            }
        }
        // Unlocking hands the written pixels to SDL and has to happen before the texture is drawn.
        SDL_UnlockTexture(tinted);
        SDL_UnlockTexture(b.t);
        SDL_RenderCopy(r, tinted, &src, &dst);
        return true;
    }

    // The solid and the partly clear stretches of a baked picture, in cells of 32 x 16 pixels
    // joined along rows and then down columns; wholly clear cells are left out.
    void FindSpans(const std::uint32_t* px, int w, int h, std::vector<Span>& out) {
        constexpr int kCellW = 32, kCellH = 16;
        out.clear();
        open.clear();
        std::vector<Span> row;
        for (int y = 0; y < h; y += kCellH) {
            const int ch = std::min(kCellH, h - y);
            row.clear();
            for (int x = 0; x < w; x += kCellW) {
                const int cw = std::min(kCellW, w - x);
                bool clear = true, solid = true;
                // Stops reading rows as soon as the cell is known to be neither clear nor solid,
                // since nothing further could change the outcome.
                for (int yy = y; yy < y + ch && (clear || solid); ++yy) {
                    const std::uint32_t* p =
                        px + static_cast<std::size_t>(yy) * static_cast<std::size_t>(w) + x;
                    for (int i = 0; i < cw; ++i) {
                        const std::uint32_t a = p[i] >> 24;
                        clear = clear && a == 0;
                        solid = solid && a == 255;
                    }
                }
                if (clear) continue;
                // Cells join only when they touch and are of the same kind. Two solid cells
                // followed by a partly clear one give a solid stretch 64 wide and a blended one 32
                // wide. A clear cell leaves a gap, which the x test notices.
                if (!row.empty() && row.back().opaque == solid && row.back().rect.x + row.back().rect.w == x)
                    row.back().rect.w += cw;
                else
                    row.push_back({{x, y, cw, ch}, solid});
            }
            // A stretch just like one of the row above makes it taller.
            std::vector<Span> stillOpen;
            for (const Span& r : row) {
                auto same = std::find_if(open.begin(), open.end(), [&](const Span& o) {
                    return o.opaque == r.opaque && o.rect.x == r.rect.x && o.rect.w == r.rect.w &&
                           o.rect.y + o.rect.h == y;
                });
                // A match moves from open to stillOpen with its new height. A solid area 64 x 48
                // thus grows from 16 to 32 to 48 and ends as a single span.
                if (same != open.end()) {
                    Span grown = *same;
                    grown.rect.h += ch;
                    open.erase(same);
                    stillOpen.push_back(grown);
                } else {
                    stillOpen.push_back(r);
                }
            }
            // Whatever is left in open found no continuation in this row, so it is finished; the
            // row's own stretches become the candidates for the next.
            for (const Span& o : open) out.push_back(o);
            open = std::move(stillOpen);
        }
        // Stretches that reach the bottom edge have no later row to close them.
        for (const Span& o : open) out.push_back(o);
    }

    // The part src of a baked picture at dst (same size), its colour multiplied by mod, span by
    // span when it has them.
    void CopyBaked(Baked& b, const SDL_Rect& src, const SDL_Rect& dst, SDL_Color mod) {
        const std::uint8_t alpha = mod.a;
        // The mods belong to the texture, which later draws share, so they are set back to neutral
        // at the end.
        SDL_SetTextureColorMod(b.t, mod.r, mod.g, mod.b);
        SDL_SetTextureAlphaMod(b.t, alpha);
        if (b.spans.empty()) {
            SDL_RenderCopy(r, b.t, &src, &dst);
        } else {
            for (const Span& sp : b.spans) {
                SDL_Rect part;
                // With src starting at x = 100, a span covering 96 to 160 is cut to 100 to 160,
                // and the offset below places it exactly at dst.x.
                if (!SDL_IntersectRect(&sp.rect, &src, &part)) continue;
                const SDL_Rect to{dst.x + part.x - src.x, dst.y + part.y - src.y, part.w, part.h};
                // A solid span may skip blending only while the alpha mod is 255; during a fade it
                // has to mix with what lies behind it.
                const bool copy = sp.opaque && alpha == 255;
                SDL_SetTextureBlendMode(b.t, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_RenderCopy(r, b.t, &part, &to);
            }
            SDL_SetTextureBlendMode(b.t, SDL_BLENDMODE_BLEND);
        }
        SDL_SetTextureColorMod(b.t, 255, 255, 255);
        SDL_SetTextureAlphaMod(b.t, 255);
    }

    // A null texture records that the text could not be rendered, so it is not attempted again on
    // each draw.
    struct TextTex {
        SDL_Texture* t = nullptr;
        int w = 0, h = 0;
        std::uint64_t used = 0;
    };
    std::unordered_map<std::string, TextTex> texts;
    // Reused for building keys, so that looking up a known text need not allocate a new string
    // each time.
    std::string keyBuf;

    // Textures go first because destroying the renderer would free them too and leave these
    // pointers dangling. The surface goes last, as an offscreen renderer draws into it.
    ~Impl() {
        for (auto& [k, e] : sources)
            if (e.tex) SDL_DestroyTexture(e.tex);
        for (auto& [k, e] : baked)
            if (e.t) SDL_DestroyTexture(e.t);
        for (auto& [k, e] : texts)
            if (e.t) SDL_DestroyTexture(e.t);
        if (tinted) SDL_DestroyTexture(tinted);
        if (r) SDL_DestroyRenderer(r);
        if (surface) SDL_FreeSurface(surface);
    }

    // Finds or prepares the pixels for a sprite, recoloured when the material asks for it. neededW
    // and neededH are the pixels the whole picture would cover on screen. Null means there is
    // nothing to draw; otherwise the entry stays owned by sources.
    Source* SourceFor(const SpritePtr& s, const Material* m, float neededW, float neededH) {
        // A material that leaves colours as they are shares the sprite's plain entry, which saves
        // a second copy of the same pixels.
        const bool effect = m && !ColorParams::From(*m).Identity();
        const std::uint64_t key = effect ? (s->id * 0x9E3779B97F4A7C15ull) ^ m->Id() : s->id;
        Source& src = sources[key];
        src.used = frame;
        if (src.serial == 0) {
            src.owner = s;
            src.w = s->width;
            src.h = s->height;
            src.serial = ++serials;
            // A sprite loaded for its size only is drawn from its source.
            if (s->rgba.empty() && !effect) RasteriseOwnSize(*s, src);
        }
        if (effect) {
            // Recolouring starts again from the sprite's original pixels whenever the version
            // moves on, so one setting is never applied on top of another.
            if (src.materialVersion != m->Version()) {
                Source base;
                const bool own = s->rgba.empty();
                if (own && !RasteriseOwnSize(*s, base)) return nullptr;
                const auto& px = own ? base.own : s->rgba;
                if (px.empty()) return nullptr;
                src.own = Downscale(px, own ? base.w : s->width, own ? base.h : s->height, 512, src.w, src.h);
                ApplyColorParams(src.own, src.w, src.h, ColorParams::From(*m));
                src.materialVersion = m->Version();
                // The new serial makes Direct upload again and hides the copies baked from the
                // earlier colours.
                src.serial = ++serials;
            }
            return &src;
        }
        if (src.w <= 0 || src.h <= 0 || (s->rgba.empty() && src.own.empty())) return nullptr;
        // An SVG drawn much larger than it was rasterised is rasterised again at the size needed.
        if (s->svg &&
            (neededW > static_cast<float>(src.w) * 1.5f || neededH > static_cast<float>(src.h) * 1.5f) &&
            s->size.x > 0 && s->size.y > 0) {
            // The extra quarter leaves room to grow. A 100 x 100 drawing needed at 200 is
            // rasterised at 250, and the next round starts only above 375. The first term keeps
            // the longer side at about 4096.
            const float scale = std::min(4096.f / std::max(s->size.x, s->size.y),
                                         std::max(neededW / s->size.x, neededH / s->size.y) * 1.25f);
            const int w = std::max(1, static_cast<int>(std::ceil(s->size.x * scale)));
            const int h = std::max(1, static_cast<int>(std::ceil(s->size.y * scale)));
            // Without the width test a drawing already at the size limit would be rasterised on
            // each draw. If rasterising fails, the earlier pixels and serial stay in use.
            if (w > src.w && Rasterise(*s, w, h, src)) src.serial = ++serials;
        }
        return &src;
    }

    static bool RasteriseOwnSize(const Sprite& s, Source& into) {
        // Sides below 1 would become 0 in the casts that follow.
        if (!s.svg || s.size.x < 1 || s.size.y < 1) return false;
        return Rasterise(s, static_cast<int>(s.size.x), static_cast<int>(s.size.y), into);
    }

    // Writes to into only once both SDL steps have succeeded, so a failure leaves its earlier
    // picture intact. Raising the serial is left to the caller.
    static bool Rasterise(const Sprite& s, int w, int h, Source& into) {
        SDL_RWops* rw = SDL_RWFromConstMem(s.svg->data(), static_cast<int>(s.svg->size()));
        SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, w, h);
        // SDL_image does not close the stream in this call, so it is closed here whether or not
        // loading worked.
        SDL_RWclose(rw);
        if (!raw) return false;
        SDL_Surface* conv = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        if (!conv) return false;
        into.own.resize(static_cast<std::size_t>(conv->w) * static_cast<std::size_t>(conv->h) * 4);
        // Copied row by row because the surface may pad its rows, while own is tightly packed.
        for (int y = 0; y < conv->h; ++y)
            std::memcpy(&into.own[static_cast<std::size_t>(y) * static_cast<std::size_t>(conv->w) * 4],
                        static_cast<std::uint8_t*>(conv->pixels) + y * conv->pitch,
                        static_cast<std::size_t>(conv->w) * 4);
        // Taken from the finished surface rather than from the request, so that w and h always
        // describe what own contains.
        into.w = conv->w;
        into.h = conv->h;
        SDL_FreeSurface(conv);
        return true;
    }

    // Returns the source's texture at its own size, uploading only when the pixels have changed
    // since the last time. After a failed upload tex is null, so the next call tries again.
    SDL_Texture* Direct(Source& src, const Sprite& s) {
        if (src.tex && src.texSerial == src.serial) return src.tex;
        int tw = 0, th = 0;
        if (src.tex) SDL_QueryTexture(src.tex, nullptr, nullptr, &tw, &th);
        // With an unchanged size the texture is refilled in place, which spares making a new one
        // whenever an animated material recolours its picture.
        if (src.tex && tw == src.w && th == src.h) {
            UpdateFromRgba(src.tex, src.Pixels(s), src.w, src.h);
        } else {
            if (src.tex) SDL_DestroyTexture(src.tex);
            src.tex = Upload(r, src.Pixels(s), src.w, src.h);
        }
        src.texSerial = src.serial;
        ++stats->textureUploads;
        return src.tex;
    }

    // Expects scratch to hold exactly w x h words. The caller stores the texture and adds its
    // bytes to bakedBytes.
    SDL_Texture* UploadArgb(int w, int h) {
        // Streaming, so that a plain copy can be read back to lay a changing colour over it.
        SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!t) return nullptr;
        SDL_UpdateTexture(t, nullptr, scratch.data(), w * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        ++stats->textureUploads;
        return t;
    }

    // Gives the tint as a number for keys and comparisons. Its byte order is RGBA, unlike the ARGB
    // pixel words, so the result must not be used as a pixel.
    static std::uint32_t Pack(Color c) {
        return std::uint32_t{B(c.r)} << 24 | std::uint32_t{B(c.g)} << 16 | std::uint32_t{B(c.b)} << 8 |
               B(c.a);
    }

    // Upright quad: the whole picture baked at the size it is drawn (mirrored as drawn, tinted),
    // then the part uv0..uv1 copied as it is.
    void BakedUpright(Source& src, const Sprite& s, const Vec2 c[4], Vec2 uv0, Vec2 uv1, Color tint) {
        // A quad drawn right to left whose uv also runs backwards is not mirrored: the two
        // reversals cancel, hence the comparison of both directions.
        bool flipX = (c[1].x < c[0].x) != (uv1.x < uv0.x);
        bool flipY = (c[3].y < c[0].y) != (uv1.y < uv0.y);
        const float u0 = std::min(uv0.x, uv1.x), u1 = std::max(uv0.x, uv1.x);
        const float v0 = std::min(uv0.y, uv1.y), v1 = std::max(uv0.y, uv1.y);
        const float x0 = std::min(c[0].x, c[1].x), x1 = std::max(c[0].x, c[1].x);
        const float y0 = std::min(c[0].y, c[3].y), y1 = std::max(c[0].y, c[3].y);
        // Edges are rounded rather than the width, so neighbours sharing an edge meet without a
        // gap. A piece from 10.4 to 20.6 covers 10 to 21, and one starting at 20.6 begins at 21.
        const int dx0 = static_cast<int>(std::lround(x0)), dx1 = static_cast<int>(std::lround(x1));
        const int dy0 = static_cast<int>(std::lround(y0)), dy1 = static_cast<int>(std::lround(y1));
        if (dx1 <= dx0 || dy1 <= dy0 || u1 <= u0 || v1 <= v0) return;
        // The size the whole picture has at this scale.
        const int fw = static_cast<int>(std::lround((x1 - x0) / (u1 - u0)));
        // A quad 50 pixels high that shows v from 0.25 to 0.75 implies a whole picture of 100.
        // Baking the whole lets different parts at the same scale share one copy.
        const int fh = static_cast<int>(std::lround((y1 - y0) / (v1 - v0)));
        if (fw <= 0 || fh <= 0 || fw > 8192 || fh > 8192) return;
        // A large picture fading in or out would be baked anew, a screenful at a time, at every
        // step of its fade: its copy is made opaque and the blitter fades it.
        const bool large = fw * fh >= kSpannedPixels;
        Color bakeTint = tint;
        // For a large picture the alpha travels here instead of in the key, so a fade keeps
        // finding the same copy.
        SDL_Color mod{255, 255, 255, large ? B(tint.a) : std::uint8_t{255}};
        if (large) bakeTint.a = 1;
        const std::int32_t flips[8] = {flipX, flipY, 0, 0, 0, 0, 0, 0};
        if (Pack(bakeTint) != kUntinted) {
            // A colour that changes from frame to frame (a hit flash) would leave a copy per step:
            // the blitter lays it over the plain copy. A colour held since the previous frame is
            // baked in, as every other.
            Baked& plain = baked[MakeKey(src.serial, fw, fh, kUntinted, flips)];
            plain.used = frame;
            // A red first seen in frame 10 is not held and is laid over the plain copy; seen again
            // in frame 11 it is held and gets baked. Two colours alternating on the same picture
            // at the same size keep replacing each other here, so neither counts as held.
            const bool held = plain.lastTint == Pack(bakeTint) && plain.lastTintFrame + 1 >= frame;
            plain.lastTint = Pack(bakeTint);
            plain.lastTintFrame = frame;
            if (!held) {
                mod = {B(tint.r), B(tint.g), B(tint.b), B(tint.a)};
                // With white as the bake tint the lookup below finds the plain copy itself, and
                // the colour is left to mod.
                bakeTint = Color::White();
            }
        }
        Baked& b = baked[MakeKey(src.serial, fw, fh, Pack(bakeTint), flips)];
        b.used = frame;
        if (!b.t) {
            ResampleUpright(src.Pixels(s), src.w, src.h, fw, fh, bakeTint, flipX, flipY, scratch);
            b.t = UploadArgb(fw, fh);
            b.w = fw;
            b.h = fh;
            // The entry stays without a texture, so the next draw bakes it again.
            if (!b.t) return;
            bakedBytes += Bytes(b);
            if (large) FindSpans(scratch.data(), fw, fh, b.spans);
        }
        // The part, in the baked (possibly mirrored) picture.
        const float su0 = flipX ? 1 - u1 : u0, sv0 = flipY ? 1 - v1 : v0;
        SDL_Rect srcRect{static_cast<int>(std::lround(su0 * static_cast<float>(fw))),
                         static_cast<int>(std::lround(sv0 * static_cast<float>(fh))), dx1 - dx0, dy1 - dy0};
        // Rounding the part's start and its size separately can reach a pixel past the copy. The
        // start is clamped first, then the size is cut to what remains, and dst takes that same
        // size so that nothing is scaled.
        srcRect.x = std::clamp(srcRect.x, 0, std::max(0, fw - 1));
        srcRect.y = std::clamp(srcRect.y, 0, std::max(0, fh - 1));
        srcRect.w = std::min(srcRect.w, fw - srcRect.x);
        srcRect.h = std::min(srcRect.h, fh - srcRect.y);
        const SDL_Rect dst{dx0, dy0, srcRect.w, srcRect.h};
        // A large picture that merely fades is not counted as tinted: CopyBaked handles its alpha
        // and can still skip clear spans.
        const bool plainTinted = mod.r != 255 || mod.g != 255 || mod.b != 255 || (!large && mod.a != 255);
        // Tinting by tables is used for copies without spans. If it reports failure, CopyBaked
        // draws the same thing with SDL's own colour mod.
        if (!(plainTinted && b.spans.empty() && CopyTinted(b, srcRect, dst, mod)))
            CopyBaked(b, srcRect, dst, mod);
        ++stats->quads;
    }

    // Turned quad: baked into its bounding box.
    bool BakedTurned(Source& src, const Sprite& s, const Vec2 c[4], Vec2 uv0, Vec2 uv1, Color tint) {
        // Returns true when the quad is dealt with, even if nothing was visible, and false when
        // Piece should draw it from the direct texture instead.
        const Vec2 e1 = c[1] - c[0], e3 = c[3] - c[0];
        const float du = uv1.x - uv0.x, dv = uv1.y - uv0.y;
        if (std::abs(du) < 1e-4f || std::abs(dv) < 1e-4f) return true;  // nothing to see
        // Rounding the edges to quarter pixels lets nearly equal turns share a copy: 10.05 and
        // 10.1 both become 40. The uv is kept finer, in steps of 1/4096.
        auto q = [](float v) { return static_cast<std::int32_t>(std::lround(v * 4)); };
        auto qu = [](float v) { return static_cast<std::int32_t>(std::lround(v * 4096)); };
        const BakeKey key{src.serial,
                          0,
                          0,
                          Pack(tint),
                          {q(e1.x), q(e1.y), q(e3.x), q(e3.y), qu(uv0.x), qu(uv0.y), qu(uv1.x), qu(uv1.y)}};
        // Corners are measured from c[0], so the box starts out as that single point. Edges (30,
        // 40) and (-40, 30) give x from -40 to 30 and y from 0 to 70, hence a box of 71 x 71 with
        // the spare pixel.
        float minX = 0, minY = 0, maxX = 0, maxY = 0;
        for (const Vec2 d : {e1, e3, e1 + e3}) {
            minX = std::min(minX, d.x);
            minY = std::min(minY, d.y);
            maxX = std::max(maxX, d.x);
            maxY = std::max(maxY, d.y);
        }
        const int w = static_cast<int>(std::ceil(maxX - minX)) + 1,
                  h = static_cast<int>(std::ceil(maxY - minY)) + 1;
        if (w > 4096 || h > 4096) return false;
        Baked& b = baked[key];
        b.used = frame;
        if (!b.t) {
            // Where the picture's own corner and edges lie, given the uv at the quad's corners.
            const Vec2 E1 = e1 / du, E3 = e3 / dv;
            // Steps back from the quad's first corner to the picture's own. If the quad shows u
            // from 0.5 to 1 over 50 pixels, E1 is 100 long and the picture begins 50 pixels before
            // c[0].
            const Vec2 origin = Vec2{-minX, -minY} - E1 * uv0.x - E3 * uv0.y;
            ResampleAffine(src.Pixels(s), src.w, src.h, origin, E1, E3,
                           {std::min(uv0.x, uv1.x), std::min(uv0.y, uv1.y)},
                           {std::max(uv0.x, uv1.x), std::max(uv0.y, uv1.y)}, w, h, tint, scratch);
            b.t = UploadArgb(w, h);
            b.w = w;
            b.h = h;
            if (!b.t) return false;
            bakedBytes += Bytes(b);
        }
        // Takes the copy's stored size, since a quad sharing the key may compute a box one pixel
        // different and would otherwise stretch it. Only the position is rounded, so turned
        // pictures move in whole pixels.
        const SDL_Rect dst{static_cast<int>(std::lround(c[0].x + minX)),
                           static_cast<int>(std::lround(c[0].y + minY)), b.w, b.h};
        SDL_RenderCopy(r, b.t, nullptr, &dst);
        ++stats->quads;
        return true;
    }

    // Releases what has gone unused for a number of frames: 1800 for sources, 120 for baked copies
    // and 300 for texts. BeginFrame calls it before any drawing, when no pointer into the maps is
    // in use.
    void Purge() {
        for (auto it = sources.begin(); it != sources.end();) {
            if (it->second.owner.expired() || frame - it->second.used > 1800) {
                if (it->second.tex) SDL_DestroyTexture(it->second.tex);
                it = sources.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = baked.begin(); it != baked.end();) {
            if (frame - it->second.used > 120) {
                // Drop has to come before the erase, because it also takes the copy's bytes off
                // the total.
                Drop(it->second);
                it = baked.erase(it);
            } else {
                ++it;
            }
        }
        // Up to 256 texts are kept however long they have been unused.
        if (texts.size() > 256)
            for (auto it = texts.begin(); it != texts.end();) {
                if (frame - it->second.used > 300) {
                    if (it->second.t) SDL_DestroyTexture(it->second.t);
                    it = texts.erase(it);
                } else {
                    ++it;
                }
            }
    }

    static std::size_t Bytes(const Baked& b) {
        return b.t ? static_cast<std::size_t>(b.w) * static_cast<std::size_t>(b.h) * 4 : 0;
    }
    void Drop(Baked& b) {
        // The size must be subtracted while t is still set, because Bytes reports 0 for an entry
        // without a texture.
        bakedBytes -= Bytes(b);
        if (b.t) SDL_DestroyTexture(b.t);
        b.t = nullptr;
    }

    // Animated sizes and hit colours leave many copies that may never be drawn again: past the
    // budget, the longest unused go first, but never those of the frame just drawn.
    void KeepWithinBudget() {
        if (bakedBytes <= SdlRenderer::kBakedBudget) return;
        std::vector<decltype(baked)::iterator> old;
        // BeginFrame has already raised the counter, so an entry used in the frame just drawn has
        // used + 1 equal to frame and is left alone. The total can therefore stay above the budget
        // while that much is really being drawn.
        for (auto it = baked.begin(); it != baked.end(); ++it)
            if (it->second.used + 1 < frame) old.push_back(it);
        std::sort(old.begin(), old.end(), [](auto a, auto b) { return a->second.used < b->second.used; });
        for (auto it : old) {
            // Clearing down to three quarters leaves room for new copies, so the sort is not
            // repeated each frame.
            if (bakedBytes <= SdlRenderer::kBakedBudget / 4 * 3) break;
            Drop(it->second);
            baked.erase(it);
        }
    }

    // Draws from a full texture and lets SDL do the scaling. Upright quads use the copy calls,
    // with the tint as texture mods; turned ones become two triangles with the tint in their
    // vertices.
    void Textured(SDL_Texture* t, int tw, int th, const Vec2 c[4], Vec2 uv0, Vec2 uv1, Color tint) {
        const bool upright =
            Near(c[0].y, c[1].y) && Near(c[3].y, c[2].y) && Near(c[0].x, c[3].x) && Near(c[1].x, c[2].x);
        if (upright) {
            SDL_SetTextureColorMod(t, B(tint.r), B(tint.g), B(tint.b));
            SDL_SetTextureAlphaMod(t, B(tint.a));
            const float x0 = std::min(c[0].x, c[1].x), x1 = std::max(c[0].x, c[1].x);
            const float y0 = std::min(c[0].y, c[3].y), y1 = std::max(c[0].y, c[3].y);
            const SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
            const float u0 = std::min(uv0.x, uv1.x), u1 = std::max(uv0.x, uv1.x);
            const float v0 = std::min(uv0.y, uv1.y), v1 = std::max(uv0.y, uv1.y);
            SDL_Rect src{static_cast<int>(std::lround(u0 * static_cast<float>(tw))),
                         static_cast<int>(std::lround(v0 * static_cast<float>(th))), 0, 0};
            // Both edges are rounded before subtracting, so adjoining parts share a texel
            // boundary. The minimum of 1 keeps a very thin part visible.
            src.w = std::max(1, static_cast<int>(std::lround(u1 * static_cast<float>(tw))) - src.x);
            src.h = std::max(1, static_cast<int>(std::lround(v1 * static_cast<float>(th))) - src.y);
            const bool flipX = (c[1].x < c[0].x) != (uv1.x < uv0.x);
            const bool flipY = (c[3].y < c[0].y) != (uv1.y < uv0.y);
            if (!flipX && !flipY) {
                SDL_RenderCopyF(r, t, &src, &dst);
            } else {
                const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
                SDL_RenderCopyExF(r, t, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
            }
            ++stats->quads;
            return;
        }
        const SDL_Color col{B(tint.r), B(tint.g), B(tint.b), B(tint.a)};
        const SDL_Vertex v[4] = {{{c[0].x, c[0].y}, col, {uv0.x, uv0.y}},
                                 {{c[1].x, c[1].y}, col, {uv1.x, uv0.y}},
                                 {{c[2].x, c[2].y}, col, {uv1.x, uv1.y}},
                                 {{c[3].x, c[3].y}, col, {uv0.x, uv1.y}}};
        // Both triangles share the diagonal from corner 0 to corner 2, which requires the corners
        // to run round the quad in order.
        static const int idx[6] = {0, 1, 2, 0, 2, 3};
        // An earlier upright draw may have left its tint on this texture, and it would multiply
        // the vertex colours.
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
        SDL_RenderGeometry(r, t, v, 4, idx, 6);
        stats->triangles += 2;
    }

    // One piece of a sprite quad, by the fastest way this renderer has.
    void Piece(Source& src, const Sprite& s, const Vec2 c[4], Vec2 uv0, Vec2 uv1, Color tint) {
        const bool upright =
            Near(c[0].y, c[1].y) && Near(c[3].y, c[2].y) && Near(c[0].x, c[3].x) && Near(c[1].x, c[2].x);
        if (bake && upright) return BakedUpright(src, s, c, uv0, uv1, tint);
        // A turned quad falls through to the direct texture when its box is too large or its copy
        // could not be uploaded.
        if (bake && BakedTurned(src, s, c, uv0, uv1, tint)) return;
        if (SDL_Texture* t = Direct(src, s)) Textured(t, src.w, src.h, c, uv0, uv1, tint);
    }
};

// Takes over the renderer, which the Impl destructor destroys. Baking is switched on only when SDL
// reports a software renderer, and SetBaking can change that later.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : impl_(std::make_unique<Impl>()) {
    impl_->r = renderer;
    impl_->stats = &stats_;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0) impl_->bake = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // Lets plain filled rectangles respect their alpha; texture draws have a blend mode of their
    // own.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

// Defined here because unique_ptr needs the complete Impl type to destroy it.
SdlRenderer::~SdlRenderer() = default;

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        log::Error(std::string("offscreen surface could not be made: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        log::Error(std::string("software renderer could not be made: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // From here on the new object owns the renderer, and with the next line the surface as well,
    // so neither is freed here on success.
    auto out = std::make_unique<SdlRenderer>(r);
    out->impl_->surface = surface;
    return out;
}

std::unique_ptr<Renderer> CreateOffscreenRenderer(int width, int height) {
    return SdlRenderer::CreateOffscreen(width, height);
}

SDL_Renderer* SdlRenderer::Native() const {
    return impl_->r;
}
bool SdlRenderer::HasFont() const {
    return impl_->fonts.Available();
}
// Can be switched between frames without clearing anything: baked copies age out by themselves,
// and text keys include the ink only while baking.
void SdlRenderer::SetBaking(bool on) {
    impl_->bake = on;
}
bool SdlRenderer::Baking() const {
    return impl_->bake;
}
std::size_t SdlRenderer::BakedBytes() const {
    return impl_->bakedBytes;
}

Vec2 SdlRenderer::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->r, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderer::BeginFrame(Color clear) {
    // The counter moves first, since the purge and the budget both measure age against it.
    ++impl_->frame;
    if (impl_->frame % 60 == 0) impl_->Purge();
    impl_->KeepWithinBudget();
    stats_ = {};
    // A clip left over from the previous frame would otherwise cut off this one's drawing.
    SDL_RenderSetClipRect(impl_->r, nullptr);
    SDL_SetRenderDrawColor(impl_->r, B(clear.r), B(clear.g), B(clear.b), B(clear.a));
    SDL_RenderClear(impl_->r);
}

// The position is rounded down and the size up, and a negative size counts as zero. Null removes
// the clip.
void SdlRenderer::SetClip(const Rect* rect) {
    if (!rect) {
        SDL_RenderSetClipRect(impl_->r, nullptr);
        return;
    }
    const SDL_Rect r{static_cast<int>(std::floor(rect->x)), static_cast<int>(std::floor(rect->y)),
                     std::max(0, static_cast<int>(std::ceil(rect->w))),
                     std::max(0, static_cast<int>(std::ceil(rect->h)))};
    SDL_RenderSetClipRect(impl_->r, &r);
}

void SdlRenderer::DrawQuad(const SpritePtr& sprite, const Material* material, const Vec2 c[4], Vec2 uv0,
                           Vec2 uv1, Color tint) {
    if (tint.a <= 0) return;
    // Without a sprite the quad is a plain fill in the tint colour; a turned one goes through
    // DrawTriangles without a texture.
    if (!sprite) {
        const bool upright =
            Near(c[0].y, c[1].y) && Near(c[3].y, c[2].y) && Near(c[0].x, c[3].x) && Near(c[1].x, c[2].x);
        if (upright) {
            SDL_SetRenderDrawColor(impl_->r, B(tint.r), B(tint.g), B(tint.b), B(tint.a));
            const float x0 = std::min(c[0].x, c[1].x), x1 = std::max(c[0].x, c[1].x);
            const float y0 = std::min(c[0].y, c[3].y), y1 = std::max(c[0].y, c[3].y);
            const SDL_FRect rect{x0, y0, x1 - x0, y1 - y0};
            SDL_RenderFillRectF(impl_->r, &rect);
            ++stats_.quads;
        } else {
            const Vertex v[4] = {
                {c[0], {0, 0}, tint}, {c[1], {1, 0}, tint}, {c[2], {1, 1}, tint}, {c[3], {0, 1}, tint}};
            static const int idx[6] = {0, 1, 2, 0, 2, 3};
            DrawTriangles(nullptr, v, 4, idx, 6);
        }
        return;
    }
    // Dividing the quad's edge by the share of the picture it shows gives the size of the whole
    // picture: 50 pixels for half of it means 100. The lower limit keeps a vanishing uv range from
    // dividing by zero.
    const float du = std::max(std::abs(uv1.x - uv0.x), 1e-3f), dv = std::max(std::abs(uv1.y - uv0.y), 1e-3f);
    Impl::Source* src =
        impl_->SourceFor(sprite, material, (c[1] - c[0]).Length() / du, (c[3] - c[0]).Length() / dv);
    if (!src) return;
    const Vec2 off = material ? material->MainTextureOffset() : Vec2{};
    if (off.x == 0 && off.y == 0) {
        impl_->Piece(*src, *sprite, c, uv0, uv1, tint);
        return;
    }
    // The texture repeats: an offset quad is drawn in up to two pieces across the seam.
    const float span = uv1.x - uv0.x;
    float f = std::fmod(uv0.x + off.x, 1.f);
    // fmod keeps the sign of its input, so an offset of -0.25 becomes 0.75 here.
    if (f < 0) f += 1;
    float dvy = std::fmod(off.y, 1.f);
    if (dvy < 0) dvy += 1;
    const float va = uv0.y + dvy, vb = uv1.y + dvy;
    // The small tolerance keeps rounding error from cutting off a sliver at the seam. A mirrored
    // quad has a negative span and always takes this branch, since f is below 1.
    if (std::abs(span) < 1e-6f || f + span <= 1.0001f) {
        impl_->Piece(*src, *sprite, c, {f, va}, {f + span, vb}, tint);
        return;
    }
    // With f = 0.75 and a span of 1, k is 0.25: the left quarter of the quad shows u from 0.75 to
    // 1, and the rest shows 0 to 0.75.
    const float k = (1 - f) / span;  // share of the quad before the seam
    // Both pieces use these same two points, so their shared edge rounds alike and leaves no gap.
    const Vec2 topMid = Lerp(c[0], c[1], k), botMid = Lerp(c[3], c[2], k);
    const Vec2 left[4] = {c[0], topMid, botMid, c[3]};
    const Vec2 right[4] = {topMid, c[1], c[2], botMid};
    impl_->Piece(*src, *sprite, left, {f, va}, {1, vb}, tint);
    impl_->Piece(*src, *sprite, right, {0, va}, {f + span - 1, vb}, tint);
}

void SdlRenderer::DrawTriangles(const SpritePtr& sprite, const Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount) {
    SDL_Texture* t = nullptr;
    if (sprite) {
        // Passing a needed size of 0 means a vector picture is never rasterised larger for
        // triangles; they use whatever size the source already has.
        Impl::Source* src = impl_->SourceFor(sprite, nullptr, 0, 0);
        t = src ? impl_->Direct(*src, *sprite) : nullptr;
        // Without its texture the mesh is left out rather than drawn in bare vertex colours.
        if (!t) return;
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
    }
    std::vector<SDL_Vertex> v(static_cast<std::size_t>(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& s = vertices[i];
        v[static_cast<std::size_t>(i)] = {
            {s.pos.x, s.pos.y}, {B(s.color.r), B(s.color.g), B(s.color.b), B(s.color.a)}, {s.uv.x, s.uv.y}};
    }
    SDL_RenderGeometry(impl_->r, t, v.data(), vertexCount, indices, indexCount);
    stats_.triangles += indexCount / 3;
}

void SdlRenderer::DrawText(std::string_view utf8, int pixelSize, bool bold, Vec2 topLeft, Color color) {
    if (utf8.empty() || color.a <= 0 || pixelSize < 2) return;
    auto& key = impl_->keyBuf;
    key.assign(utf8);
    // The separator keeps the text apart from the size. Without it, "a1" at size 2 and "a" at size
    // 12 would both give "a12".
    key += '\x1f';
    key += std::to_string(pixelSize);
    key += bold ? 'b' : 'r';
    // Software blits of tinted textures are slow: there the colour goes into the text's texture.
    const SDL_Color ink = impl_->bake ? SDL_Color{B(color.r), B(color.g), B(color.b), B(color.a)}
                                      : SDL_Color{255, 255, 255, 255};
    // While baking, each colour and alpha has its own texture, so the four ink bytes become part
    // of the key.
    if (impl_->bake) key.append(reinterpret_cast<const char*>(&ink), sizeof ink);
    auto it = impl_->texts.find(key);
    if (it == impl_->texts.end()) {
        Impl::TextTex e;
        if (TTF_Font* f = impl_->fonts.Get(pixelSize, bold)) {
            // A string_view need not end in a zero, which the C function requires, hence the copy.
            const std::string s(utf8);
            if (SDL_Surface* surf = TTF_RenderUTF8_Blended(f, s.c_str(), ink)) {
                e.t = SDL_CreateTextureFromSurface(impl_->r, surf);
                e.w = surf->w;
                e.h = surf->h;
                SDL_FreeSurface(surf);
                if (e.t) SDL_SetTextureBlendMode(e.t, SDL_BLENDMODE_BLEND);
                ++stats_.textUploads;
            }
        }
        // Stored even when rendering failed, so that the failure is not repeated on each draw
        // while the entry lives.
        it = impl_->texts.emplace(key, e).first;
    }
    Impl::TextTex& e = it->second;
    e.used = impl_->frame;
    if (!e.t) return;
    // The glyphs were rendered in white here, so multiplying by the mod gives exactly the wanted
    // colour and one texture serves many colours.
    if (!impl_->bake) {
        SDL_SetTextureColorMod(e.t, B(color.r), B(color.g), B(color.b));
        SDL_SetTextureAlphaMod(e.t, B(color.a));
    }
    // Whole-pixel positions and the texture's own size keep the glyphs from being resampled and
    // blurred.
    const SDL_FRect dst{std::round(topLeft.x), std::round(topLeft.y), static_cast<float>(e.w),
                        static_cast<float>(e.h)};
    SDL_RenderCopyF(impl_->r, e.t, nullptr, &dst);
    ++stats_.texts;
}

const TextMetrics& SdlRenderer::Metrics() const {
    return impl_->metrics;
}

void SdlRenderer::EndFrame() {
    // An offscreen renderer has no window to present to; its picture stays in the surface for
    // ReadPixels.
    if (!impl_->surface) SDL_RenderPresent(impl_->r);
}

// Sets w and h and sizes rgba before reading, so they are changed even when it returns false. It
// also leaves clipping switched off. With a window it belongs before EndFrame, as SDL does not
// keep the back buffer's contents after presenting.
bool SdlRenderer::ReadPixels(std::vector<std::uint8_t>& rgba, int& w, int& h) {
    const Vec2 s = OutputSize();
    w = static_cast<int>(s.x);
    h = static_cast<int>(s.y);
    rgba.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
    SDL_RenderSetClipRect(impl_->r, nullptr);
    if (SDL_RenderReadPixels(impl_->r, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) != 0) {
        log::Error(std::string("the frame could not be read back: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine::render
