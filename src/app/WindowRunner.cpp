#include <cstdio>

#include "app/AppOptions.h"

namespace tarnwick::app {

// The window comes with the renderer; until then the game runs headless.
int RunWindowed(const AppOptions& o) {
    std::fprintf(stderr, "no window renderer in this build; running headless\n");
    return RunHeadless(o);
}

}  // namespace tarnwick::app
