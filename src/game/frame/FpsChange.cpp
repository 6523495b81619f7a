/*
 * Sets the engine's frame-rate target from Awake, not every frame.
 */
#include "game/frame/FpsChange.h"

#include "engine/platform/FrameRate.h"

namespace tarnwick {

void FpsChange::Awake() {
    engine::platform::SetTargetFrameRate(60);
}

}  // namespace tarnwick
