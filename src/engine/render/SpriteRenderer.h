#pragma once
#include <memory>
#include <optional>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldDrawableComponent.h"
#include "engine/scene/Component.h"

namespace engine {
class Node;
}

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

    // Freezes the drawing for a moment (a hit stop): for that many real seconds the sprite is
    // drawn with the picture, flips, size and transform it has now, while the node itself goes on
    // and the drawing catches up when the hold ends. The tint stays live, so a hit flash shows on
    // the frozen pose. A hold in progress is neither lengthened nor restarted by another.
    void Hold(float seconds);
    bool Held() const;
    void ReleaseHold() { holdEnd_ = 0; }

    int SortingOrder() const override { return sortingOrder; }
    void DrawWorld(WorldPainter& painter) override;
    void OnDisable() override;

  private:
    struct Pose {
        SpritePtr sprite;
        Affine world;
        bool flipX = false, flipY = false;
        std::optional<Vec2> size;
    };
    double Now() const;
    Pose held_;
    double holdEnd_ = 0;
};

// Holds every sprite under root (root included) that is shown now.
void HoldDrawing(Node& root, float seconds);

}  // namespace engine::render
