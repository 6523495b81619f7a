/*
 * Turns a centre point and a size into a rect given by its lower x and y edges: a 4 by 6 box at
 * (10, 10) becomes {8, 7, 4, 6}.
 */
#include "game/frame/RectHelper.h"

namespace tarnwick {

engine::Rect RectHelper::RectForAnchorCentor(float x, float y, float width, float height) {
    return {x - width / 2, y - height / 2, width, height};
}

}  // namespace tarnwick
