#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Math.h"

namespace engine::ui {

// Style of a stretch of rich text; an empty colour or size means the label's own.
struct TextStyle {
    std::optional<Color> color;
    std::optional<float> size;
    bool bold = false;
    bool bounce = false;  // text animation: the glyphs hop in a wave
    bool operator==(const TextStyle&) const = default;
};

struct TextRun {
    std::string text;  // UTF-8; may hold line breaks
    TextStyle style;
    bool operator==(const TextRun&) const = default;
};

// Splits rich text into runs of one style. Tags: <color=#hex> and <color=name>, <size=N>, <b>,
// <bounce> (attributes after the name are allowed and ignored), each closed by </name>; tag names
// are case-insensitive and may nest. A tag that is malformed or closes nothing stays in the text
// as written; a tag left open lasts to the end. Neighbouring runs of one style are merged.
std::vector<TextRun> ParseRichText(std::string_view text);

// The text without its tags.
std::string StripRichText(std::string_view text);

// Number of code points, not counting line breaks: what typing text reveals one by one.
int CountVisibleCharacters(std::string_view utf8);

}  // namespace engine::ui
