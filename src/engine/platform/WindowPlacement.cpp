/*
 * Fits a remembered window placement to the displays present and moves it to and from the
 * key-value store. ClampPlacement picks the display that holds most of the window's top strip, or
 * falls back to the first display and centres the window there.
 */
#include "engine/platform/WindowPlacement.h"

#include <algorithm>

#include "engine/core/KeyValueStore.h"

namespace engine::platform {

namespace {

// Shared length of two ranges, zero when they are apart.
int Overlap(int a0, int a1, int b0, int b1) {
    return std::max(0, std::min(a1, b1) - std::max(a0, b0));
}

// How much of the window's top strip lies on the display.
long long GrabbableOn(const WindowPlacement& w, const DisplayArea& d) {
    const int strip = std::min(w.height, kGrabbableHeight);
    return static_cast<long long>(Overlap(w.x, w.x + w.width, d.x, d.x + d.width)) *
           Overlap(w.y, w.y + strip, d.y, d.y + d.height);
}

}  // namespace

WindowPlacement ClampPlacement(WindowPlacement w, const std::vector<DisplayArea>& displays) {
    w.width = std::max(w.width, kMinWindowWidth);
    w.height = std::max(w.height, kMinWindowHeight);
    if (displays.empty()) return w;

    const DisplayArea* on = nullptr;
    long long best = 0;
    // The strict comparison leaves a tie with the earlier display.
    for (const DisplayArea& d : displays)
        if (const long long g = GrabbableOn(w, d); g > best) best = g, on = &d;
    const int needW = std::min(w.width, kGrabbableWidth);
    const int needH = std::min(w.height, kGrabbableHeight);
    // The test is on area. A 1280 x 720 window at x = -1200, y = 100 on a 1920 x 1080 display
    // shows 80 x 32 = 2560, below 120 x 32 = 3840, so it is centred at 320, 180.
    const bool reachable = on && best >= static_cast<long long>(needW) * needH;
    const DisplayArea& d = reachable ? *on : displays.front();

    // Never larger than the display (a smaller display than the one it was saved on).
    w.width = std::min(w.width, std::max(d.width, kMinWindowWidth));
    w.height = std::min(w.height, std::max(d.height, kMinWindowHeight));
    if (!reachable) {
        w.x = d.x + (d.width - w.width) / 2;
        w.y = d.y + (d.height - w.height) / 2;
    } else {
        // The title bar never ends up above the display's top edge.
        w.y = std::max(w.y, d.y);
    }
    return w;
}

std::optional<WindowPlacement> LoadPlacement(const KeyValueStore& store) {
    // Only the size decides whether a placement was saved.
    if (!store.HasKey("WindowWidth") || !store.HasKey("WindowHeight")) return std::nullopt;
    WindowPlacement p;
    p.x = store.GetInt("WindowX");
    p.y = store.GetInt("WindowY");
    p.width = store.GetInt("WindowWidth");
    p.height = store.GetInt("WindowHeight");
    p.fullscreen = store.GetInt("WindowFullscreen") != 0;
    return p;
}

void SavePlacement(KeyValueStore& store, const WindowPlacement& p) {
    store.SetInt("WindowX", p.x);
    store.SetInt("WindowY", p.y);
    store.SetInt("WindowWidth", p.width);
    store.SetInt("WindowHeight", p.height);
    store.SetInt("WindowFullscreen", p.fullscreen ? 1 : 0);
}

}  // namespace engine::platform
