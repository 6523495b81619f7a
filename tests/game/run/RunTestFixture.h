#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalogue.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "game/data/IDataModel.h"
#include "game/frame/GearEvents.h"
#include "game/frame/ITimeSystem.h"
#include "game/frame/RunEvents.h"
#include "game/player/IPlayerModel.h"
#include "game/player/IPlayerSaveModel.h"
#include "game/run/ICreatEnemySystem.h"
#include "game/run/IEnemySystem.h"
#include "game/run/IEnemyUpgradeSystem.h"
#include "game/run/IGameContinueSystem.h"
#include "game/run/IHardLevelSystem.h"
#include "game/run/ILevelSystem.h"
#include "game/run/IProcessSystem.h"
#include "support/GameTestFixture.h"

namespace tarnwick::testing {

// A LevelData row for a test's own table.
struct LevelSpec {
    int id = 1;
    std::string events = "[1]";
    std::string grade = "[1, 3]";
    std::string types = "[0]";
    std::string special = "[8]";
    int count = 1, maxSpecial = 0, elite = 0, boss = 0;
};

inline std::string LevelTable(std::initializer_list<LevelSpec> rows) {
    std::string s = "[";
    for (const LevelSpec& r : rows) {
        if (s.size() > 1) s += ",\n";
        s += "{\"ID\": " + std::to_string(r.id) + ", \"Level\": \"第" + std::to_string(r.id) +
             "关\", \"Name\": \"测试\", \"Grade\": " + r.grade + ", \"Type\": " + r.types +
             ", \"Type_Special\": " + r.special + ", \"Count\": " + std::to_string(r.count) +
             ", \"CountMAX_Special\": " + std::to_string(r.maxSpecial) +
             ", \"Count_Elite\": " + std::to_string(r.elite) + ", \"Count_Boss\": " + std::to_string(r.boss) +
             ", \"EventList\": " + r.events + "}";
    }
    return s + "]";
}

// Stands in for the enemy factory: remembers what the spawner asked for and when, and makes no
// fighter. A made enemy is "killed" by lowering the enemy count, as a dying enemy does.
class SpawnSpy : public ICreatEnemySystem {
  public:
    struct Call {
        int enemyID, characterType, grade, enemyType;
        double at;
    };
    std::vector<Call> calls;
    // Answer for every call: a node stands for a made fighter, nullptr for a failed creation.
    bool succeed = true;

    engine::Node* CreatSomeone(int enemyID, int characterType, int enemyPropID, int enemyType) override {
        calls.push_back(
            {enemyID, characterType, enemyPropID, enemyType, engine::Engine::Current()->GetTime().time});
        if (!succeed) return nullptr;
        if (!stand_) stand_ = engine::Engine::Current()->CreateNode("spawn spy enemy");
        return stand_;
    }
    engine::Node* CreatSomeone(int, int, int, int, float, float, float) override { return nullptr; }

  protected:
    void OnInit() override {}

  private:
    engine::Node* stand_ = nullptr;
};

// Boots the game, with its scene, on the run fixture tables (tests/fixtures/run over the shipped
// tables, with a test's own replacements).
class RunTest : public GameTest {
  protected:
    using Tables = std::map<std::string, std::string>;

    Tarnwick& BootRun(const Tables& replace = {}) {
        const auto content = dataDir_ / "content";
        WriteContent(content, replace);
        auto& c = Boot(content.string());
        EXPECT_TRUE(FramesUntil([&] { return c.GetModel<IDataModel>()->Loaded(); }));
        Frames(2);  // the loads asked for on DataAlready (fighter templates) complete a frame later
        return c;
    }

    // The container rebuilt on a fresh scene over the same data folder, as after closing the app.
    Tarnwick& Relaunch() {
        Tarnwick::DestroyForTests();
        engine_.reset();
        engine_ = std::make_unique<engine::Engine>();
        const auto content = dataDir_ / "content";
        auto& c = Boot(content.string());
        EXPECT_TRUE(FramesUntil([&] { return c.GetModel<IDataModel>()->Loaded(); }));
        Frames(2);  // the loads asked for on DataAlready (fighter templates) complete a frame later
        return c;
    }

    Tarnwick& C() { return Tarnwick::Interface(); }
    IProcessSystem* Process() { return C().GetSystem<IProcessSystem>(); }
    IPlayerModel* Model() { return C().GetModel<IPlayerModel>(); }
    IGameContinueSystem* RunSave() { return C().GetSystem<IGameContinueSystem>(); }
    IEnemySystem* Enemies() { return C().GetSystem<IEnemySystem>(); }
    IEnemyUpgradeSystem* Omens() { return C().GetSystem<IEnemyUpgradeSystem>(); }
    int Level() { return C().GetSystem<ILevelSystem>()->Level.Value(); }
    double Now() { return Scene().GetTime().time; }

    SpawnSpy* InstallSpawnSpy() {
        auto spy = std::make_unique<SpawnSpy>();
        SpawnSpy* raw = spy.get();
        C().RegisterSystem<ICreatEnemySystem>(std::move(spy));
        return raw;
    }

    // Plays what the interface root does around a run start when it is not in the scene: 0.7 s after
    // GameStartEvent, LevelStepEnd for a new run or GameContinueEvent for a continued one. With the
    // real interface root present it already does this, and the stand-in stays quiet.
    void ActAsInterfaceRoot() {
        auto startSeen = std::make_shared<int>(0);
        keep_.push_back(C().RegisterEvent<LevelStepEnd>([startSeen](LevelStepEnd) { ++*startSeen; }));
        keep_.push_back(
            C().RegisterEvent<GameContinueEvent>([startSeen](GameContinueEvent) { ++*startSeen; }));
        keep_.push_back(C().RegisterEvent<GameStartEvent>([this, startSeen](GameStartEvent e) {
            const int before = *startSeen;
            C().GetSystem<ITimeSystem>()->AddDelayTask(0.75f, [this, startSeen, before, e] {
                if (*startSeen != before) return;
                if (e.isContinue)
                    C().SendEvent(GameContinueEvent{});
                else
                    C().SendEvent(LevelStepEnd{});
            });
        }));
        keep_.push_back(C().RegisterEvent<GameEndEvent>([this](GameEndEvent) { Model()->InGame = false; }));
        keep_.push_back(
            C().RegisterEvent<BackToHomeEvent>([this](BackToHomeEvent) { Model()->InGame = false; }));
    }

    // Answers every omen step with the first omen offered, as the omen panel does when pressed.
    void AnswerOmens() {
        keep_.push_back(C().RegisterEvent<GetEnemyUpgrades>([this](GetEnemyUpgrades) {
            auto offer = Omens()->GetSomeUpgradeChoose();
            if (!offer.empty()) Omens()->GetAnUpgradeAndSave(offer[0].group, offer[0].index);
            C().SendEvent(GetEnemyUpgradesEnd{});
            C().SendEvent(LevelStepEnd{});
        }));
    }

    // Leaving from the end or defeat panel, and from the settings panel.
    void LeaveFromEndPanel() {
        C().SendEvent(GameEndEvent{false});
        C().SendEvent(GameResetEvent{});
        C().SendEvent(BackToHomeEvent{});
    }
    void LeaveFromSettings() {
        C().SendEvent(GameResetEvent{});
        C().SendEvent(ResetItemEvent{});
        C().SendEvent(BackToHomeEvent{});
    }

    template <class E>
    std::shared_ptr<std::vector<E>> Record() {
        auto seen = std::make_shared<std::vector<E>>();
        keep_.push_back(C().RegisterEvent<E>([seen](E e) { seen->push_back(e); }));
        return seen;
    }

    static std::string ReadFile(const std::filesystem::path& p) {
        std::ifstream in(p);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

  private:
    void WriteContent(const std::filesystem::path& content, const Tables& replace) {
        namespace fs = std::filesystem;
        const fs::path tables = content / "tables";
        fs::create_directories(tables);
        for (const auto& from :
             {fs::path(TARNWICK_SOURCE_CONTENT) / "tables", fs::path(TARNWICK_FIXTURES) / "run" / "tables"})
            for (const auto& f : fs::directory_iterator(from))
                fs::copy_file(f.path(), tables / f.path().filename(), fs::copy_options::overwrite_existing);
        for (const auto& [name, json] : replace) std::ofstream(tables / (name + ".json")) << json;
        const fs::path sprites = fs::path(TARNWICK_SOURCE_CONTENT) / "sprites";
        if (fs::exists(sprites) && !fs::exists(content / "sprites"))
            fs::create_directory_symlink(sprites, content / "sprites");
    }

    std::vector<kit::Unregister> keep_;
};

}  // namespace tarnwick::testing
