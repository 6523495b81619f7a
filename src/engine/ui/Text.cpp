/*
 * Lays a label's text out and draws it. SetText marks the parsed runs stale and raises the
 * version; Runs parses again on demand, Layout caches the lines under a key that includes the
 * version, and Paint places them by the alignment and draws the characters inside the visible
 * window. The caches are mutable because const queries fill them.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/TextScale.h"
#include "engine/ui/UIPainter.h"

namespace engine::ui {

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    runsDirty_ = true;
    charCount_ = -1;
    ++version_;
}

// Parses only when the text or the richText flag has changed, and holds at least one run even for
// empty text. The reference is to the cache, so a later parse replaces its contents.
const std::vector<TextRun>& Text::Runs() const {
    if (runsDirty_ || parsedRich_ != richText) {
        parsedRich_ = richText;
        charCount_ = -1;
        runs_ = richText ? ParseRichText(text_) : std::vector<TextRun>{TextRun{text_, {}}};
        if (runs_.empty()) runs_.push_back({});
        runsDirty_ = false;
    }
    return runs_;
}

int Text::CharacterCount() const {
    const auto& runs = Runs();
    if (charCount_ < 0) {
        charCount_ = 0;
        for (const auto& r : runs) charCount_ += CountVisibleCharacters(r.text);
    }
    return charCount_;
}

namespace {

bool Fits(const TextLayout& lay, Vec2 room) {
    constexpr float kSlack = 0.5f;  // rounding of the glyph advances
    return lay.width <= room.x + kSlack && lay.height <= room.y + kSlack;
}

}  // namespace

const TextLayout& Text::Layout(const render::TextMetrics& metrics, Vec2 rectSize) const {
    const float scale = scalable ? TextScaleOf(GetEngine()) : 1.f;
    // The height matters only to the shrinking loop below, so it is left at 0 when the scale is 1
    // or less and a height change then costs no new layout. version_ starts at 1 and the default
    // key has 0, so the first call lays out.
    const CacheKey key{&metrics, wrap ? rectSize.x : 0, scale > 1 ? rectSize.y : 0, fontSize, lineSpacing,
                       scale,    bold,  richText, wrap, color, version_};
    if (!(key == key_)) {
        TextLayoutParams p;
        p.size = fontSize;
        p.bold = bold;
        p.color = Color::White();  // the label's colour is applied when drawing
        p.maxWidth = wrap ? rectSize.x : 0;
        p.lineSpacing = lineSpacing;
        p.scale = scale;
        layout_ = LayoutText(Runs(), p, metrics);
        // A larger text gives back what its rect cannot hold, in small steps down to the designed size.
        constexpr float kStep = 0.05f;
        // A scale of 1.12 is tried as 1.12, 1.07, 1.02 and then 1, since the max stops it from
        // going below. At 1 the loop ends even if the text still does not fit.
        while (p.scale > 1 && !Fits(layout_, rectSize)) {
            p.scale = std::max(1.f, p.scale - kStep);
            layout_ = LayoutText(Runs(), p, metrics);
        }
        laidOutScale_ = p.scale;
        key_ = key;
    }
    return layout_;
}

Rect Text::LaidOutBounds(const render::TextMetrics& metrics, const Rect& local) const {
    const TextLayout& lay = Layout(metrics, {local.w, local.h});
    const int a = static_cast<int>(alignment);
    const float hx = static_cast<float>(a % 3) * 0.5f;
    const float vy = static_cast<float>(a / 3) * 0.5f;
    // Y points up, so the block's top is its highest y. In a rect from 0 to 100, a block 40 high
    // set to the middle has its top at 100 - 60 * 0.5 = 70 and its bottom at 30. A block higher
    // than the rect sticks out evenly at both ends.
    const float blockTop = local.y + local.h - (local.h - lay.height) * vy;
    return {local.x + (local.w - lay.width) * hx, blockTop - lay.height, lay.width, lay.height};
}

void Text::Paint(UIPainter& painter, const UIGeometry& g, float groupAlpha) {
    const Color base = FinalColor(groupAlpha);
    if (base.a <= 0 || text_.empty()) return;
    const TextLayout& lay = Layout(painter.Metrics(), {g.local.w, g.local.h});
    const int a = static_cast<int>(alignment);
    const float hx = static_cast<float>(a % 3) * 0.5f;  // 0 left, 0.5 centre, 1 right
    const float vy = static_cast<float>(a / 3) * 0.5f;  // 0 upper, 0.5 middle, 1 lower
    const float blockTop = g.local.y + g.local.h - (g.local.h - lay.height) * vy;  // y up
    const int first = firstVisibleCharacter;
    // With first 2 and a maximum of 3, characters 2, 3 and 4 are drawn. A negative maximum lifts
    // only the upper limit; first still applies.
    const int last = maxVisibleCharacters < 0 ? lay.characters : first + maxVisibleCharacters;  // exclusive
    const double t = painter.Time();

    for (const auto& line : lay.lines) {
        const float x0 = g.local.x + (g.local.w - line.width) * hx;
        const float lineTop = blockTop - line.top;
        for (const auto& run : line.runs) {
            const int runEnd = run.firstChar + run.charCount;
            if (runEnd <= first || run.firstChar >= last) continue;
            const Color c{run.color.r * base.r, run.color.g * base.g, run.color.b * base.b,
                          run.color.a * base.a};
            // Runs are laid out on a shared baseline.
            const float top = lineTop - (line.ascent - painter.Metrics().Ascent(run.size));
            const bool whole = run.firstChar >= first && runEnd <= last;
            // A run fully inside the window and without bounce goes out in one call.
            if (whole && !run.bounce) {
                painter.Text(run.text, run.size, run.bold, g, {x0 + run.x, top}, c);
                continue;
            }
            // Glyph by glyph: partly revealed runs and animated ones.
            float x = x0 + run.x;
            // The layout gives each code point of a run one index, spaces included, so counting up
            // from firstChar matches the window's numbering.
            int idx = run.firstChar;
            std::string glyph;
            for (std::size_t i = 0; i < run.text.size(); ++idx) {
                const std::size_t start = i;
                const char32_t cp = render::NextCodePoint(run.text, i);
                const float adv = painter.Metrics().Advance(cp, run.size, run.bold);
                if (idx >= first && idx < last && cp != U' ') {
                    glyph.assign(run.text, start, i - start);
                    float dy = 0;
                    // Each character lags the one before by 0.6 radians, which makes a wave along
                    // the run. At size 40 it moves up to 6 units either way.
                    if (run.bounce) dy = run.size * 0.15f * static_cast<float>(std::sin(t * 8.0 - idx * 0.6));
                    painter.Text(glyph, run.size, run.bold, g, {x, top + dy}, c);
                }
                // Hidden characters and spaces advance as well, so a revealed character already
                // stands at its final place.
                x += adv;
            }
        }
    }
}

}  // namespace engine::ui
