/*
 * Checks the path from tagged text to laid-out lines. The parser turns a string into runs that
 * each carry one style, the colour parser is checked by itself, and layout takes the runs with a
 * size, a width limit and font metrics and gives back lines. Parsing is table-driven: small
 * helpers build the expected styles and the runs are compared whole. Layout uses the approximate
 * metrics, whose simple widths let the expected breaks be worked out by hand.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/HtmlColor.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

// Declared outside the unnamed namespace because GoogleTest finds printers by argument-dependent
// lookup in the namespace of TextRun. Color and size are optional, so an unset one prints nothing.
void PrintTo(const TextRun& r, std::ostream* os) {
    *os << "{\"" << r.text << "\"";
    if (r.style.color)
        *os << " color(" << r.style.color->r << "," << r.style.color->g << "," << r.style.color->b << ")";
    if (r.style.size) *os << " size " << *r.style.size;
    if (r.style.bold) *os << " b";
    if (r.style.bounce) *os << " bounce";
    *os << "}";
}

namespace {

// This helper and the next three set one attribute and leave the rest at their defaults, so a
// comparison also catches a style leaking in from another tag.
TextStyle Col(Color c) {
    TextStyle s;
    s.color = c;
    return s;
}
TextStyle Size(float v) {
    TextStyle s;
    s.size = v;
    return s;
}
TextStyle Bold() {
    TextStyle s;
    s.bold = true;
    return s;
}
TextStyle Bounce() {
    TextStyle s;
    s.bounce = true;
    return s;
}

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
const Color kGrey708090{0x70 / 255.f, 0x80 / 255.f, 0x90 / 255.f, 1};
constexpr Color kYellow{1, 1, 0, 1};

struct Case {
    const char* input;
    std::vector<TextRun> runs;
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.input; }
};

class RichTextParse : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextParse, SplitsIntoRunsOfOneStyle) {
    const Case& c = GetParam();
    EXPECT_EQ(ParseRichText(c.input), c.runs) << c.input;
}

// Three nested tags around one character must merge into a single run holding all three
// attributes.
TextStyle Nested() {
    TextStyle s = Col(kYellow);
    s.size = 40;
    s.bold = true;
    return s;
}

// Tag and colour names match in either letter case. Nested colours restore the outer one: in the
// grey and yellow case the text after the inner closer is grey again. The bounce tag with
// parameters expects the same style as the bare one. A stray opening bracket before a valid tag
// stays as text while the tag still works.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextParse,
    ::testing::Values(
        Case{"", {}}, Case{"纯文本", {{"纯文本", {}}}},
        Case{"<color=#FF0000>红</color>字", {{"红", Col(kRed)}, {"字", {}}}},
        Case{"<color=blue>法伤</color>", {{"法伤", Col(kBlue)}}},
        Case{"<COLOR=Blue>x</Color>", {{"x", Col(kBlue)}}},
        Case{"<color=#708090>  <color=yellow>lv.3 </color>\n  lv.6 </color>",
             {{"  ", Col(kGrey708090)}, {"lv.3 ", Col(kYellow)}, {"\n  lv.6 ", Col(kGrey708090)}}},
        Case{"名字 <size=50>Lv.3</size>", {{"名字 ", {}}, {"Lv.3", Size(50)}}},
        Case{"<b>粗</b>细", {{"粗", Bold()}, {"细", {}}}},
        Case{"<bounce>选择一个boss奖励</bounce>", {{"选择一个boss奖励", Bounce()}}},
        Case{"<bounce a=0.5 f=2>跳</bounce>", {{"跳", Bounce()}}},
        Case{"<color=yellow><size=40><b>全</b></size></color>", {{"全", Nested()}}},
        // A tag left open lasts to the end; nothing is shown of it.
        Case{"<color=red>未闭合", {{"未闭合", Col(kRed)}}},
        // Malformed tags and closers that close nothing are text as written.
        Case{"<color=>x", {{"<color=>x", {}}}}, Case{"<color=#GG0000>x", {{"<color=#GG0000>x", {}}}},
        Case{"<colr=red>x", {{"<colr=red>x", {}}}}, Case{"<size=abc>x", {{"<size=abc>x", {}}}},
        Case{"<size=-3>x", {{"<size=-3>x", {}}}}, Case{"a</color>b", {{"a</color>b", {}}}},
        Case{"x</b>", {{"x</b>", {}}}}, Case{"1 < 2", {{"1 < 2", {}}}}, Case{"<b", {{"<b", {}}}},
        Case{"<<b>粗", {{"<", {}}, {"粗", Bold()}}}, Case{"<>", {{"<>", {}}}},
        // A closer of another kind does not end a colour.
        Case{"<color=red>a</size>b", {{"a</size>b", Col(kRed)}}}));

TEST(HtmlColor, ParsesHexForms) {
    struct C {
        const char* text;
        std::optional<Color> want;
    };
    // Short forms repeat each digit, so the 8 in #F008 becomes 0x88, and alpha is 1 when absent.
    // Five digits, a missing hash and a leading space are all refused. Named green is 0x80, not
    // full intensity.
    const C cases[] = {
        {"#FF8C00", Color{1, 0x8C / 255.f, 0, 1}},
        {"#ff8c00", Color{1, 0x8C / 255.f, 0, 1}},
        {"#FF8C0080", Color{1, 0x8C / 255.f, 0, 0x80 / 255.f}},
        {"#F00", Color{1, 0, 0, 1}},
        {"#F008", Color{1, 0, 0, 0x88 / 255.f}},
        {"orange", Color{1, 0xA5 / 255.f, 0, 1}},
        {"Green", Color{0, 0x80 / 255.f, 0, 1}},
        {"#FF8C0", std::nullopt},
        {"FF8C00", std::nullopt},
        {"#", std::nullopt},
        {"", std::nullopt},
        {"notacolour", std::nullopt},
        {" #FF0000", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseHtmlColor(c.text), c.want) << c.text;
}

TEST(RichText, CountsVisibleCharactersWithoutTagsOrLineBreaks) {
    // Four ideographs, the space and the x make six; the line break is not counted, and neither
    // are the extra bytes of multi-byte characters.
    EXPECT_EQ(CountVisibleCharacters(StripRichText("<color=red>获得</color>\n道具 x")), 6);
    // An unknown tag is ordinary text, so stripping keeps it.
    EXPECT_EQ(StripRichText("<b>a</b><bad>"), "a<bad>");
}

// Layout with the approximate metrics: ideographs are size wide, Latin letters 0.55 size.
TEST(TextLayout, BreaksAtLineBreaksSpacesAndBetweenIdeographs) {
    TextLayoutParams p;
    p.size = 10;
    p.maxWidth = 35;
    const auto& m = render::ApproximateMetrics::Instance();
    {
        // Three ideographs take 30 of the 35 units and a fourth would need 40, so seven split into
        // 3, 3 and 1.
        const auto lay = LayoutText(ParseRichText("一二三四五六七"), p, m);
        ASSERT_EQ(lay.lines.size(), 3u);
        EXPECT_EQ(lay.lines[0].runs[0].text, "一二三");
        EXPECT_EQ(lay.lines[2].runs[0].text, "七");
        EXPECT_EQ(lay.characters, 7);
    }
    {
        // "abc" is 16.5 wide and a space 3: two words fit in 38, the space after them does not.
        p.maxWidth = 38;
        const auto lay = LayoutText(ParseRichText("abc abc abc"), p, m);
        ASSERT_EQ(lay.lines.size(), 2u);
        EXPECT_EQ(lay.lines[0].runs[0].text, "abc abc");
        EXPECT_EQ(lay.lines[1].runs[0].text, "abc");
        // Characters 0 to 6 are on the first line and 7 is the dropped space.
        EXPECT_EQ(lay.lines[1].runs[0].firstChar, 8);  // the space dropped at the break still counts
    }
    {
        // A width of 0 sets no limit, so only the two line breaks split the text, and the empty
        // line between them is kept without runs.
        p.maxWidth = 0;
        const auto lay = LayoutText(ParseRichText("上\n\n下<size=20>大</size>"), p, m);
        ASSERT_EQ(lay.lines.size(), 3u);
        EXPECT_TRUE(lay.lines[1].runs.empty());
        ASSERT_EQ(lay.lines[2].runs.size(), 2u);
        // The first ideograph is 10 wide, so the larger run starts at x 10.
        EXPECT_FLOAT_EQ(lay.lines[2].runs[1].x, 10);
        EXPECT_FLOAT_EQ(lay.lines[2].height, m.LineHeight(20));  // the tallest run sets the line
        // Line breaks take no index: the three ideographs are numbered 0, 1 and 2 across the
        // lines.
        EXPECT_EQ(lay.lines[2].runs[1].firstChar, 2);
    }
}

// A closing mark never begins a line: the ideograph before it goes down with it, unless it is all
// the line holds.
TEST(TextLayout, ClosingMarksTakeTheCharacterBeforeThemToTheNextLine) {
    TextLayoutParams p;
    p.size = 10;
    const auto& m = render::ApproximateMetrics::Instance();
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // In the first case the mark would end at 40, past 35, so the third ideograph moves down with
    // it. An ordinary ideograph in that place moves alone, as the third case shows. At width 15
    // the line holds just one character, and taking it along would leave the line empty, so there
    // the mark does begin a line.
    const Case cases[] = {
        {"一二三。", 35, {"一二", "三。"}},
        {"一二三，四", 35, {"一二", "三，四"}},
        {"一二三四", 35, {"一二三", "四"}},
        {"一。", 15, {"一", "。"}},
    };
    for (const Case& c : cases) {
        p.maxWidth = c.width;
        const auto lay = LayoutText(ParseRichText(c.text), p, m);
        std::vector<std::string> lines;
        // Runs are joined per line, so the comparison covers where lines break and not how the
        // text is divided into runs.
        for (const auto& l : lay.lines) {
            std::string t;
            for (const auto& r : l.runs) t += r.text;
            lines.push_back(t);
        }
        EXPECT_EQ(lines, c.lines) << c.text;
    }
}

}  // namespace
}  // namespace engine::ui
