#pragma once
#include "engine/scene/Math.h"
#include "kit/Architecture.h"

namespace engine {
class Node;
}

namespace tarnwick {

// Colours from the colour table and pictures from the image table, by ID.
class IColorTool : public kit::ISystem {
  public:
    // The colour parsed from the row's HTML colour text; all components 0 when the text does not
    // parse (or there is no such row).
    virtual engine::Color GetColor(int colorID) = 0;
    // Starts loading the sprite named by the row's Image; once loaded it becomes the sprite of the
    // node's image (or, on a world node, of its sprite renderer).
    virtual void GetSprite(engine::Node& image, int imageID) = 0;
};

}  // namespace tarnwick
