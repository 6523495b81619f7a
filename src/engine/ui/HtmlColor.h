#pragma once
#include <optional>
#include <string_view>

#include "engine/scene/Math.h"

namespace engine::ui {

// An HTML colour text: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name ("red",
// "orange", ...; case-insensitive). Nothing when the text is none of these.
std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace engine::ui
