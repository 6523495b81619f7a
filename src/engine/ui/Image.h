#pragma once
#include "engine/ui/Graphic.h"

namespace engine::ui {

// A picture stretched over the node's rect; without a sprite, a plain rect of its colour.
class Image : public Graphic {
  public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    render::SpritePtr sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;  // 0..1, used when Filled
    // Horizontal: 0 fills from the left, 1 from the right; vertical: 0 from the bottom, 1 from the
    // top; radial: the start angle in quarter turns clockwise from the top.
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    void SetSprite(render::SpritePtr s) { sprite = std::move(s); }
    // The node's size becomes the sprite's own size.
    void SetNativeSize();

    void Paint(UIPainter& painter, const UIGeometry& g, float groupAlpha) override;
};

}  // namespace engine::ui
