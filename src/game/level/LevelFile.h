#pragma once
#include <cstddef>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/level/LevelTypes.h"

namespace tarnwick::level {

// A level file is never larger than this; a bigger one is refused before it is read.
inline constexpr std::size_t kMaxLevelFileBytes = 256 * 1024;

// The XML text of a level: declaration version "1.0", encoding "UTF-8"; root "Level"; one
// "LevelItem" per item with "name", "x", "y" in that order, positions as whole numbers.
std::string WriteLevelXml(const std::vector<LevelItemInfo>& items);

struct LevelReadResult {
    bool ok = false;
    std::vector<LevelItemInfo> items;
    std::string error;  // for the screen and the log, when not ok
};

// Reads a level's text, checking all of it first: no document type, no entities, within the size
// limit, a "Level" root whose children are all "LevelItem" with a known template name and whole
// number positions. On any fault there are no items and error says which item and why.
LevelReadResult ReadLevelXml(std::string_view text);
// The same for a file, which must be a regular file no larger than the limit.
LevelReadResult ReadLevelFile(const std::filesystem::path& path);

// The folder "LevelFiles" in the data folder.
std::filesystem::path LevelFolder(const std::filesystem::path& dataFolder);
// "yyyyMMddHHmmss.xml" of a local time.
std::string TimeStampedName(const std::tm& local);
// The names of the regular files directly in the folder whose names end in "xml", sorted; nothing
// when the folder is missing.
std::vector<std::string> ListLevelFiles(const std::filesystem::path& folder);
// Writes the text under the time-stamped name, making the folder first; a name already taken (a
// second save in the same second) gets "_2", "_3", ... before ".xml", so nothing is overwritten.
// The path written, or empty with the reason in error.
std::filesystem::path SaveLevelFile(const std::filesystem::path& folder, std::string_view text,
                                    const std::tm& local, std::string& error);

}  // namespace tarnwick::level
