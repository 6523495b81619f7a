#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Files.h"
#include "engine/core/KeyValueStore.h"
#include "engine/scene/Engine.h"
#include "game/frame/GameBoot.h"
#include "game/frame/Tarnwick.h"

namespace tarnwick::testing {

// A fresh scene, data folder and container per test; the container is torn down afterwards,
// which production never does.
class GameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("tarnwick-test-" + std::string(info->test_suite_name()) + "-" + info->name());
        std::filesystem::remove_all(dataDir_);
        engine_ = std::make_unique<engine::Engine>();
    }
    void TearDown() override {
        Tarnwick::DestroyForTests();
        engine_.reset();
        std::filesystem::remove_all(dataDir_);
    }

    // Boots the game as the app does (content from contentDir, default: the shipped content).
    Tarnwick& Boot(const std::string& contentDir = TARNWICK_SOURCE_CONTENT) {
        engine_->Assets().SetSynchronous(true);
        BootGame(*engine_, BootOptions{contentDir, dataDir_.string(), 1});
        return Tarnwick::Interface();
    }
    // Points the data folder and store at this test's folder without building the game.
    void UseDataFolder() {
        engine::files::SetDataFolder(dataDir_);
        engine::KeyValueStore::Instance().SetFile(engine::files::DataPath("prefs.json"));
    }

    void Frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) engine_->Frame(dt);
    }
    // Runs frames until pred holds; false when it never did within maxFrames.
    template <class Pred>
    bool FramesUntil(Pred pred, int maxFrames = 600, float dt = 1.f / 60.f) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            engine_->Frame(dt);
        }
        return pred();
    }

    engine::Engine& Scene() { return *engine_; }
    const std::filesystem::path& DataDir() const { return dataDir_; }

    std::unique_ptr<engine::Engine> engine_;
    std::filesystem::path dataDir_;
};

}  // namespace tarnwick::testing
