/*
 * Splits marked-up text into styled runs in a single pass from left to right. The parser hands
 * each bracketed piece to ApplyTag, which changes the open-tag state or refuses it; refused pieces
 * are appended as ordinary text. Each appended piece takes the style the state gives at that
 * moment. Stripping reuses the same parse, so both agree on what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>

#include "engine/render/TextMetrics.h"
#include "engine/ui/HtmlColor.h"

namespace engine::ui {

namespace {

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Removes one pair of quotes only if both ends match; a lone or mixed quote stays and is judged as
// part of the value.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Tags open at this point of the text. Colours and sizes are stacks, so closing an inner one
// brings back the outer; bold and bounce only need a nesting depth.
struct State {
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0;
    int bounce = 0;
    TextStyle Style() const {
        TextStyle s;
        if (!colors.empty()) s.color = colors.back();
        if (!sizes.empty()) s.size = sizes.back();
        s.bold = bold > 0;
        s.bounce = bounce > 0;
        return s;
    }
};

// Applies the tag body (between < and >) to the state; false when it is not a tag we know.
bool ApplyTag(std::string_view body, State& st) {
    if (body.empty()) return false;
    if (body.front() == '/') {
        const std::string_view name = body.substr(1);
        // Closing tags are matched per kind, not against the last opened tag, so overlapping tags
        // such as <b><size=20></b></size> work. With nothing of that kind open, the tag is
        // refused.
        if (EqualsNoCase(name, "color") && !st.colors.empty()) return st.colors.pop_back(), true;
        if (EqualsNoCase(name, "size") && !st.sizes.empty()) return st.sizes.pop_back(), true;
        if (EqualsNoCase(name, "b") && st.bold > 0) return --st.bold, true;
        if (EqualsNoCase(name, "bounce") && st.bounce > 0) return --st.bounce, true;
        return false;
    }
    const std::string_view name = body.substr(0, body.find_first_of(" ="));
    if (EqualsNoCase(name, "bounce")) return ++st.bounce, true;  // its attributes shape the hop only
    if (name.size() == body.size()) {
        if (EqualsNoCase(name, "b")) return ++st.bold, true;
        return false;
    }
    // The name may have ended at a space: "color =red" is refused here.
    if (body[name.size()] != '=') return false;
    const std::string_view value = Unquote(body.substr(name.size() + 1));
    if (EqualsNoCase(name, "color")) {
        auto c = ParseHtmlColor(value);
        if (!c) return false;
        st.colors.push_back(*c);
        return true;
    }
    if (EqualsNoCase(name, "size")) {
        float v = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
        // The number must use up the whole value, so "12px" is refused; !(v > 0) also turns away
        // NaN, which v <= 0 would let through.
        if (ec != std::errc() || end != value.data() + value.size() || !(v > 0)) return false;
        st.sizes.push_back(v);
        return true;
    }
    return false;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text) {
    std::vector<TextRun> runs;
    State st;
    auto append = [&](std::string_view piece) {
        if (piece.empty()) return;
        TextStyle style = st.Style();
        // Comparing styles rather than tags joins text across an empty tag pair: "a<b></b>b"
        // becomes the single run "ab".
        if (!runs.empty() && runs.back().style == style)
            runs.back().text.append(piece);
        else
            runs.push_back({std::string(piece), style});
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t lt = text.find('<', i);
        if (lt == std::string_view::npos) {
            append(text.substr(i));
            break;
        }
        append(text.substr(i, lt - i));
        const std::size_t gt = text.find('>', lt + 1);
        const std::size_t nextLt = text.find('<', lt + 1);
        // In "a < b <b>c</b>" another '<' comes before the first '>', so the first one is text;
        // the runs are "a < b " and a bold "c".
        if (gt == std::string_view::npos || (nextLt != std::string_view::npos && nextLt < gt)) {
            // No tag here: the '<' is text, and scanning resumes right after it.
            append(text.substr(lt, 1));
            i = lt + 1;
            continue;
        }
        if (!ApplyTag(text.substr(lt + 1, gt - lt - 1), st)) append(text.substr(lt, gt - lt + 1));
        i = gt + 1;
    }
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    for (const auto& r : ParseRichText(text)) out += r.text;
    return out;
}

int CountVisibleCharacters(std::string_view utf8) {
    int n = 0;
    // NextCodePoint moves i forward, so the loop has no step of its own. Tags are counted like
    // other characters; pass text that is already stripped.
    for (std::size_t i = 0; i < utf8.size();)
        if (render::NextCodePoint(utf8, i) != U'\n') ++n;
    return n;
}

}  // namespace engine::ui
