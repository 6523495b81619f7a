// A run saved at a step and continued through the real save files draws what the uninterrupted run
// draws next; without a usable random-state file it says so once and goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/run/IRunSeedSystem.h"
#include "game/skills/SkillPanels.h"
#include "game/ui/RewardPanelsFixture.h"

namespace tarnwick::testing {
namespace {

constexpr const char* kPanel = "ChooseSkillPanel";
constexpr std::uint64_t kSeed = 20240611;

// Three skill offers in a row: the first is where the run is saved, the second what comes next.
class SeedContinueTest : public RewardPanelsTest {
  protected:
    // Only LevelData is replaced; the other tables stay as the base fixture gives them.
    Tables Replacements() override {
        Tables tables = RewardPanelsTest::Replacements();
        tables["LevelData"] = LevelTable({{.id = 1, .events = "[2, 2, 2]"}, {.id = 201, .events = "[1]"}});
        return tables;
    }
    IRunSeedSystem* Seeds() { return C().GetSystem<IRunSeedSystem>(); }
    // The list is returned by value, so an offer kept by a test does not change when the panel
    // shows the next one.
    std::vector<int> Offers() { return Component<ChooseSkillPanel>(kPanel)->skillID; }
    // The offer of step index `step` is up and its opening is over.
    bool OfferOf(int step) {
        // While an offer is up, levelStep already stands one past its index, so OfferOf(0) waits
        // for levelStep 1. The wait is at most 1200 frames, and the 40 frames after it run even
        // when it failed, so callers must check the result.
        const bool up = FramesUntil([&] { return Process()->levelStep == step + 1 && Shown(kPanel); }, 60 * 20);
        Frames(40);
        return up;
    }
    // A failed ASSERT leaves only this helper; the calling test goes on and then fails at its next
    // wait for an offer.
    void TakeFirstSkill() { ASSERT_TRUE(Tap(std::string(kPanel) + "/SkillPanel/Skill_1/Board/Frame")); }
    // The data pointer is fetched again after the relaunch so that it refers to the model of the
    // new launch, and the panels are built before any run is started or continued.
    void Relaunched() {
        Relaunch();
        data = C().GetModel<IDataModel>();
        BuildPanels();
        ActAsInterfaceRoot();
    }
    void StartSeeded() {
        // The seed has to be waiting before StartRun, since the run takes it as it starts.
        Seeds()->SetNextSeed(kSeed);
        StartRun();
    }
    // Offers of the first two steps of an uninterrupted run from kSeed.
    void Uninterrupted(std::vector<int>& first, std::vector<int>& second) {
        // The offers go out through parameters because ASSERT needs a function that returns void.
        // If a step fails here, second stays empty, which the caller can test for. On success the
        // run is left standing at its second offer.
        StartSeeded();
        ASSERT_TRUE(OfferOf(0));
        first = Offers();
        TakeFirstSkill();
        ASSERT_TRUE(OfferOf(1));
        second = Offers();
    }
    // Opening the stream empties the file first, so text replaces the whole state. The temporary
    // stream is closed at the end of the statement, so the text is on disk before the next step.
    void WriteState(const std::string& text) { std::ofstream(DataDir() / "RandomStateInGame") << text; }
    std::string StateFile() { return ReadFile(DataDir() / "RandomStateInGame"); }
};

TEST_F(SeedContinueTest, AContinuedRunDrawsTheSameNextOfferAsTheUninterruptedRun) {
    std::vector<int> first, second;
    Uninterrupted(first, second);
    ASSERT_FALSE(second.empty());

    // The same seed again, this time closed at the first offer and continued.
    Relaunched();
    StartSeeded();
    ASSERT_TRUE(OfferOf(0));
    EXPECT_EQ(Offers(), first) << "one seed, one run";
    Relaunched();
    // The capture begins after the relaunch and before the continue, so the check at the end
    // covers what the continue and the steps after it log.
    engine::log::Capture log;
    PressContinue();
    ASSERT_TRUE(OfferOf(0));
    EXPECT_EQ(Offers(), first);
    EXPECT_EQ(Seeds()->RunSeed(), kSeed);
    TakeFirstSkill();
    ASSERT_TRUE(OfferOf(1));
    // The first offer is kept with the saved run, so it could match without the random state. The
    // second is drawn only after the continue, which makes this the check that the generator went
    // on from the right place.
    EXPECT_EQ(Offers(), second);
    EXPECT_FALSE(log.Contains("RandomStateInGame"));
}

TEST_F(SeedContinueTest, ADifferentSeedDrawsADifferentRun) {
    std::vector<int> first, second;
    Uninterrupted(first, second);
    Relaunched();
    Seeds()->SetNextSeed(kSeed + 1);
    StartRun();
    ASSERT_TRUE(OfferOf(0));
    const std::vector<int> other = Offers();
    TakeFirstSkill();
    ASSERT_TRUE(OfferOf(1));
    // One differing offer is enough, because two seeds may draw the same skills once by chance.
    EXPECT_TRUE(other != first || Offers() != second);
}

// The logged text is looked for as a part of a line. The case named "of another step" also has no
// contents, but the loop picks it out by its name and writes a state of its own, so renaming it
// here needs the same change there.
struct BadState {
    const char* name;
    const char* contents;  // nullptr: no file at all
    const char* logged;
    bool seedKept;  // the state goes on from the file's seed
    bool keptAside;
};

TEST_F(SeedContinueTest, AMissingOrDamagedStateFileIsLoggedOnceAndTheRunGoesOn) {
    const BadState cases[] = {
        {"missing", nullptr, "RandomStateInGame is missing; the continued run goes on from a fresh seed", false, false},
        {"not JSON", "{\"seed\": \"12", "RandomStateInGame is damaged (it is not JSON)", false, true},
        {"no seed", "{\"engine\": \"1 2 3\"}", "RandomStateInGame is damaged (it holds no seed)", false, true},
        {"cut short", "{\"seed\": \"77\", \"level\": 1, \"step\": 0, \"engine\": \"1 2 3\"}",
         "its generator state is incomplete); kept aside", true, true},
        {"of another step", nullptr, "is of level 1 step 1, not of the saved run's level 1 step 0", true, false},
    };
    for (const BadState& c : cases) {
        SCOPED_TRACE(c.name);
        Relaunched();
        StartSeeded();
        ASSERT_TRUE(OfferOf(0));
        const std::vector<int> first = Offers();
        // The state on file after the second offer is of step 1. Starting the same seed again
        // brings the run file back to step 0, and writing the later state over the new one leaves
        // two files that disagree.
        if (std::string(c.name) == "of another step") {
            // A state written for a later step than the run file's (its own write failed).
            TakeFirstSkill();
            ASSERT_TRUE(OfferOf(1));
            const std::string later = StateFile();
            Relaunched();
            StartSeeded();
            ASSERT_TRUE(OfferOf(0));
            WriteState(later);
        } else if (c.contents) {
            WriteState(c.contents);
        } else {
            std::filesystem::remove(DataDir() / "RandomStateInGame");
        }
        // All cases share one data directory. Without this removal the copy set aside by "cut
        // short" would still be there for the next case, which expects none.
        for (const auto& f : std::filesystem::directory_iterator(DataDir()))
            if (f.path().filename().string().find("RandomStateInGame.damaged") == 0) std::filesystem::remove(f.path());

        Relaunched();
        engine::log::Capture log;
        PressContinue();
        ASSERT_TRUE(OfferOf(0));
        EXPECT_EQ(Offers(), first) << "the saved offers stay";
        // This phrase is common to the messages of all cases, so the count shows that one continue
        // reports the trouble once, while the next check tells the kinds of trouble apart.
        EXPECT_EQ(log.Count("the continued run goes on from"), 1u);
        EXPECT_TRUE(log.Contains(c.logged));
        // In "cut short" the seed 77 can still be read though the generator state cannot, so the
        // run goes on from 77. The state of another step was written by a run from kSeed and keeps
        // that seed.
        const std::uint64_t expectSeed = std::string(c.name) == "cut short" ? 77 : kSeed;
        if (c.seedKept) {
            EXPECT_EQ(Seeds()->RunSeed(), expectSeed);
        } else {
            EXPECT_NE(Seeds()->RunSeed(), kSeed);
        }
        bool aside = false;
        for (const auto& f : std::filesystem::directory_iterator(DataDir()))
            aside |= f.path().filename().string().find("RandomStateInGame.damaged") == 0;
        EXPECT_EQ(aside, c.keptAside);
        // The run goes on, and its state is on file again for the next continue.
        TakeFirstSkill();
        ASSERT_TRUE(OfferOf(1));
        EXPECT_EQ(Offers().size(), first.size());
        // The seed is written as a quoted string and must be the one the run now uses: 77 after
        // "cut short", the fresh seed after "missing".
        EXPECT_NE(StateFile().find("\"seed\": \"" + std::to_string(Seeds()->RunSeed()) + "\""), std::string::npos);
    }
}

TEST_F(SeedContinueTest, TwoContinuesOfOneDamagedStateAgree) {
    StartSeeded();
    ASSERT_TRUE(OfferOf(0));
    WriteState("{\"seed\": \"77\", \"level\": 1, \"step\": 0, \"engine\": \"not a state\"}");
    // All three files of the saved run are copied aside, because a continued run writes its state
    // again as it reaches the next offer. Each pass puts them back first, so both continues begin
    // from the same bytes.
    const auto keep = DataDir() / "kept";
    std::filesystem::create_directories(keep);
    for (const char* f : {"SaveDataInGame", "WillGetDataInGame", "RandomStateInGame"})
        std::filesystem::copy_file(DataDir() / f, keep / f, std::filesystem::copy_options::overwrite_existing);
    std::vector<int> next[2];
    for (auto& offers : next) {
        for (const char* f : {"SaveDataInGame", "WillGetDataInGame", "RandomStateInGame"})
            std::filesystem::copy_file(keep / f, DataDir() / f, std::filesystem::copy_options::overwrite_existing);
        Relaunched();
        PressContinue();
        ASSERT_TRUE(OfferOf(0));
        TakeFirstSkill();
        ASSERT_TRUE(OfferOf(1));
        offers = Offers();
    }
    // The results are compared with each other and not with fixed skills. A fallback that drew on
    // the clock or on other changing input would make them differ.
    EXPECT_EQ(next[0], next[1]);
}

// A skill offer, then a battle of mixed kinds and grades, all drawn.
class SeedBattleContinueTest : public SeedContinueTest {
  protected:
    Tables Replacements() override {
        // This starts from RewardPanelsTest and not from the parent class, whose LevelData would
        // be overwritten anyway. Level 1 becomes one offer followed by battles of five enemies.
        Tables tables = RewardPanelsTest::Replacements();
        tables["LevelData"] = LevelTable(
            {{.id = 1, .events = "[2, 1, 1]", .grade = "[1, 6]", .types = "[0, 1, 2]", .count = 5, .maxSpecial = 2},
             {.id = 201, .events = "[1]"}});
        return tables;
    }
    using Spawned = std::vector<std::vector<int>>;
    Spawned BattleAfterTheOffer(SpawnSpy* spy) {
        TakeFirstSkill();
        // Five calls are one full battle, as Count is 5 in the table above. The values are then
        // copied out of the spy, so the result can still be compared after later relaunches.
        EXPECT_TRUE(FramesUntil([&] { return spy->calls.size() >= 5; }, 60 * 30));
        Spawned out;
        for (const auto& c : spy->calls) out.push_back({c.enemyID, c.enemyType, c.grade});
        return out;
    }
};

TEST_F(SeedBattleContinueTest, TheBattleAfterAContinueHasTheEnemiesOfTheUninterruptedRun) {
    SpawnSpy* spy = InstallSpawnSpy();
    StartSeeded();
    ASSERT_TRUE(OfferOf(0));
    const Spawned uninterrupted = BattleAfterTheOffer(spy);

    Relaunched();
    // The spy is installed after each relaunch and before the run starts or continues, so that no
    // spawn of the battle is missed.
    spy = InstallSpawnSpy();
    StartSeeded();
    ASSERT_TRUE(OfferOf(0));
    Relaunched();
    spy = InstallSpawnSpy();
    PressContinue();
    ASSERT_TRUE(OfferOf(0));
    EXPECT_EQ(BattleAfterTheOffer(spy), uninterrupted);
}

TEST_F(SeedContinueTest, TheSettingsPanelShowsTheRunsSeed) {
    StartSeeded();
    ASSERT_TRUE(OfferOf(0));
    OpenPopup("SettingPanel");
    EXPECT_EQ(TextAt("SettingPanel/Seed"), "种子：" + std::to_string(kSeed));
}

}  // namespace
}  // namespace tarnwick::testing
