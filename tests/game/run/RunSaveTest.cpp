/*
 * Tests how a run in progress is saved to disk and brought back. A test either fills a run file by
 * hand or lets the game play up to a step, then compares the file, the player model and the run
 * systems with what a restore must give. A restore is entered directly with StartOneGame(true) or
 * through the continue button, which takes the saved difficulty as well. Relaunch rebuilds the
 * game over the same data folder, so what is still known afterwards came from disk. Event
 * recorders and the spawn spy go with the old game and must be set up again after it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/combat/Player.h"
#include "game/frame/CombatEvents.h"
#include "game/frame/GameStartButtom.h"
#include "game/frame/RunEvents.h"
#include "game/frame/SkillEvents.h"
#include "game/player/IPlayerSaveModel.h"
#include "game/run/IHardLevelSystem.h"
#include "game/run/RunTestFixture.h"

namespace tarnwick {
namespace {

using testing::LevelTable;
using testing::RunTest;

// The same string is the name given to SaveData and LoadData and the file name under DataDir(),
// with no extension, so a test can read on disk what the model wrote.
constexpr const char* kRunFile = "SaveDataInGame";
constexpr const char* kWillGetFile = "WillGetDataInGame";

// Lists the top-level keys in the order they stand in the text. This needs ordered_json: plain
// nlohmann::json sorts its keys, which would put CurrentHP before hasInGameFile and hide a change
// of order.
std::vector<std::string> Keys(const std::string& text) {
    std::vector<std::string> keys;
    const auto json = nlohmann::ordered_json::parse(text);
    for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
    return keys;
}

class RunSaveTest : public RunTest {
  protected:
    IPlayerSaveModel* Profile() { return C().GetModel<IPlayerSaveModel>(); }
    // Loads the file anew on each call and is empty while there is none, so a test calls it again
    // after a step instead of keeping an old result.
    std::optional<PlayerSave_inGame> RunFile() { return Profile()->LoadData<PlayerSave_inGame>(kRunFile); }
    // The ASSERT inside leaves this helper and not the calling test, which runs on after a failed
    // write with the failure recorded.
    void WriteRunFile(const PlayerSave_inGame& r) { ASSERT_TRUE(Profile()->SaveData(kRunFile, r)); }
    // Presses the home screen's continue button, as the player does.
    void PressContinue() {
        // The button gets a node of its own, and one frame passes before the press so that the
        // scene has run with the new component in it.
        auto* node = Scene().CreateNode("continue button");
        auto* button = node->AddComponent<GameStartButtom>();
        Frames(1);
        button->GameContinue();
    }
    // A run in progress: battles that end by themselves, omen steps answered.
    void PlayAlong() {
        InstallSpawnSpy()->succeed = false;
        ActAsInterfaceRoot();
        AnswerOmens();
    }
};

TEST_F(RunSaveTest, BothFilesHoldEveryMemberInFileOrder) {
    BootRun();
    PlayerSave_inGame r;
    r.hasInGameFile = true;
    r.GameType_inGame = 2;
    r.CurrentHP = 512.5f;
    r.cardsValue_inGame = {1.5f, 2.25f};
    // Groups 3 and 11 are filled so that the round trip covers a group in the middle and the last
    // one; the others stay empty and must still be written.
    r.enemyUpgrades[3] = {2, 1};
    r.enemyUpgrades[11] = {4};
    WriteRunFile(r);
    // The comparison is exact, so a member that is added, renamed or moved fails here. The enemy
    // upgrades do not form one nested list but twelve keys, one for each group from 0 to 11.
    EXPECT_EQ(Keys(ReadFile(DataDir() / kRunFile)), (std::vector<std::string>{"hasInGameFile",
                                                                              "die",
                                                                              "canDie",
                                                                              "GameType_inGame",
                                                                              "HardLevel_inGame",
                                                                              "Level_inGame",
                                                                              "Step_inGame",
                                                                              "Gold_inGame",
                                                                              "RewardOrderCount",
                                                                              "weapon_1006_atk",
                                                                              "weapon_1006_ap",
                                                                              "weapon_1006_hp",
                                                                              "weapon_1006_damageDesCount",
                                                                              "CurrentHP",
                                                                              "CurrentMP",
                                                                              "Professional_inGame",
                                                                              "canReborn",
                                                                              "restRefreshTime_inGame",
                                                                              "PassAward_HP",
                                                                              "PassAward_MP",
                                                                              "equipments_inGame",
                                                                              "Potion_inGame",
                                                                              "skillID_inGame",
                                                                              "skillLevel_inGame",
                                                                              "itemsID_inGame",
                                                                              "cardsID_inGame",
                                                                              "cardsLevel_inGame",
                                                                              "cardsValue_inGame",
                                                                              "EatedSkill_ID",
                                                                              "EatedSkill_level",
                                                                              "upgrade_inGame",
                                                                              "enemyUpgrades_0",
                                                                              "enemyUpgrades_1",
                                                                              "enemyUpgrades_2",
                                                                              "enemyUpgrades_3",
                                                                              "enemyUpgrades_4",
                                                                              "enemyUpgrades_5",
                                                                              "enemyUpgrades_6",
                                                                              "enemyUpgrades_7",
                                                                              "enemyUpgrades_8",
                                                                              "enemyUpgrades_9",
                                                                              "enemyUpgrades_10",
                                                                              "enemyUpgrades_11"}));
    EXPECT_EQ(RunFile(), r);
    const auto json = nlohmann::json::parse(ReadFile(DataDir() / kRunFile));
    // Neither the equipment nor canReborn was set above, so these are the defaults of a new
    // PlayerSave_inGame. The second check also fixes the type: the file must hold a JSON true, as
    // a number 1 would not compare equal.
    EXPECT_EQ(json["equipments_inGame"], nlohmann::json::array({1003, 2001, 6}));
    EXPECT_EQ(json["canReborn"], true);

    WillGet_inGame w;
    w.card_willGet = {3, 4, 5};
    // The drawn offers are written by the run save system and read back through the profile model,
    // which shows that both use the same file and format.
    RunSave()->willGet_InGame = w;
    ASSERT_TRUE(RunSave()->SaveWillGet());
    EXPECT_EQ(Keys(ReadFile(DataDir() / kWillGetFile)),
              (std::vector<std::string>{"skill_willGet", "card_willGet", "item_willGet", "upgrades_willGet",
                                        "EnemyUpgrade_willGet"}));
    EXPECT_EQ(Profile()->LoadData<WillGet_inGame>(kWillGetFile), w);
}

TEST_F(RunSaveTest, EveryStepIsSavedWithTheStepInProgress) {
    BootRun();
    PlayAlong();
    Process()->StartOneGame(false);
    EXPECT_TRUE(RunSave()->playerSave_InGame.hasInGameFile);
    EXPECT_FALSE(RunFile());  // nothing is written before the first step
    // Recording may begin after StartOneGame because the first step waits for the LevelStepEnd
    // that follows the start with a delay.
    auto triggers = Record<TriggerStep>();
    ASSERT_TRUE(FramesUntil([&] { return triggers->size() == 1; }));
    // The file is read as soon as the step's event has been seen, so the save must be done by
    // then. Steps count from 0: the first trigger finds Step_inGame 0, the second 1 and the third
    // 2.
    auto r = RunFile();
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->hasInGameFile);
    EXPECT_EQ(r->Level_inGame, 1);
    EXPECT_EQ(r->Step_inGame, 0);
    EXPECT_FLOAT_EQ(r->CurrentHP, Model()->currentHP.Value());
    // Level 1 is battle, omen, battle; the omen taken is in the save of the step after it.
    ASSERT_TRUE(FramesUntil([&] { return triggers->size() == 2; }, 60 * 10));
    EXPECT_EQ(RunFile()->Step_inGame, 1);
    ASSERT_TRUE(FramesUntil([&] { return triggers->size() == 3; }, 60 * 10));
    r = RunFile();
    EXPECT_EQ(r->Step_inGame, 2);
    // Which omen is offered first is not fixed here, so the test adds up the sizes of the groups
    // instead of looking in one of them.
    int omens = 0;
    for (const auto& g : r->enemyUpgrades) omens += static_cast<int>(g.size());
    EXPECT_EQ(omens, 1);
}

TEST_F(RunSaveTest, ContinuingDuringABattleRestartsItWithTheHealthAndManaOfItsStart) {
    BootRun();
    PlayAlong();
    Process()->StartOneGame(false);
    auto starts = Record<BattleStartEvent>();
    ASSERT_TRUE(FramesUntil([&] { return starts->size() == 2; }, 60 * 15));  // the second battle of level 1
    // These are the values the save of this step must hold. The changes below come after that save
    // and no further step follows, so they must not reach the file.
    const float hp = Model()->currentHP.Value();
    const float mp = Model()->currentMP.Value();
    Model()->currentHP = hp - 300;  // hurt, then the app is closed
    Model()->currentMP = 1;

    Relaunch();
    PlayAlong();
    // The recorder from before the relaunch belonged to the old game, so a new one is needed, and
    // it has to be in place before the button starts the run.
    auto again = Record<BattleStartEvent>();
    PressContinue();
    EXPECT_FLOAT_EQ(Model()->currentHP.Value(), hp);
    EXPECT_FLOAT_EQ(Model()->currentMP.Value(), mp);
    ASSERT_TRUE(FramesUntil([&] { return !again->empty(); }, 120));
    EXPECT_EQ(Level(), 1);
    // Once a step has been triggered, levelStep stands one past it: the file holds step 2, the
    // restore sets 2, and starting the battle makes it 3.
    EXPECT_EQ(Process()->levelStep, 3);  // the battle at step 2 runs again
    int omens = 0;
    // The group numbers have gaps, 4 being no group for one, so the loop names those it asks. The
    // sum must still be 1: continuing neither loses the omen nor takes it twice.
    for (int g : {0, 1, 3, 5, 7}) omens += static_cast<int>(Omens()->MyEnemyUpgrades(g).size());
    EXPECT_EQ(omens, 1);
}

TEST_F(RunSaveTest, TheRestoreRebuildsTheRunFromTheFile) {
    BootRun();
    PlayerSave_inGame r;
    r.hasInGameFile = true;
    r.Level_inGame = 2;
    r.Step_inGame = 1;
    r.Gold_inGame = 345;
    r.CurrentHP = 640;
    r.CurrentMP = 120;
    r.PassAward_HP = 50;
    r.RewardOrderCount = 2;
    r.weapon_1006_atk = 10;
    r.weapon_1006_hp = 100;
    r.weapon_1006_damageDesCount = 5;
    // The third entry is the body item, so the 7 must turn up as EquipedItem_body in the profile.
    r.equipments_inGame = {1003, 2001, 7};
    r.Potion_inGame = {0};
    // IDs and levels are two lists paired by position: skill 3 has level 2 and skill 5 has level
    // 4.
    r.skillID_inGame = {3, 5};
    r.skillLevel_inGame = {2, 4};
    r.itemsID_inGame = {1, 1001, 2};  // 1001 acts once when taken and is not carried on
    r.enemyUpgrades[3] = {2, 1};
    r.enemyUpgrades[0] = {3};
    WriteRunFile(r);
    // No frame runs between this call and the checks, so the restore must be complete when
    // StartOneGame returns.
    Process()->StartOneGame(true);

    EXPECT_EQ(Level(), 2);
    // The saved step has not been triggered yet, so levelStep still equals Step_inGame.
    EXPECT_EQ(Process()->levelStep, 1);
    EXPECT_EQ(Model()->Gold.Value(), 345);
    // Current health comes back as the saved figure. Neither the 50 of PassAward_HP nor the 100 of
    // weapon_1006_hp is added to it.
    EXPECT_FLOAT_EQ(Model()->currentHP.Value(), 640);
    EXPECT_FLOAT_EQ(Model()->currentMP.Value(), 120);
    EXPECT_EQ(Model()->itemList, (std::vector<int>{1, 2}));
    ASSERT_EQ(Model()->skillList.size(), 2u);
    EXPECT_EQ(Model()->skillList[1].at("skillID"), 5);
    EXPECT_EQ(Model()->skillList[1].at("skillLevel"), 4);
    // The order within a group is kept as saved, 2 before 1.
    EXPECT_EQ(Omens()->MyEnemyUpgrades(3), (std::vector<int>{2, 1}));
    EXPECT_EQ(Omens()->MyEnemyUpgrades(0), (std::vector<int>{3}));
    EXPECT_EQ(Profile()->playerSave_OutGame.EquipedItem_body, 7);
    // The run's own bonuses on top of the reset: 20 attack + 2 rewards + 10.
    EXPECT_EQ(Model()->atk.Value(), 32);
    EXPECT_EQ(Model()->damageDesCount.Value(), 5);
}

TEST_F(RunSaveTest, ARestoredRunGetsTheOffersItHadDrawn) {
    // Level 1 is cut down to the single event 2, the one that offers skills, so the first step
    // after the restore is the one under test. The replaced table stays in the content folder and
    // so also holds after the Relaunch.
    BootRun({{"LevelData", LevelTable({{.events = "[2]"}})}});
    PlayerSave_inGame r;
    r.hasInGameFile = true;
    r.Level_inGame = 1;
    WriteRunFile(r);
    // The offer is set by hand and saved next to the run file. A fresh draw would hardly give just
    // these three in this order.
    RunSave()->willGet_InGame.skill_willGet = {7, 8, 9};
    ASSERT_TRUE(RunSave()->SaveWillGet());
    Relaunch();
    ActAsInterfaceRoot();
    std::vector<std::vector<int>> offers;
    C().RegisterEvent<ChooseSkillEvent>([&](ChooseSkillEvent e) {
        // The list is copied while the event is being handled. An event that carries none is noted
        // as an empty list, which then fails the comparison below.
        offers.push_back(e.skill_willGet ? *e.skill_willGet : std::vector<int>{});
    });
    Process()->StartOneGame(true);
    ASSERT_TRUE(FramesUntil([&] { return !offers.empty(); }, 120));
    EXPECT_EQ(offers[0], (std::vector<int>{7, 8, 9}));
}

TEST_F(RunSaveTest, TheContinueButtonChoosesTheSavedDifficultyBeforeTheReset) {
    BootRun();
    PlayerSave_inGame r;
    r.hasInGameFile = true;
    r.HardLevel_inGame = 2;
    r.Level_inGame = 1;
    r.CurrentHP = 500;
    WriteRunFile(r);
    Relaunch();
    // The relaunched game starts at difficulty 0, so the 2 found later can only come from the run
    // file.
    ASSERT_EQ(C().GetSystem<IHardLevelSystem>()->HardLevel(), 0);
    PressContinue();
    // Difficulty row 2 gives 1200 health and 320 mana; row 0 would have given 1000 and 300.
    EXPECT_FLOAT_EQ(Model()->HP_normal.Value(), 1200);
    // The maximum values are set during the reset from the difficulty chosen at that time.
    // Choosing the difficulty after it would leave the figures of row 0 in place.
    EXPECT_FLOAT_EQ(Model()->mP.Value(), 320);
    EXPECT_EQ(C().GetSystem<IHardLevelSystem>()->HardLevel(), 2);
    // The saved 500 is current health and stands apart from the new maximum of 1200; the reset
    // must not fill it up.
    EXPECT_FLOAT_EQ(Model()->currentHP.Value(), 500);
}

TEST_F(RunSaveTest, WinningOrLeavingFromTheEndPanelsEndsTheSavedRun) {
    BootRun();
    PlayAlong();
    Process()->StartOneGame(false);
    auto triggers = Record<TriggerStep>();
    ASSERT_TRUE(FramesUntil([&] { return triggers->size() == 1; }));
    ASSERT_TRUE(RunFile()->hasInGameFile);
    LeaveFromEndPanel();
    // The file is not deleted when the run ends. It is rewritten with hasInGameFile false and the
    // level back at 0.
    ASSERT_TRUE(RunFile());
    EXPECT_FALSE(RunFile()->hasInGameFile);
    EXPECT_EQ(RunFile()->Level_inGame, 0);

    // A win ends it the same way.
    auto ends = Record<GameEndEvent>();
    // The recorder for the end is made after the panel was left, so the GameEndEvent with win
    // false sent there is not in it.
    Process()->StartOneGame(false);
    // The long limit leaves time to play through the levels of the table; without enemies nothing
    // can defeat the player on the way.
    ASSERT_TRUE(FramesUntil([&] { return !ends->empty(); }, 60 * 90));
    EXPECT_TRUE(ends->back().win);
    EXPECT_FALSE(RunFile()->hasInGameFile);

    Relaunch();
    // HasSavedRun tells that a run file is there, not that its run can go on; the flag inside the
    // file tells that.
    EXPECT_TRUE(RunSave()->HasSavedRun());
    EXPECT_FALSE(RunSave()->playerSave_InGame.hasInGameFile);
}

TEST_F(RunSaveTest, LeavingFromTheSettingsPanelKeepsTheLastStepToContinue) {
    BootRun();
    PlayAlong();
    Process()->StartOneGame(false);
    auto triggers = Record<TriggerStep>();
    ASSERT_TRUE(FramesUntil([&] { return triggers->size() == 2; }, 60 * 10));  // the omen step
    // The raw text is kept, so a rewrite that changes any value shows up. Leaving from the
    // settings also sends GameResetEvent but no GameEndEvent, and the reset alone must not touch
    // the file.
    const std::string before = ReadFile(DataDir() / kRunFile);
    LeaveFromSettings();
    EXPECT_EQ(ReadFile(DataDir() / kRunFile), before);

    Relaunch();
    PlayAlong();
    auto omenSteps = Record<GetEnemyUpgrades>();
    PressContinue();
    ASSERT_TRUE(FramesUntil([&] { return !omenSteps->empty(); }, 120));
    // The file holds step 1, the omen step. It is triggered again, which moves levelStep from 1 to
    // 2.
    EXPECT_EQ(Process()->levelStep, 2);
}

TEST_F(RunSaveTest, ADeathIsWrittenAtOnceAndARevivalToo) {
    BootRun();
    PlayAlong();
    Process()->StartOneGame(false);
    auto* fighter = static_cast<Character*>(Model()->Player.Get());
    ASSERT_NE(fighter, nullptr);
    // No frame runs between the death and the reading of the file, so the write must happen within
    // Die itself and not at the next step.
    fighter->Die();
    ASSERT_TRUE(RunFile());
    EXPECT_TRUE(RunFile()->die);
    // A dead fighter does not end the saved run: die is set while the run stays open to be
    // continued.
    EXPECT_TRUE(RunFile()->hasInGameFile);
    C().SendEvent(PlayerReborn{});
    EXPECT_FALSE(RunFile()->die);
}

TEST_F(RunSaveTest, AMissingOrEndedRunFileStartsANewRunInstead) {
    // The case without a file has to come first, as it boots the game that the second case
    // relaunches. Leaving at the end of the first pass writes an ended file, which the second pass
    // overwrites with its own.
    for (bool ended : {false, true}) {
        SCOPED_TRACE(ended ? "ended run file" : "no run file");
        if (!ended) {
            BootRun();
        } else {
            PlayerSave_inGame r;  // hasInGameFile false
            r.Level_inGame = 4;
            WriteRunFile(r);
            Relaunch();
        }
        PlayAlong();
        auto starts = Record<BattleStartEvent>();
        // Asks for a continued run in both cases. The level 4 of the ended file must not leak in,
        // so the new run stands at level 1, step 0, with the three pieces of starting gear.
        Process()->StartOneGame(true);
        EXPECT_EQ(Level(), 1);
        EXPECT_EQ(Process()->levelStep, 0);
        EXPECT_EQ(RunSave()->playerSave_InGame.equipments_inGame.size(), 3u);
        ASSERT_TRUE(FramesUntil([&] { return !starts->empty(); }, 120));
        LeaveFromEndPanel();
    }
}

// The run file is input: a game type, difficulty, level or step the tables lack is not trusted.
TEST_F(RunSaveTest, ARunFileTheTablesCannotHoldIsKeptAsideAndNotContinued) {
    // Each case spoils one value and leaves the others at ones that exist: game type 0, difficulty
    // 0, level 1, step 0. The reason is the text the log must contain, which shows that the right
    // check refused the file.
    struct Case {
        const char* what;
        int gameType, difficulty, level, step;
        const char* reason;
    };
    const Case cases[] = {
        {"game type", 7, 0, 1, 0, "game type 7"},
        {"difficulty", 0, 99, 1, 0, "difficulty 99"},
        {"negative difficulty", 0, -1, 1, 0, "difficulty -1"},
        {"level", 0, 0, 999, 0, "level 999"},
        {"level zero", 0, 0, 0, 0, "level 0"},
        {"step", 0, 0, 1, 99, "step 99"},
    };
    BootRun();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        PlayerSave_inGame r;
        r.hasInGameFile = true;
        r.GameType_inGame = k.gameType;
        r.HardLevel_inGame = k.difficulty;
        r.Level_inGame = k.level;
        r.Step_inGame = k.step;
        WriteRunFile(r);
        // The save system has to start over to pick up the file just written. It still reports a
        // saved run at first, because the values are checked against the tables only when the
        // player continues.
        Relaunch();
        ASSERT_TRUE(RunSave()->HasSavedRun());
        auto starts = Record<GameStartEvent>();
        // The capture begins after the relaunch so that messages from booting do not enter the
        // count of exactly one error.
        engine::log::Capture capture;
        PressContinue();
        EXPECT_TRUE(starts->empty());
        EXPECT_FALSE(Model()->InGame.Value());
        EXPECT_FALSE(RunSave()->HasSavedRun());
        EXPECT_EQ(capture.ErrorCount(), 1u);
        EXPECT_TRUE(capture.Contains(k.reason));
        EXPECT_FALSE(std::filesystem::exists(DataDir() / kRunFile));
        // The file set aside keeps its name and gets .damaged- with a further ending, so it is
        // looked for by its beginning.
        bool aside = false;
        for (const auto& f : std::filesystem::directory_iterator(DataDir()))
            aside |= f.path().filename().string().starts_with(std::string(kRunFile) + ".damaged-");
        EXPECT_TRUE(aside);
        // Removes the copy set aside, or the next case would find this one and pass without having
        // made its own.
        for (const auto& f : std::filesystem::directory_iterator(DataDir()))
            if (f.path().filename().string().starts_with(std::string(kRunFile) + ".damaged-"))
                std::filesystem::remove(f.path());
    }
    // A sound run file still continues.
    PlayerSave_inGame r;
    // The counterpart to the cases above: the same way of writing, relaunching and pressing must
    // start a run when the values exist in the tables.
    r.hasInGameFile = true;
    r.Level_inGame = 1;
    WriteRunFile(r);
    Relaunch();
    PressContinue();
    EXPECT_TRUE(Model()->InGame.Value());
}

// Numbers no run reaches (fixtures: the largest int where the restore adds it to a stat, card
// figures that overflow once in battle) make the run file damaged: kept aside, not continued,
// the profile untouched.
TEST_F(RunSaveTest, ARunFileWithNumbersNoRunReachesIsKeptAsideAndNotContinued) {
    // Each fixture is paired with the member that the log must name as the cause.
    const std::pair<const char*, const char*> cases[] = {
        {"SaveDataInGame.reward-overflow", "RewardOrderCount"},
        {"SaveDataInGame.attack-gain-overflow", "weapon_1006_atk"},
        {"SaveDataInGame.card-overflow", "cardsLevel_inGame"},
    };
    BootRun();
    for (const auto& [fixture, member] : cases) {
        SCOPED_TRACE(fixture);
        // The fixture is copied over the run file as it stands, without going through SaveData, so
        // the game reads exactly the numbers in it.
        std::filesystem::copy_file(std::filesystem::path(TARNWICK_FIXTURES) / "run" / fixture,
                                   DataDir() / kRunFile, std::filesystem::copy_options::overwrite_existing);
        Relaunch();
        ASSERT_TRUE(RunSave()->HasSavedRun());
        // Read after the relaunch, so that only the press and the frames after it lie between the
        // two readings of the profile.
        const std::string profileBefore = ReadFile(DataDir() / "PlayerSave");
        auto starts = Record<GameStartEvent>();
        engine::log::Capture capture;
        PressContinue();
        // Further frames run so that a start or a profile write that comes late is noticed too.
        Frames(60);
        EXPECT_TRUE(starts->empty());
        EXPECT_FALSE(Model()->InGame.Value());
        EXPECT_FALSE(RunSave()->HasSavedRun());
        EXPECT_EQ(capture.ErrorCount(), 1u);
        EXPECT_TRUE(capture.Contains(std::string(kRunFile) + " is damaged"));
        // The space after the name makes sure the whole member name was logged and not the
        // beginning of a longer one.
        EXPECT_TRUE(capture.Contains(std::string(member) + " "));
        EXPECT_EQ(ReadFile(DataDir() / "PlayerSave"), profileBefore);
        // Counted and not just looked for: one press must set aside one copy. Removing it brings
        // the count back to zero for the next fixture.
        std::size_t aside = 0;
        for (const auto& f : std::filesystem::directory_iterator(DataDir()))
            if (f.path().filename().string().starts_with(std::string(kRunFile) + ".damaged-")) {
                ++aside;
                std::filesystem::remove(f.path());
            }
        EXPECT_EQ(aside, 1u);
    }
}

TEST_F(RunSaveTest, BrokenListsAndUnknownIDsAreSkippedNotIndexedPast) {
    BootRun();
    PlayerSave_inGame r;
    r.hasInGameFile = true;
    r.Level_inGame = 1;
    r.equipments_inGame = {1003};  // fewer than three
    r.Potion_inGame = {};
    // Three IDs meet one level, so only the first pair is complete: skill 3 at level 2 is kept,
    // while 5 and 7 are dropped.
    r.skillID_inGame = {3, 5, 7};
    r.skillLevel_inGame = {2};
    r.cardsID_inGame = {1, 2};
    r.cardsLevel_inGame = {1};
    r.cardsValue_inGame = {};
    r.EatedSkill_ID = {4};
    // An unknown ID is left out by itself and its neighbours stay: item 1 survives beside 9999, as
    // omen 1 in group 3 does beside 77.
    r.itemsID_inGame = {1, 9999};
    r.upgrade_inGame = {9999};
    r.enemyUpgrades[3] = {1, 77};
    r.enemyUpgrades[4] = {1};  // no such group
    WriteRunFile(r);
    // Without this file the restore must go on with empty offers. The call does nothing if the
    // file was not there.
    std::filesystem::remove(DataDir() / kWillGetFile);
    engine::log::Capture capture;
    Process()->StartOneGame(true);
    ASSERT_EQ(Model()->skillList.size(), 1u);
    EXPECT_EQ(Model()->skillList[0].at("skillID"), 3);
    EXPECT_EQ(Model()->itemList, (std::vector<int>{1}));
    EXPECT_EQ(Omens()->MyEnemyUpgrades(3), (std::vector<int>{1}));
    EXPECT_TRUE(Omens()->MyEnemyUpgrades(4).empty());
    // Lists that are too short are filled up again after the restore: the equipment from one entry
    // to three and the potions from none to one.
    EXPECT_EQ(RunSave()->playerSave_InGame.equipments_inGame.size(), 3u);
    EXPECT_EQ(RunSave()->playerSave_InGame.Potion_inGame.size(), 1u);
    EXPECT_TRUE(RunSave()->willGet_InGame.skill_willGet.empty());
    // Skipping must leave a trace in the log, both for the unknown ID and for the paired lists of
    // unequal length.
    EXPECT_TRUE(capture.Contains("9999"));
    EXPECT_TRUE(capture.Contains("differ in length"));
}

}  // namespace
}  // namespace tarnwick
