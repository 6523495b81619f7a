#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

// The persistent data folder: set by the app (from --data-dir, TARNWICK_DATA_DIR or the platform's
// per-user folder) or by tests. Created on first use.
void SetDataFolder(const std::filesystem::path& folder);
const std::filesystem::path& DataFolder();
std::filesystem::path DataPath(std::string_view fileName);

// Replaces the file in one step: writes a temporary sibling, flushes it, renames it over the old one.
// A failure leaves the old file as it was and returns false (after logging).
bool WriteAtomic(const std::filesystem::path& path, std::string_view contents);

// Adds line and a line break to the end of the file (created when missing), then flushes it to the
// disk. A file whose last line was cut off (a crash mid-append) first gets its line break, so the
// new line never joins the broken one. False, after logging, when the write failed.
bool AppendLine(const std::filesystem::path& path, std::string_view line);

std::optional<std::string> ReadAll(const std::filesystem::path& path);

// Moves an unreadable file aside as "<name>.damaged-<time>" so the game can start clean without
// losing it. Returns the new path, or an empty path when the move failed.
std::filesystem::path KeepAside(const std::filesystem::path& path);

}  // namespace engine::files
