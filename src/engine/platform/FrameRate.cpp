/*
 * Keeps the target in an atomic: zero or less becomes 0, and other values are clamped, so 5
 * becomes 10.
 */
#include "engine/platform/FrameRate.h"

#include <algorithm>
#include <atomic>

namespace engine::platform {

namespace {
std::atomic<int> gTarget{60};
}

void SetTargetFrameRate(int fps) {
    gTarget = fps <= 0 ? 0 : std::clamp(fps, 10, 240);
}
int TargetFrameRate() {
    return gTarget;
}

}  // namespace engine::platform
