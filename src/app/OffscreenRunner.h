#pragma once
#include "app/AppOptions.h"

namespace tarnwick::app {

// Renders the game without a window, with the software renderer, on fixed 1/60 s frames, and
// writes the last frame to o.screenshot as PNG. Without --frames it runs until the tables have
// loaded (or failed) and half a second more. Returns 2 when the content failed to load (the
// picture, showing the failure, is still written), 1 when no picture could be made.
int RunOffscreen(const AppOptions& o);

}  // namespace tarnwick::app
