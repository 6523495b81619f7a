#pragma once
// Texts the in-run panels build from numbers and table rows.
#include <string>

namespace tarnwick {

class LevelData;

namespace paneltext {

// Rounded to one decimal (halves to even) and printed in its shortest plain form ("30", "12.5").
// A number that is not finite prints as 0: a stat line never shows infinity or NaN.
std::string OneDecimal(float v);
// The shortest text that reads back as the same float ("10", "0.5"); not finite prints as 0.
std::string Number(float v);
// Replaces every "{0}" of text by value.
std::string FillFirst(const std::string& text, const std::string& value);
// Removes every backslash-n pair (two characters) from text.
std::string WithoutEscapedBreaks(std::string text);

// "name all", then the difference to base in green "(+d)" or red "(-d)", nothing when equal.
std::string propDes(const std::string& name, float all, float base);
// As propDes, then the unit: type 0 "%", 1 "/s", 2 "%/s".
std::string propDes_2(const std::string& name, float all, float base, int type);

// "当前关卡：{label}<size=40>(难度：{difficulty})</size>" for level-table row `row`. A missing row
// (a level past the last one) logs and gives an empty text.
std::string LevelLine(const LevelData* levels, int row, int difficulty);

}  // namespace paneltext
}  // namespace tarnwick
