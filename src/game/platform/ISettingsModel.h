#pragma once
#include <filesystem>

#include "game/platform/PlatformSettings.h"
#include "kit/Architecture.h"

namespace tarnwick {

// The settings of the platform services and the statistics export, read once at start-up.
class ISettingsModel : public kit::IModel {
  public:
    static constexpr const char* FileName = "Settings";

    PlatformSettings settings;

    // The export folder as a path: a relative setting is taken inside the data folder.
    virtual std::filesystem::path ExportFolder() const = 0;
};

}  // namespace tarnwick
