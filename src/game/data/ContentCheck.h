#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace tarnwick {

struct TableSet;

// Every cross-reference the rules rely on, checked over the loaded tables: one line per problem,
// naming the table, the row and the field. Empty when the content is sound. Tables that are not
// loaded are reported once and the checks that need them are skipped.
std::vector<std::string> CheckContent(const TableSet& tables);

// Every sprite address of the image table, and the codex's "Character[<Name> Idle]" of every look,
// names an SVG or PNG under contentRoot/sprites ("A[B]" is the file A/B).
std::vector<std::string> CheckSpriteFiles(const TableSet& tables, const std::filesystem::path& contentRoot);

}  // namespace tarnwick
