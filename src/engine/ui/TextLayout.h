#pragma once
#include <string>
#include <vector>

#include "engine/render/TextMetrics.h"
#include "engine/scene/Math.h"
#include "engine/ui/RichText.h"

namespace engine::ui {

// A stretch of one style on one line, placed from the line's left edge.
struct LaidRun {
    std::string text;
    float x = 0;
    float width = 0;
    float size = 0;
    bool bold = false;
    bool bounce = false;
    Color color;
    int firstChar = 0;  // index among the visible characters of the whole text
    int charCount = 0;
};

struct LaidLine {
    std::vector<LaidRun> runs;
    float top = 0;  // distance from the top of the text block
    float width = 0;
    float height = 0;
    float ascent = 0;
};

struct TextLayout {
    std::vector<LaidLine> lines;
    float width = 0;
    float height = 0;
    int characters = 0;
};

struct TextLayoutParams {
    float size = 36;
    bool bold = false;
    Color color = Color::White();
    float maxWidth = 0;  // 0: no wrapping
    float lineSpacing = 1;
    // Multiplies every size, the ones given by size tags included.
    float scale = 1;
};

// Lines of the runs: breaks at line breaks, and where the width runs out at spaces and between
// wide characters.
TextLayout LayoutText(const std::vector<TextRun>& runs, const TextLayoutParams& params,
                      const render::TextMetrics& metrics);

}  // namespace engine::ui
