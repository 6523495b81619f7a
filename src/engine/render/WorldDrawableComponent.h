#pragma once
#include "engine/render/WorldDrawable.h"
#include "engine/scene/Component.h"

namespace engine::render {

// A component drawn in the world while it is active, sorted by its node's depth within its order.
class WorldDrawableComponent : public Component, public WorldDrawable {
  public:
    float SortDepth() const override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::render
