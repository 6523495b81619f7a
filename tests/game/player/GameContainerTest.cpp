/*
 * Runs the game's full container inside a live engine and checks that changes to difficulty and
 * gold can be read back from the profile file right after each write.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/KeyValueStore.h"
#include "engine/scene/Engine.h"
#include "game/frame/Tarnwick.h"
#include "game/player/IPlayerModel.h"
#include "game/player/IPlayerSaveModel.h"
#include "game/run/IHardLevelSystem.h"
#include "game/run/IProcessSystem.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

// The game's own container: the profile is made at first use, and the difficulty follows the
// process system's game type.
TEST(GameContainerTest, ProfileAndDifficultyAreWiredIn) {
    const fs::path dir = fs::temp_directory_path() / "tarnwick-player-container";
    fs::remove_all(dir);
    engine::files::SetDataFolder(dir);
    engine::KeyValueStore::Instance().SetFile(engine::files::DataPath("prefs.json"));
    auto profile = [&] {
        return nlohmann::json::parse(engine::files::ReadAll(dir / "PlayerSave").value_or("null"));
    };
    {
        // The inner block sets the lifetimes: the container is destroyed while the engine still
        // exists, and the folder is removed after both are gone.
        engine::Engine e;
        auto& game = Tarnwick::Interface();
        ASSERT_NE(game.GetModel<IPlayerModel>(), nullptr);
        // No test code has written gold yet, so 100 is the starting value of a new profile.
        EXPECT_EQ(profile()["SuperGold"], 100);

        game.GetSystem<IProcessSystem>()->GameType = 1;
        game.GetSystem<IHardLevelSystem>()->SetHardLevel(4);
        EXPECT_EQ(profile()["HardLevel_Hard"], 4);
        // Game type 1 selects the Hard field, so the Normal one must stay at 0.
        EXPECT_EQ(profile()["HardLevel_Normal"], 0);
        game.GetModel<IPlayerSaveModel>()->SuperGold = 130;
        EXPECT_EQ(profile()["SuperGold"], 130);
        Tarnwick::DestroyForTests();
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tarnwick
