#pragma once
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/ui/UIGeometry.h"

namespace engine::ui {

class UIPainter;

// Something drawn on a canvas: an image or a text. Graphics are drawn in tree order (a later
// sibling above an earlier one, children above their parent) and are the targets of the pointer.
class Graphic : public Component {
  public:
    Color color = Color::White();
    bool raycastTarget = true;
    std::shared_ptr<render::Material> material;
    // The look of the state of a control on this node (pressed, disabled), multiplied into color.
    Color stateTint = Color::White();

    Color FinalColor(float groupAlpha) const {
        return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b,
                color.a * stateTint.a * groupAlpha};
    }
    virtual void Paint(UIPainter& painter, const UIGeometry& g, float groupAlpha) = 0;
};

}  // namespace engine::ui
