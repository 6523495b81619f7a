#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "game/level/LevelTypes.h"

namespace tarnwick::level {

// Lists the saved levels and rebuilds one. A file is checked whole before anything is placed, so a
// bad file places nothing, keeps the list on screen and says why.
class LevelPlayer {
  public:
    enum class State { Selection = 0, Playing = 1 };

    // The folder is "LevelFiles" in the data folder.
    void Wake(const std::filesystem::path& dataFolder);
    // The level files offered in Selection (none once Playing, or when the folder is missing).
    std::vector<std::string> Files() const;
    // Plays a listed file back. False, with the reason in LastError() and in the log, when the file
    // is not one of the listed or does not pass the checks.
    bool Pick(const std::string& fileName);

    State CurrentState() const { return mCurrentState; }
    const std::vector<LevelItemInfo>& Placed() const { return placed_; }
    const std::string& LastError() const { return error_; }
    const std::filesystem::path& Folder() const { return mLevelFilesFolder; }

  private:
    std::filesystem::path mLevelFilesFolder;
    State mCurrentState = State::Selection;
    std::vector<LevelItemInfo> placed_;
    std::string error_;
};

}  // namespace tarnwick::level
