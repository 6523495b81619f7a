#pragma once

namespace engine::ui {

// Font measurements in canvas units for a font size in canvas units.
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

}  // namespace engine::ui
