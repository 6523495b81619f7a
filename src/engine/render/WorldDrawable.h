#pragma once
#include <string_view>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMetrics.h"
#include "engine/scene/Math.h"

namespace engine::render {

// What world drawables draw with. Positions in world units (y up); sizes of texts in pixels of
// the 1920 x 1080 reference screen.
class WorldPainter {
  public:
    virtual ~WorldPainter() = default;
    // The sprite at its own size (size / pixelsPerUnit) around its pivot, placed by world.
    virtual void Sprite(const SpritePtr& sprite, const Material* material, const Affine& world, Color tint,
                        bool flipX, bool flipY, const Vec2* sizeOverride = nullptr) = 0;
    // A square or rect of colour (or of a sprite stretched over it), centred at centre.
    virtual void Quad(Vec2 centre, Vec2 size, float rotationDeg, Color color,
                      const SpritePtr& sprite = nullptr) = 0;
    // A text centred at centre.
    virtual void Text(std::string_view utf8, Vec2 centre, float size, bool bold, Color color) = 0;
    virtual const TextMetrics& Metrics() const = 0;
};

// Anything drawn in the world: drawn by sorting order, then by node depth (nearer later), then
// by the order in which they were first shown.
class WorldDrawable {
  public:
    virtual ~WorldDrawable() = default;
    virtual int SortingOrder() const = 0;
    virtual float SortDepth() const = 0;
    virtual void DrawWorld(WorldPainter& painter) = 0;
    std::uint64_t drawSerial = 0;
};

}  // namespace engine::render
