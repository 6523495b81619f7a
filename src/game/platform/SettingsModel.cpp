#include "game/platform/SettingsModel.h"

#include <cmath>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/platform/HttpClient.h"
#include "game/player/IPlayerSaveModel.h"

namespace tarnwick {

void SettingsModel::OnInit() {
    // The profile model comes first in the model order, so its reader is ready here. A missing
    // file is the usual case: the built-in values stand.
    if (auto* files = GetModel<IPlayerSaveModel>())
        if (auto loaded = files->LoadData<PlatformSettings>(FileName)) settings = std::move(*loaded);
    if (!(settings.HttpTimeoutSeconds > 0) || !std::isfinite(settings.HttpTimeoutSeconds)) {
        engine::log::Error("Settings: HttpTimeoutSeconds must be above 0; 10 is used");
        settings.HttpTimeoutSeconds = 10;
    }
    if (!(settings.AdvertSeconds >= 0) || !std::isfinite(settings.AdvertSeconds)) {
        engine::log::Error("Settings: AdvertSeconds must not be negative; 5 is used");
        settings.AdvertSeconds = 5;
    }
    HttpClient::SetTimeout(settings.HttpTimeoutSeconds);
}

std::filesystem::path SettingsModel::ExportFolder() const {
    const std::filesystem::path folder(settings.ExportFolder);
    if (folder.empty()) return engine::files::DataFolder();
    return folder.is_absolute() ? folder : engine::files::DataFolder() / folder;
}

}  // namespace tarnwick
