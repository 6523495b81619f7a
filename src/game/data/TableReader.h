#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

// Turns a table file (a JSON array of row objects whose members are named as the row's fields)
// into rows. Always returns a table; when the file is missing, is not JSON, or a row lacks a field
// or holds a value of the wrong type, the table's loadProblems name the file, the row and the
// field, and its rows must not be used. Members the rows do not have are ignored. Touches nothing
// but its inputs, so it may run on a loader thread. Init is left to the caller.
template <class T>
std::shared_ptr<T> ReadTableFile(const std::filesystem::path& file);

// The same from text already read; fileLabel names the file in the problems.
template <class T>
std::shared_ptr<T> ParseTableText(std::string_view text, const std::string& fileLabel);

// The one line logged for a table that could not be loaded: its first problem, and how many more.
std::string SummariseLoadProblems(const std::vector<std::string>& problems);

}  // namespace tarnwick
