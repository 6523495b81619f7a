#pragma once
#include <string>

namespace engine::render {

// The game's font, WenQuanYi Micro Hei (face 0 of wqy-microhei.ttc): TARNWICK_FONT when set,
// else the Debian install path, else what fontconfig names. Empty when none is found.
std::string FindGameFont();

}  // namespace engine::render
