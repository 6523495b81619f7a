#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "game/platform/LocalAdvertService.h"
#include "game/platform/LocalLoginService.h"
#include "game/player/IPlayerSaveModel.h"
#include "game/run/RunTestFixture.h"

namespace tarnwick::testing {

// The game on the run fixture tables, with files put in the data folder before it starts.
class PlatformTest : public RunTest {
  protected:
    // Written as the file the settings model reads at start-up.
    void WriteSettings(const nlohmann::json& settings) { WriteData("Settings", settings.dump()); }
    void WriteData(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(DataDir());
        std::ofstream(DataDir() / name, std::ios::binary) << text;
    }
    nlohmann::json ProfileFile() const {
        std::ifstream in(DataDir() / "PlayerSave");
        return nlohmann::json::parse(in, nullptr, false);
    }

    LocalLoginService* Login() { return dynamic_cast<LocalLoginService*>(C().GetSystem<ILoginService>()); }
    LocalAdvertService* AdvertService() {
        return dynamic_cast<LocalAdvertService*>(C().GetSystem<IAdvertService>());
    }
    IPlayerSaveModel* Profile() { return C().GetModel<IPlayerSaveModel>(); }
};

}  // namespace tarnwick::testing
