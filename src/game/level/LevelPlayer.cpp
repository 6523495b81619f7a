/*
 * Takes a level from the list of saved files to loaded items. Wake must set the folder first; Pick
 * then checks the name against Files, reads the file and moves from Selection to Playing, after
 * which Files is empty and further picks are refused.
 */
#include "game/level/LevelPlayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/level/LevelFile.h"

namespace tarnwick::level {

void LevelPlayer::Wake(const std::filesystem::path& dataFolder) {
    mLevelFilesFolder = LevelFolder(dataFolder);
}

std::vector<std::string> LevelPlayer::Files() const {
    if (mCurrentState != State::Selection) return {};
    return ListLevelFiles(mLevelFilesFolder);
}

bool LevelPlayer::Pick(const std::string& fileName) {
    if (mCurrentState != State::Selection) return false;
    const std::vector<std::string> listed = Files();
    LevelReadResult read;
    // Only an exact listed name is joined to the folder, so a name with a path in it, such as
    // "../x.xml", never reaches the reader.
    if (std::find(listed.begin(), listed.end(), fileName) == listed.end())
        read.error = "不是可读取的关卡文件：" + fileName;
    else
        read = ReadLevelFile(mLevelFilesFolder / fileName);
    if (!read.ok) {
        error_ = fileName + "：" + read.error;
        engine::log::Error("关卡未载入：" + error_);
        return false;
    }
    error_.clear();
    placed_ = std::move(read.items);
    mCurrentState = State::Playing;
    engine::log::Info("关卡已载入：" + fileName + "（" + std::to_string(placed_.size()) + " 项）");
    return true;
}

}  // namespace tarnwick::level
