#pragma once

namespace engine::platform {

// The frame rate the window's loop aims for (60 unless a scene behaviour asks otherwise).
void SetTargetFrameRate(int fps);
int TargetFrameRate();

}  // namespace engine::platform
