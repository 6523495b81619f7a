#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace engine {
class AssetCatalogue;
}

namespace engine::render {

// Makes sprites loadable through the catalogue: Load<Sprite>(address, ...). The address names a
// file under content/sprites without its extension ("ui/loading_logo"; "Atlas[Name]" is the file
// "Atlas/Name"); an SVG is preferred to a PNG of the same name. SVGs are rasterised at their own
// size and again later at a larger size when drawn larger. One load per address: later requests
// share the sprite.
void RegisterSpriteKind(AssetCatalogue& catalogue);

// The same load, at once, on the calling thread; nullptr with the reason in error.
std::shared_ptr<Sprite> LoadSpriteFile(const std::string& address, const std::filesystem::path& contentRoot,
                                       std::string& error);

}  // namespace engine::render
