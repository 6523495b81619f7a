#pragma once
// The game booted on the shipped content, with the real interface scene, for looking at where its
// labels' text lies. A level's steps can be chosen, so that a run opens the panel of one step first.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/render/SdlRenderer.h"
#include "engine/render/TextMetrics.h"
#include "engine/scene/Node.h"
#include "engine/ui/UIModule.h"
#include "game/data/IDataModel.h"
#include "game/player/IPlayerModel.h"
#include "game/player/IPlayerSaveModel.h"
#include "support/GameTestFixture.h"

namespace tarnwick::testing {

// The game's own font where it is installed, so that widths are the ones a player sees; the
// approximation of headless runs otherwise.
inline const engine::render::TextMetrics& LayoutMetrics() {
    static std::unique_ptr<engine::render::SdlRenderer> renderer = [] {
        auto r = engine::render::SdlRenderer::CreateOffscreen(64, 64);
        return r && r->HasFont() ? std::move(r) : nullptr;
    }();
    if (renderer) return renderer->Metrics();
    return engine::render::ApproximateMetrics::Instance();
}

inline std::string NodePath(const engine::Node& n) {
    std::string path = n.Name();
    for (const engine::Node* p = n.Parent(); p && p->Parent(); p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

class LayoutTest : public GameTest {
  public:
    // The table's ways into each panel drive the fixture from outside.
    using GameTest::Frames;
    using GameTest::FramesUntil;
    using GameTest::Scene;

    // Every level of every game type gets these steps; none: the shipped ones.
    void BootWithSteps(const std::vector<int>& steps) {
        namespace fs = std::filesystem;
        const fs::path content = DataDir() / "content";
        fs::create_directories(content / "tables");
        for (const auto& f : fs::directory_iterator(fs::path(TARNWICK_SOURCE_CONTENT) / "tables"))
            fs::copy_file(f.path(), content / "tables" / f.path().filename(), fs::copy_options::overwrite_existing);
        if (!steps.empty()) {
            const fs::path levels = content / "tables" / "LevelData.json";
            nlohmann::json rows = nlohmann::json::parse(std::ifstream(levels));
            for (auto& row : rows) row["EventList"] = steps;
            std::ofstream(levels) << rows.dump(1);
        }
        fs::create_directory_symlink(fs::path(TARNWICK_SOURCE_CONTENT) / "sprites", content / "sprites");
        Boot(content.string());
        ASSERT_TRUE(FramesUntil([] { return Tarnwick::Interface().GetModel<IDataModel>()->Loaded(); }));
        Frames(40);  // the loading screen has faded, the home screen's lists are filled
    }

    Tarnwick& C() { return Tarnwick::Interface(); }
    engine::ui::UIModule& UI() { return Scene().Module<engine::ui::UIModule>(); }
    engine::Node* At(const std::string& path) { return Scene().Find(path); }
    bool Shown(const std::string& path) {
        engine::Node* n = At(path);
        return n && n->ActiveInHierarchy();
    }
    // A finger's tap on the node, then a few frames.
    bool Tap(const std::string& path, int frames = 10) {
        engine::Node* n = At(path);
        if (!n || !n->ActiveInHierarchy() || !UI().Tap(*n)) return false;
        Frames(frames);
        return true;
    }
    // Until the panel shows, then long enough for its opening motion to end.
    bool WaitFor(const std::string& path, int longest = 900) {
        if (!FramesUntil([&] { return Shown(path); }, longest)) return false;
        Frames(60);
        return true;
    }
    // The start button pressed; true once the run's layer has taken over the screen.
    bool StartRun() {
        if (!Tap("Canvas/Home/Game/Game_Normal/Image/Button")) return false;
        Frames(150);  // the home screen is away and the top bar in
        return C().GetModel<IPlayerModel>()->InGame.Value();
    }
};

}  // namespace tarnwick::testing
