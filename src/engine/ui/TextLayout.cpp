/*
 * Breaks styled text into lines in three passes. The first cuts the runs into tokens (words,
 * single spaces, single wide characters and line breaks) and numbers the visible characters; the
 * second fills lines with tokens up to maxWidth; the third trims spaces at line ends, joins
 * neighbouring tokens of one style into runs and stacks the lines downward. The character numbers
 * are kept through all passes, since Text::Paint reveals text by them.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace engine::ui {

namespace {

struct Token {
    std::string text;
    float width = 0;
    int chars = 0;
    int style = 0;  // index into the resolved styles
    int firstChar = 0;
    bool space = false;
    bool lineBreak = false;
};

struct Resolved {
    float size;
    bool bold;
    bool bounce;
    Color color;
};

// Closing marks that never begin a line: the character before them goes down with them.
bool NoLineStart(const std::string& text) {
    std::size_t i = 0;
    if (text.empty()) return false;
    switch (render::NextCodePoint(text, i)) {
        case U'\u3002': case U'\uFF0C': case U'\u3001': case U'\uFF1B': case U'\uFF1A': case U'\uFF01':
        case U'\uFF1F': case U'\uFF09': case U'\u300D': case U'\u300F': case U'\u300B': case U'\u2026':
            return true;
        default:
            return false;
    }
}

}  // namespace

TextLayout LayoutText(const std::vector<TextRun>& runs, const TextLayoutParams& params,
                      const render::TextMetrics& metrics) {
    std::vector<Resolved> styles;
    std::vector<Token> tokens;
    int charCounter = 0;
    for (const auto& run : runs) {
        Resolved r{run.style.size.value_or(params.size) * params.scale, run.style.bold || params.bold, run.style.bounce,
                   run.style.color.value_or(params.color)};
        styles.push_back(r);
        const int si = static_cast<int>(styles.size()) - 1;
        Token word;
        word.style = si;
        // Ends the word being gathered, if it has any text, and starts the next one at the current
        // character number. Called before every token that is not part of a word and at the end of
        // each run, so a token has just one style.
        auto flushWord = [&] {
            if (!word.text.empty()) tokens.push_back(word);
            word = Token{};
            word.style = si;
            word.firstChar = charCounter;
        };
        word.firstChar = charCounter;
        const std::string& s = run.text;
        for (std::size_t i = 0; i < s.size();) {
            const std::size_t start = i;
            const char32_t cp = render::NextCodePoint(s, i);
            const std::string_view bytes(s.data() + start, i - start);
            // A line break takes no character number, so it does not use up a step when text is
            // revealed.
            if (cp == U'\n') {
                flushWord();
                Token t;
                t.style = si;
                t.lineBreak = true;
                tokens.push_back(t);
                continue;
            }
            const float adv = metrics.Advance(cp, r.size, r.bold);
            if (cp == U' ' || cp == U'\t' || render::IsWideCharacter(cp)) {
                flushWord();
                Token t;
                t.text.assign(bytes);
                t.width = adv;
                t.chars = 1;
                t.style = si;
                t.firstChar = charCounter++;
                t.space = !render::IsWideCharacter(cp);
                tokens.push_back(t);
                // flushWord set this before the counter moved past the token just added. In "ab c"
                // the space is number 2, so the next word must start at 3.
                word.firstChar = charCounter;
                continue;
            }
            word.text.append(bytes);
            word.width += adv;
            ++word.chars;
            ++charCounter;
        }
        flushWord();
    }

    TextLayout out;
    // Lines point into tokens, which must not grow or be reordered from here on.
    std::vector<std::vector<const Token*>> lines(1);
    std::vector<float> widths(1, 0.f);
    for (const Token& t : tokens) {
        if (t.lineBreak) {
            lines.emplace_back();
            widths.push_back(0);
            continue;
        }
        // A line that is still empty takes any token, so a word wider than maxWidth overflows on
        // its own line instead of being pushed down for ever.
        if (params.maxWidth > 0 && !lines.back().empty() &&
            widths.back() + t.width > params.maxWidth + 0.01f) {
            if (t.space) continue;  // a space that ends a line is not carried over
            const Token* carried = nullptr;
            // With maxWidth 100 and six characters 20 wide, the sixth a closing mark, the first
            // line keeps four and the next begins with the fifth and the mark. The line must hold
            // more than one token, or taking the last would leave it empty.
            if (NoLineStart(t.text) && lines.back().size() > 1 && !lines.back().back()->space) {
                carried = lines.back().back();
                lines.back().pop_back();
                widths.back() -= carried->width;
            }
            lines.emplace_back();
            widths.push_back(0);
            if (carried) {
                lines.back().push_back(carried);
                widths.back() += carried->width;
            }
        }
        lines.back().push_back(&t);
        widths.back() += t.width;
    }

    float top = 0;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        auto& placed = lines[li];
        // Spaces that end a line take no room when aligning.
        while (!placed.empty() && placed.back()->space) placed.pop_back();
        LaidLine line;
        line.top = top;
        float maxSize = 0;
        float x = 0;
        for (const Token* t : placed) {
            const Resolved& st = styles[static_cast<std::size_t>(t->style)];
            maxSize = std::max(maxSize, st.size);
            LaidRun* last = line.runs.empty() ? nullptr : &line.runs.back();
            // The last condition keeps the numbers within a run consecutive, as Text::Paint needs
            // when it counts glyphs up from firstChar. A space dropped at the width limit leaves a
            // gap in them.
            const bool same = last && last->size == st.size && last->bold == st.bold &&
                              last->bounce == st.bounce && last->color == st.color &&
                              last->firstChar + last->charCount == t->firstChar;
            if (same) {
                last->text += t->text;
                last->width += t->width;
                last->charCount += t->chars;
            } else {
                line.runs.push_back(
                    {t->text, x, t->width, st.size, st.bold, st.bounce, st.color, t->firstChar, t->chars});
            }
            x += t->width;
        }
        // An empty line, or one that held only spaces, takes the height of the base size, so blank
        // lines keep their room.
        if (maxSize == 0) maxSize = params.size * params.scale;
        // Summed from the tokens left after trimming; the widths used for breaking may still
        // include spaces at the end.
        line.width = x;
        // The last line gets no spacing factor, so nothing is added below the block: with a line
        // height of 48 and a spacing of 1.5, two lines take 72 + 48 = 120.
        line.height = metrics.LineHeight(maxSize) * (li + 1 < lines.size() ? params.lineSpacing : 1.f);
        line.ascent = metrics.Ascent(maxSize);
        top += line.height;
        out.width = std::max(out.width, line.width);
        out.lines.push_back(std::move(line));
    }
    out.height = top;
    out.characters = charCounter;
    return out;
}

}  // namespace engine::ui
