/*
 * Checks how the difficulty levels and the profession behave in a small container built from the
 * real systems, the real save model and a stub process system. The game type set on the stub picks
 * which pair of save fields the difficulty system reads and writes, and the tests parse the saved
 * profile again to see what reached the disk. The container is shared through a static accessor,
 * so both fixtures destroy it after each test. The data folder has to be chosen before a test
 * first touches the container.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/KeyValueStore.h"
#include "game/frame/RunEvents.h"
#include "game/player/PlayerSaveModel.h"
#include "game/player/ProfessionalSystem.h"
#include "game/player/StatSystem.h"
#include "game/run/HardLevelSystem.h"
#include "game/run/IProcessSystem.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

// Only the game type matters here.
struct FakeProcess : IProcessSystem {
    void StartOneGame(bool) override {}
    void TriggerALevelStep(bool) override {}
    int RunId() const override { return 0; }
    bool IsRunOn(int) const override { return false; }
    void OnInit() override {}
};

struct Progression : kit::Architecture<Progression> {
    void Init() override {
        RegisterSystem<IStatSystem>(std::make_unique<StatSystem>());
        RegisterSystem<IProfessionalSystem>(std::make_unique<ProfessionalSystem>());
        RegisterSystem<IHardLevelSystem>(std::make_unique<HardLevelSystem>());
        RegisterSystem<IProcessSystem>(std::make_unique<FakeProcess>());
        RegisterModel<IPlayerSaveModel>(std::make_unique<PlayerSaveModel>());
    }
};

class DataFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name is part of the path, so tests with different names don't share a profile.
        // Removing the folder first also clears what an aborted run may have left behind.
        dir = fs::temp_directory_path() / ("tarnwick-progression-" + std::string(info->name()));
        fs::remove_all(dir);
        engine::files::SetDataFolder(dir);
        engine::KeyValueStore::Instance().SetFile(engine::files::DataPath("prefs.json"));
    }
    void TearDown() override { fs::remove_all(dir); }
    nlohmann::json Profile() const {
        // When there is no file content, the text "null" parses to a JSON null, where an empty
        // text would make parse throw.
        return nlohmann::json::parse(engine::files::ReadAll(dir / "PlayerSave").value_or("null"));
    }
    fs::path dir;
};

class HardLevelTest : public DataFolderTest {
  protected:
    void SetUp() override {
        // The base goes first so that the folder is empty and selected before the container is
        // asked for its systems.
        DataFolderTest::SetUp();
        auto& c = Progression::Interface();
        levels = c.GetSystem<IHardLevelSystem>();
        process = c.GetSystem<IProcessSystem>();
        save = c.GetModel<IPlayerSaveModel>();
        c.RegisterEvent<ChangeLevel>([this](ChangeLevel) { ++changes; });
        // Six distinct seeds: for game type t the current level is t + 1 and the unlocked level t
        // + 11, so a mixed-up field shows in the result. They go straight into the save record and
        // leave the event counter at 0.
        auto& r = save->playerSave_OutGame;
        r.UnlockHardLevel_Normal = 11;
        r.HardLevel_Normal = 1;
        r.UnlockHardLevel_Hard = 12;
        r.HardLevel_Hard = 2;
        r.UnlockHardLevel_DLC1 = 13;
        r.HardLevel_DLC1 = 3;
    }
    void TearDown() override {
        // The container goes before its folder, which also drops the handler that captured this
        // fixture.
        Progression::DestroyForTests();
        DataFolderTest::TearDown();
    }
    IHardLevelSystem* levels = nullptr;
    IProcessSystem* process = nullptr;
    IPlayerSaveModel* save = nullptr;
    int changes = 0;
};

TEST_F(HardLevelTest, EachGameTypeReadsAndWritesOnlyItsOwnPair) {
    // The row index is the game type; column 0 names the current level and column 1 the unlocked
    // one.
    const char* names[][2] = {{"HardLevel_Normal", "UnlockHardLevel_Normal"},
                              {"HardLevel_Hard", "UnlockHardLevel_Hard"},
                              {"HardLevel_DLC1", "UnlockHardLevel_DLC1"}};
    for (int type = 0; type < 3; ++type) {
        SCOPED_TRACE(type);
        process->GameType = type;
        EXPECT_EQ(levels->HardLevel(), type + 1);
        EXPECT_EQ(levels->UnlockHardLevel(), type + 11);

        levels->SetUnlockHardLevel(30 + type);
        levels->SetHardLevel(20 + type);
        EXPECT_EQ(levels->HardLevel(), 20 + type);
        EXPECT_EQ(levels->UnlockHardLevel(), 30 + type);
        const auto file = Profile();
        for (int other = 0; other < 3; ++other) {
            // Types up to the present one hold their new values and later ones still hold their
            // seeds. With type 1 the current levels in the file are 20, 21 and 3.
            EXPECT_EQ(file[names[other][0]], other <= type ? 20 + other : other + 1) << names[other][0];
            EXPECT_EQ(file[names[other][1]], other <= type ? 30 + other : other + 11) << names[other][1];
        }
    }
}

TEST_F(HardLevelTest, ChangeLevelGoesOutOncePerWriteEvenWithoutAChange) {
    process->GameType = 1;
    // The first two writes repeat the seeded 2 and 12, so the event can't depend on the value
    // having changed.
    levels->SetHardLevel(2);
    EXPECT_EQ(changes, 1);
    levels->SetUnlockHardLevel(12);
    EXPECT_EQ(changes, 2);
    levels->SetHardLevel(5);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(Profile()["HardLevel_Hard"], 5);
}

TEST_F(HardLevelTest, AnUnknownGameTypeReadsZeroAndStoresNothing) {
    // These are the nearest values on either side of the known types 0 to 2.
    for (int type : {3, -1}) {
        process->GameType = type;
        EXPECT_EQ(levels->HardLevel(), 0);
        EXPECT_EQ(levels->UnlockHardLevel(), 0);
        changes = 0;
        levels->SetHardLevel(9);
        levels->SetUnlockHardLevel(9);
        // Both writes still send their event, although the 9 reaches none of the fields checked
        // below.
        EXPECT_EQ(changes, 2);
    }
    const auto file = Profile();
    EXPECT_EQ(file["HardLevel_Normal"], 1);
    EXPECT_EQ(file["HardLevel_Hard"], 2);
    EXPECT_EQ(file["UnlockHardLevel_DLC1"], 13);
}

TEST_F(HardLevelTest, AWriteOutsideTheLevelRangeIsClamped) {
    process->GameType = 2;
    // Levels are held to 0 to 50: 70 is stored as 50 and -2 as 0. The file gets the clamped number
    // too.
    levels->SetHardLevel(70);
    EXPECT_EQ(levels->HardLevel(), 50);
    levels->SetUnlockHardLevel(-2);
    EXPECT_EQ(levels->UnlockHardLevel(), 0);
    EXPECT_EQ(Profile()["HardLevel_DLC1"], 50);
}

class ProfessionTest : public DataFolderTest {
  protected:
    void TearDown() override {
        Progression::DestroyForTests();
        DataFolderTest::TearDown();
    }
};

TEST_F(ProfessionTest, ProfessionStartsAtElevenAndEveryRunResetClearsIt) {
    auto& c = Progression::Interface();
    auto& profession = c.GetSystem<IProfessionalSystem>()->Player_Professional;
    EXPECT_EQ(profession.Value(), 11);
    c.SendEvent(GameResetEvent{});
    EXPECT_EQ(profession.Value(), 0);
    // A second reset from a value other than 0 shows that the system goes on listening after the
    // first event.
    profession = 2;
    c.SendEvent(GameResetEvent{});
    EXPECT_EQ(profession.Value(), 0);
    EXPECT_EQ(c.GetSystem<IStatSystem>()->KillCount.Value(), 0);
}

}  // namespace
}  // namespace tarnwick
