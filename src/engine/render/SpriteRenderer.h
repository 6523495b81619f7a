#pragma once
#include <memory>
#include <optional>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldDrawableComponent.h"
#include "engine/scene/Component.h"

namespace engine::render {

// A sprite in the world at its node's transform: tinted, mirrored, sorted.
class SpriteRenderer : public WorldDrawableComponent {
  public:
    SpritePtr sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;
    std::shared_ptr<Material> material;
    std::optional<Vec2> size;  // world units; default the sprite's own size

    int SortingOrder() const override { return sortingOrder; }
    void DrawWorld(WorldPainter& painter) override;
};

}  // namespace engine::render
