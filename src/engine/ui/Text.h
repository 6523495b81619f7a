#pragma once
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A text label: rich text (see ParseRichText), line breaks, wrapping at the rect's width and one
// of nine alignments. Typing text reveals it through the visible-character window. It is drawn
// larger by the engine's text scale (TextScale) as far as its rect has room for, and never smaller
// than designed.
class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }

    void SetText(std::string text);
    const std::string& GetText() const { return text_; }
    const std::vector<TextRun>& Runs() const;
    // The characters a reader sees (tags removed, line breaks not counted).
    int CharacterCount() const;

    float fontSize = 36;
    bool bold = false;
    bool richText = true;
    bool wrap = true;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Characters firstVisible .. firstVisible + maxVisible - 1 are drawn (-1: all of them).
    int maxVisibleCharacters = -1;
    int firstVisibleCharacter = 0;
    // False: the label keeps its designed size whatever the text scale.
    bool scalable = true;

    // The lines for a rect of this size, at the largest factor between 1 and the text scale at
    // which they fit it (wrapped at its width when wrapping, within its height).
    const TextLayout& Layout(const render::TextMetrics& metrics, Vec2 rectSize) const;
    // The factor of the last layout.
    float LaidOutScale() const { return laidOutScale_; }
    // Where the laid-out lines lie in the label's own rect, as Paint places them: the union of the
    // lines' advance boxes.
    Rect LaidOutBounds(const render::TextMetrics& metrics, const Rect& local) const;

    void Paint(UIPainter& painter, const UIGeometry& g, float groupAlpha) override;

  private:
    std::string text_;
    mutable std::vector<TextRun> runs_;
    mutable bool runsDirty_ = true;
    mutable bool parsedRich_ = true;
    mutable int charCount_ = -1;
    struct CacheKey {
        const render::TextMetrics* metrics = nullptr;
        float width = -1, height = -1, size = 0, lineSpacing = 0, scale = 1;
        bool bold = false, rich = true, wrap = true;
        Color color;
        std::uint64_t version = 0;
        bool operator==(const CacheKey&) const = default;
    };
    mutable CacheKey key_;
    mutable TextLayout layout_;
    mutable float laidOutScale_ = 1;
    std::uint64_t version_ = 1;
};

}  // namespace engine::ui
