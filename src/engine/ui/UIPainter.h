#pragma once
#include <string_view>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMetrics.h"
#include "engine/scene/Math.h"
#include "engine/ui/UIGeometry.h"

namespace engine::ui {

// What graphics draw with; the renderer supplies it. Points are in the graphic's own space.
class UIPainter {
  public:
    virtual ~UIPainter() = default;
    // A rect of a sprite (none: plain colour) with the sprite's uv rect uv0..uv1 (0..1, y down).
    virtual void Quad(const render::SpritePtr& sprite, const render::Material* material, const UIGeometry& g,
                      const Rect& rect, Vec2 uv0, Vec2 uv1, Color color) = 0;
    // A convex polygon given as a fan around pts[0].
    virtual void Fan(const render::SpritePtr& sprite, const UIGeometry& g, const Vec2* pts, const Vec2* uvs,
                     int count, Color color) = 0;
    // A stretch of text whose top-left corner is at topLeft, size in canvas units.
    virtual void Text(std::string_view utf8, float size, bool bold, const UIGeometry& g, Vec2 topLeft,
                      Color color) = 0;
    virtual const render::TextMetrics& Metrics() const = 0;
    virtual double Time() const = 0;  // real seconds, for text animation
};

}  // namespace engine::ui
