#include "app/TapDriver.h"

#include <cstdio>
#include <exception>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/UIModule.h"

namespace tarnwick::app {

bool ParseTap(const std::string& text, std::pair<long long, std::string>& tap, std::string& error) {
    const auto colon = text.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) {
        error = "expected FRAME:PATH, got \"" + text + "\"";
        return false;
    }
    try {
        std::size_t used = 0;
        tap.first = std::stoll(text.substr(0, colon), &used);
        if (used != colon || tap.first < 0) throw std::invalid_argument("frame");
    } catch (const std::exception&) {
        error = "the frame of \"" + text + "\" is not a whole number of at least 0";
        return false;
    }
    tap.second = text.substr(colon + 1);
    return true;
}

void TapDriver::After(engine::Engine& engine) {
    ++frame_;
    for (const auto& [frame, path] : taps_) {
        if (frame != frame_) continue;
        engine::Node* node = engine.Find(path);
        if (!node || !engine.Module<engine::ui::UIModule>().Tap(*node))
            std::fprintf(stderr, "--tap: %s is not there to tap at frame %lld\n", path.c_str(), frame);
    }
}

}  // namespace tarnwick::app
