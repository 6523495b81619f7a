/*
 * Adds the component to the render module on enable and removes it on disable, so subclasses
 * overriding either hook must call these versions.
 */
#include "engine/render/WorldDrawableComponent.h"

#include "engine/render/RenderModule.h"
#include "engine/scene/Engine.h"

namespace engine::render {

float WorldDrawableComponent::SortDepth() const {
    return GetNode().Depth();
}

void WorldDrawableComponent::OnEnable() {
    GetEngine()->Module<RenderModule>().Add(this);
}

void WorldDrawableComponent::OnDisable() {
    if (Engine* e = GetEngine()) e->Module<RenderModule>().Remove(this);
}

}  // namespace engine::render
