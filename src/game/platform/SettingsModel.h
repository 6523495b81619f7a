/*
 * Declares the settings model, which loads its values at initialisation and resolves the export
 * folder.
 */
#pragma once
#include "game/platform/ISettingsModel.h"

namespace tarnwick {

class SettingsModel : public ISettingsModel {
  public:
    std::filesystem::path ExportFolder() const override;

  protected:
    void OnInit() override;
};

}  // namespace tarnwick
