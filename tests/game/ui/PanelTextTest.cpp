/*
 * Pins the text helpers behind the stat and level lines with tables of inputs and the exact
 * strings expected. OneDecimal's rounding shows through in the stat lines, where value, coloured
 * difference and unit are joined, and the level line is looked up in a small table built by the
 * test. Non-finite numbers must read 0 and a missing row must give an empty line.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "game/data/LevelData.h"
#include "game/ui/PanelText.h"

namespace tarnwick::paneltext {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::nanf("");

// Halves that are exact in binary go to the even digit: 12.25 gives 12.2 and 12.75 gives 12.8.
// 0.05f lies slightly above 0.05 and so gives 0.1, and -0.04 must lose its minus sign.
TEST(PanelTextTest, OneDecimalRoundsHalvesToEvenAndPrintsPlainly) {
    struct Case {
        float v;
        const char* shown;
    } cases[] = {
        {30, "30"},     {12.5f, "12.5"}, {12.25f, "12.2"}, {12.75f, "12.8"},
        {0.05f, "0.1"}, {-0.04f, "0"},   {-3.25f, "-3.2"}, {1e7f, "10000000"},
        {kInf, "0"},    {-kInf, "0"},    {kNaN, "0"},      {0.1f, "0.1"},
    };
    for (const Case& c : cases) EXPECT_EQ(OneDecimal(c.v), c.shown) << c.v;
}

// An infinite value becomes 0 before the subtraction, so against a base of 0.1 the bracket shows
// -0.1.
TEST(PanelTextTest, StatLineShowsTheDifferenceToItsBaseInColour) {
    struct Case {
        const char* what;
        float all, base;
        // 0 appends %, 1 appends /s and 2 appends %/s.
        int unit;  // -1: none
        std::string line;
    } cases[] = {
        {"equal", 50, 50, -1, "护甲 50"},
        {"above", 8, 5, 0, "护甲 8<color=#ADFF2F>(+3)</color>%"},
        {"below", 40, 50, -1, "护甲 40<color=#FF3366>(-10)</color>"},
        {"tiny difference rounds away", 50.04f, 50, -1, "护甲 50"},
        {"per second", 1.25f, 1, 1, "护甲 1.2<color=#ADFF2F>(+0.2)</color>/s"},
        {"percent per second", 0.1f, 0.1f, 2, "护甲 0.1%/s"},
        {"infinity reads 0", kInf, 0.1f, 2, "护甲 0<color=#FF3366>(-0.1)</color>%/s"},
        {"NaN reads 0", kNaN, kNaN, -1, "护甲 0"},
    };
    for (const Case& c : cases) {
        const std::string line =
            c.unit < 0 ? propDes("护甲", c.all, c.base) : propDes_2("护甲", c.all, c.base, c.unit);
        EXPECT_EQ(line, c.line) << c.what;
    }
}

TEST(PanelTextTest, LevelLineOfAMissingRowIsEmptyAndLogged) {
    LevelData levels;
    LevelDataRow row;
    row.ID = 2;
    row.Level = "第2关";
    levels.dataArray.push_back(row);
    levels.Init();
    EXPECT_EQ(LevelLine(&levels, 2, 7), "当前关卡：第2关<size=40>(难度：7)</size>");
    engine::log::Capture log;
    EXPECT_EQ(LevelLine(&levels, 3, 7), "");
    EXPECT_TRUE(log.Contains("level line: no level row 3"));
    EXPECT_EQ(LevelLine(nullptr, 2, 0), "");
}

TEST(PanelTextTest, FormatsFillEveryFirstPlaceholderAndDropEscapedBreaks) {
    EXPECT_EQ(FillFirst("攻击力+{0}，再+{0}", "10"), "攻击力+10，再+10");
    EXPECT_EQ(FillFirst("{1}不变", "10"), "{1}不变");
    EXPECT_EQ(WithoutEscapedBreaks("所有敌人\\n伤害减免+{0}%\\n"), "所有敌人伤害减免+{0}%");
    EXPECT_EQ(Number(10), "10");
    EXPECT_EQ(Number(0.5f), "0.5");
    EXPECT_EQ(Number(kNaN), "0");
}

}  // namespace
}  // namespace tarnwick::paneltext
