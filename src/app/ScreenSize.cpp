/*
 * Turns a WxH text into a range-checked screen size and hands a size to the interface module.
 */
#include "app/ScreenSize.h"

#include <charconv>

#include "engine/scene/Engine.h"
#include "engine/ui/UIModule.h"

namespace tarnwick::app {

namespace {

constexpr int kSmallest = 64;
constexpr int kLargest = 8192;

bool ParseSide(const std::string& text, std::size_t from, std::size_t to, int& out) {
    if (from >= to) return false;
    const char* first = text.data() + from;
    const char* last = text.data() + to;
    const auto [end, ec] = std::from_chars(first, last, out);
    // The end check rejects trailing characters, so "720p" fails although 720 was read; an
    // overflowing number fails through ec.
    return ec == std::errc() && end == last;
}

}  // namespace

bool ParseScreenSize(const std::string& text, ScreenSize& out, std::string& error) {
    const std::size_t x = text.find_first_of("xX");
    ScreenSize s;
    // For "1560x720" x is 4, so the sides are read from [0, 4) and [5, 8).
    if (x == std::string::npos || !ParseSide(text, 0, x, s.width) || !ParseSide(text, x + 1, text.size(), s.height)) {
        error = "\"" + text + "\" is not WIDTHxHEIGHT (e.g. 1560x720)";
        return false;
    }
    if (s.width < kSmallest || s.height < kSmallest || s.width > kLargest || s.height > kLargest) {
        error = "each side must be " + std::to_string(kSmallest) + " to " + std::to_string(kLargest) + " pixels";
        return false;
    }
    // Written only once both sides have passed, so a failed parse leaves the caller's size as it
    // was.
    out = s;
    return true;
}

void LayOutInterfaceOn(engine::Engine& engine, ScreenSize size) {
    engine.Module<engine::ui::UIModule>().SetScreenSize(size.width, size.height);
}

}  // namespace tarnwick::app
