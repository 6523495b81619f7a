#pragma once
#include <cstddef>
#include <string_view>

namespace engine::render {

// Font measurements in the units of the font size asked for (canvas units for the UI, reference
// pixels for world texts). The renderer that draws the text knows its font; layout asks it.
class TextMetrics {
  public:
    virtual ~TextMetrics() = default;
    virtual float Advance(char32_t cp, float size, bool bold) const = 0;
    virtual float LineHeight(float size) const = 0;
    virtual float Ascent(float size) const = 0;
};

// Close enough to the game's font for layout where no font is loaded (headless runs, tests):
// ideographs are square, Latin letters about half as wide.
class ApproximateMetrics : public TextMetrics {
  public:
    float Advance(char32_t cp, float size, bool bold) const override;
    float LineHeight(float size) const override { return size * 1.2f; }
    float Ascent(float size) const override { return size * 0.95f; }
    static const ApproximateMetrics& Instance();
};

// Ideographs, kana, full-width forms: each is a word of its own for line breaking.
bool IsWideCharacter(char32_t cp);

// Decodes one UTF-8 code point at i and advances i; invalid bytes come out as U+FFFD.
char32_t NextCodePoint(std::string_view s, std::size_t& i);

}  // namespace engine::render
