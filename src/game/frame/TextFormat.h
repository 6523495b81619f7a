#pragma once
#include <string>
#include <vector>

namespace tarnwick {

// Fills {0} to {n-1} of a table text; any other placeholder stays as written.
std::string FillFormat(const std::string& text, const std::vector<std::string>& args);

// The table's line breaks: the two characters backslash and "n" become a line break.
std::string TableLineBreaks(std::string text);

}  // namespace tarnwick
