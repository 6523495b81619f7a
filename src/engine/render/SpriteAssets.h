#pragma once
#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {
class AssetCatalogue;
}

namespace engine::render {

// Art that some looks have and others do not (a fighter's hands, a buff's icon): loaded by address
// like any sprite, but a missing file is an answer rather than an error.
struct OptionalSprite {
    std::shared_ptr<Sprite> sprite;  // nullptr: there is no such picture
};

// Makes sprites loadable through the catalogue: Load<Sprite>(address, ...) and
// Load<OptionalSprite>(address, ...). The address names a file under content/sprites without its
// extension ("ui/loading_logo"; "Atlas[Name]" is the file "Atlas/Name"); an SVG is preferred to a
// PNG of the same name. SVGs are rasterised at their own size and again later at a larger size
// when drawn larger. One load per address: later requests share the sprite.
void RegisterSpriteKind(AssetCatalogue& catalogue);

// How the sprites of one catalogue are loaded: with their pixels (unless told otherwise) or
// without, keeping their size, pivot and source but no pixels, which is all a renderer that draws
// nothing needs. Shared by the catalogue's loaders and the render module, which decides.
class SpriteLoading {
  public:
    // The one of this catalogue, whether its sprite kind is registered yet or not; it lasts as
    // long as someone holds it.
    static std::shared_ptr<SpriteLoading> Of(const AssetCatalogue& catalogue);
    // Applies to the loads that start from now on.
    void SetPixels(bool on) { pixels_ = on; }
    bool Pixels() const { return pixels_; }

  private:
    std::atomic<bool> pixels_{true};
};

// The same load, at once, on the calling thread; nullptr with the reason in error.
std::shared_ptr<Sprite> LoadSpriteFile(const std::string& address, const std::filesystem::path& contentRoot,
                                       std::string& error, bool pixels = true);

// The size an SVG is rasterised at, read from its root element's width and height (or its
// viewBox) without drawing it; nothing when the file does not say.
std::optional<Vec2> SvgSize(std::string_view svg);

}  // namespace engine::render
