#pragma once
#include "engine/scene/RectTransform.h"

namespace tarnwick {

class RectHelper {
  public:
    // The rect of that size centred on (x, y); the level editor lays out its boxes with it.
    static engine::Rect RectForAnchorCentor(float x, float y, float width, float height);
};

}  // namespace tarnwick
