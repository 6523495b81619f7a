#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine::render {

// The world camera: orthographic, looking at its node's world position, 100 pixels of the
// 1920 x 1080 reference screen per world unit (so 10.8 units from bottom to top of the screen).
// The last camera to become active is the one drawn with.
class Camera2D : public Component {
  public:
    float pixelsPerUnit = 100;
    Color background{0.09f, 0.09f, 0.12f, 1};

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::render
