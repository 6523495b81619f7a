/*
 * Checks how the player profile survives on disk, from first creation through carry-over of legacy
 * keys, clamping, damaged files and failed writes to the replacement of unknown equipment. The
 * fixture gives a test its own data folder and a Launch that tears the container down and builds
 * it again, so what is seen after a second Launch came from the file and not from memory. The
 * model saves through a counting write function, and the counters in gWrites show how many writes
 * a change caused. Tests put files or legacy keys in place before Launch, because loading happens
 * while the container is built.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/data/DataModel.h"
#include "game/data/EquipmentData.h"
#include "game/data/InventoryItemData.h"
#include "game/frame/RunEvents.h"
#include "game/frame/SkillEvents.h"
#include "game/frame/UIEvents.h"
#include "game/player/EquipmentKinds.h"
#include "game/player/PlayerSaveModel.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using ordered_json = nlohmann::ordered_json;

// Counts the writes per file and passes them on to the real atomic write.
std::map<std::string, int> gWrites;

// The count goes up before the write is tried, so a failed write is counted too. The key is the
// bare file name, which lets a test ask for "PlayerSave" without knowing its folder.
bool CountingWrite(const fs::path& path, std::string_view text) {
    ++gWrites[path.filename().string()];
    return engine::files::WriteAtomic(path, text);
}

// A container with the profile model alone. It has no data tables, so equipped IDs in these tests
// are taken as the file gives them.
struct ProfileOnly : kit::Architecture<ProfileOnly> {
    void Init() override {
        RegisterModel<IPlayerSaveModel>(std::make_unique<PlayerSaveModel>(CountingWrite));
    }
};

class ProfileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The folder carries the test's name, so tests of this fixture that run side by side in
        // separate processes do not share files.
        dir = fs::temp_directory_path() / ("tarnwick-profile-" + std::string(info->name()));
        // Clears what a run that died before TearDown may have left. Otherwise a test of the first
        // launch would find an old profile.
        fs::remove_all(dir);
        engine::files::SetDataFolder(dir);
        // The store is one shared instance for the whole process, so it is pointed at a file of
        // this test before any legacy key is set. The data folder has to be set first, as the path
        // is built from it.
        engine::KeyValueStore::Instance().SetFile(engine::files::DataPath("prefs.json"));
        // The counters are global and would otherwise carry the previous test's writes.
        gWrites.clear();
    }
    void TearDown() override {
        // The container goes before its folder does, so no live model is left behind with its file
        // gone.
        ProfileOnly::DestroyForTests();
        fs::remove_all(dir);
    }

    // One launch of the game: a fresh container that loads or creates the profile.
    IPlayerSaveModel& Launch() {
        // Without this the existing container would be handed back and nothing would be read from
        // the file. References taken from an earlier Launch must not be used after this line.
        ProfileOnly::DestroyForTests();
        return *ProfileOnly::Interface().GetModel<IPlayerSaveModel>();
    }
    fs::path File(const std::string& name = "PlayerSave") const { return dir / name; }
    // Writes past the model and the counter. Binary mode keeps the bytes exactly as given, which
    // matters where a test later compares them, and the temporary stream is closed at the end of
    // the statement, so the file is complete on return.
    void WriteFile(const std::string& bytes, const std::string& name = "PlayerSave") const {
        std::ofstream(File(name), std::ios::binary) << bytes;
    }
    std::string ReadFile(const std::string& name = "PlayerSave") const {
        return engine::files::ReadAll(File(name)).value_or("<missing>");
    }
    // ordered_json keeps the members in the file's order, where plain json would sort them by name
    // and hide a change of order.
    ordered_json FileJson() const { return ordered_json::parse(ReadFile()); }
    // Returns a finished list rather than an iterator, so a caller can delete the files while
    // looping over it. The folder must exist, or the iterator throws.
    std::vector<fs::path> Damaged() const {
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().starts_with("PlayerSave.damaged-")) found.push_back(e.path());
        return found;
    }

    fs::path dir;
};

TEST_F(ProfileTest, FirstLaunchWritesANewRecordMemberByMemberInOrder) {
    auto& save = Launch();

    // A list of pairs and not a map, because the position of a member is part of what is checked.
    const std::vector<std::pair<std::string, ordered_json>> expected = {
        {"Exchanged", false},        {"GamePlayerID", ""},         {"UnlockHardLevel_Normal", 0},
        {"HardLevel_Normal", 0},     {"UnlockHardLevel_Hard", 0},  {"HardLevel_Hard", 0},
        {"UnlockHardLevel_DLC1", 0}, {"HardLevel_DLC1", 0},        {"SuperGold", 100},
        {"WatchADTime", 0},          {"EquipedItem_weapon", 1003}, {"EquipedItem_armor", 2001},
        {"EquipedItem_potion", 0},   {"EquipedItem_body", 6},      {"Adaptation", false},
        {"SoundOn", true},           {"AutoSkill", false},         {"items", {1003, 2001}},
    };
    const auto file = FileJson();
    ASSERT_TRUE(file.is_object());
    // Has to be an ASSERT: the loop below indexes expected by the file's member count and would
    // run past its end with a longer file.
    ASSERT_EQ(file.size(), expected.size());
    std::size_t i = 0;
    for (const auto& [name, value] : file.items()) {
        EXPECT_EQ(name, expected[i].first) << "member " << i;
        EXPECT_EQ(value, expected[i].second) << name;
        ++i;
    }
    // Compact JSON output holds no line break, and one inside a string would be escaped, so
    // finding one proves the indented form.
    EXPECT_NE(ReadFile().find('\n'), std::string::npos) << "pretty-printed";
    // A new record is exactly the default-constructed one, so the defaults of the struct and the
    // list above have to change together.
    EXPECT_EQ(save.playerSave_OutGame, PlayerSave_outGame{});
    EXPECT_EQ(save.SuperGold.Value(), 100);
}

TEST_F(ProfileTest, LegacyKeysAreCarriedOverOnceAndClamped) {
    auto& store = engine::KeyValueStore::Instance();
    // The old names do not match the new ones one to one: the plain pair becomes Normal, the _dlc
    // pair becomes Hard and the _dlc2 pair becomes DLC1. Two values are out of range on purpose,
    // 60 and -4.
    const std::map<std::string, int> legacy = {
        {"SuperGold", 345},
        {"UnlockHardLevel", 60},
        {"HardLevel", 7},
        {"UnlockHardLevel_dlc", 3},
        {"HardLevel_dlc", 2},
        {"UnlockHardLevel_dlc2", -4},
        {"HardLevel_dlc2", 1},
        {"AutoSkill", 2},
        {"Adaptation", 1},
        {"weaponEquiped", 1005},
        {"armorEquiped", 2003},
        {"potionEquiped", 3001},
        {"bodyEquipedPerformance", 7},
        {"WatchADTime", 9},
    };
    for (const auto& [k, v] : legacy) store.SetInt(k, v);

    auto& save = Launch();
    PlayerSave_outGame want;
    want.SuperGold = 345;
    // The legacy 60 is cut to the upper bound of 50. Further down, the -4 for DLC1 is raised to 0.
    want.UnlockHardLevel_Normal = 50;
    want.HardLevel_Normal = 7;
    want.UnlockHardLevel_Hard = 3;
    want.HardLevel_Hard = 2;
    want.UnlockHardLevel_DLC1 = 0;
    want.HardLevel_DLC1 = 1;
    // The legacy value is an int of 2, and it still reads as true, as the 1 for Adaptation does.
    want.AutoSkill = true;
    want.Adaptation = true;
    want.SoundOn = true;  // no sound key of its own: stays on
    want.EquipedItem_weapon = 1005;
    want.EquipedItem_armor = 2003;
    want.EquipedItem_potion = 3001;
    want.EquipedItem_body = 7;
    want.WatchADTime = 9;
    EXPECT_EQ(save.playerSave_OutGame, want);
    EXPECT_EQ(save.SuperGold.Value(), 345);
    // The clamped value must be in the file as well, not just in memory, since the next launch
    // reads the file.
    EXPECT_EQ(FileJson()["UnlockHardLevel_Normal"], 50);
    EXPECT_EQ(FileJson()["SuperGold"], 345);

    // The next launch has a file: the legacy keys are not read again.
    store.SetInt("SuperGold", 999);
    // Had the store been read again, SuperGold would now be 999 instead of 345.
    EXPECT_EQ(Launch().playerSave_OutGame, want);
}

// The range is 0 to 50 for unlocked and chosen levels alike. Values on the bounds or inside them,
// here 50, 0 and 12, come through unchanged.
TEST_F(ProfileTest, DifficultyLevelsInTheFileAreClampedAndRewritten) {
    WriteFile(R"({"UnlockHardLevel_Normal": 51, "HardLevel_Normal": 50, "UnlockHardLevel_Hard": 12,
                  "HardLevel_Hard": 70, "UnlockHardLevel_DLC1": -3, "HardLevel_DLC1": 0})");
    const auto& r = Launch().playerSave_OutGame;
    EXPECT_EQ(r.UnlockHardLevel_Normal, 50);
    EXPECT_EQ(r.HardLevel_Normal, 50);
    EXPECT_EQ(r.UnlockHardLevel_Hard, 12);
    // 70 becomes 50 although just 12 levels are unlocked for this mode: loading holds the chosen
    // level to the fixed range and does not compare it with the unlocked one.
    EXPECT_EQ(r.HardLevel_Hard, 50);
    EXPECT_EQ(r.UnlockHardLevel_DLC1, 0);
    EXPECT_EQ(r.HardLevel_DLC1, 0);
    // Loading has written the corrected values back, with no change made by the test after Launch.
    const auto file = FileJson();
    EXPECT_EQ(file["HardLevel_Hard"], 50);
    EXPECT_EQ(file["UnlockHardLevel_DLC1"], 0);
    EXPECT_EQ(file["UnlockHardLevel_Hard"], 12);
}

// Amounts play only adds to: beyond their bound (the fixture holds the largest int) the next
// battle's reward or advert would overflow. They are brought into range with a line naming them,
// and the rest of the profile is kept.
TEST_F(ProfileTest, AmountsOutOfRangeAreBroughtIntoRangeAndTheRestKept) {
    // The bounds are 0 to 1,000,000,000 for SuperGold and 0 to 1,000,000 for WatchADTime. In the
    // second case -5 and -1 both come up to 0. The ID and the hard level are the same in both
    // cases and show that the neighbours of a corrected amount are kept.
    struct Case {
        const char* what;
        std::string text;
        int superGold, adverts;
    } cases[] = {
        {"largest",
         engine::files::ReadAll(fs::path(TARNWICK_FIXTURES) / "player/PlayerSave.amounts-overflow").value(),
         1'000'000'000, 1'000'000},
        {"negative",
         R"({"GamePlayerID": "玩家-7", "HardLevel_Normal": 9, "SuperGold": -5, "WatchADTime": -1})", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(c.text);
        // Has to exist before Launch, because the messages are logged while the profile loads.
        engine::log::Capture log;
        auto& save = Launch();
        const auto& r = save.playerSave_OutGame;
        EXPECT_EQ(r.SuperGold, c.superGold);
        EXPECT_EQ(save.SuperGold.Value(), c.superGold);
        EXPECT_EQ(r.WatchADTime, c.adverts);
        // One error per corrected amount, and the two counts below tie each of them to its
        // member's name.
        EXPECT_EQ(log.ErrorCount(), 2u);
        EXPECT_EQ(log.Count("SuperGold"), 1u);
        EXPECT_EQ(log.Count("WatchADTime"), 1u);
        EXPECT_EQ(r.GamePlayerID, "玩家-7");
        EXPECT_EQ(r.HardLevel_Normal, 9);
        EXPECT_TRUE(Damaged().empty()) << "the file is read, not set aside";
        EXPECT_EQ(FileJson()["SuperGold"], c.superGold);
        // What a won battle and a watched advert do next.
        save.SuperGold = save.SuperGold.Value() + 5;
        // The advert counter is a plain member of the record, so raising it does not go through
        // the observable value as SuperGold does.
        ++save.playerSave_OutGame.WatchADTime;
        EXPECT_EQ(save.SuperGold.Value(), c.superGold + 5);
    }
}

TEST_F(ProfileTest, MembersTheFileLacksKeepNewRecordValues) {
    engine::KeyValueStore::Instance().SetInt("SuperGold", 999);  // a file exists: no carry-over
    // The file holds two known members and one the record does not know. The unknown one is
    // ignored, not treated as damage.
    WriteFile(R"({"SuperGold": 250, "AutoSkill": true, "SomethingNewer": [1, 2]})");
    auto& save = Launch();
    PlayerSave_outGame want;
    want.SuperGold = 250;
    want.AutoSkill = true;
    EXPECT_EQ(save.playerSave_OutGame, want);
    EXPECT_EQ(save.SuperGold.Value(), 250);
    // The file had three members and now has the record's 18, so the missing ones were added and
    // SomethingNewer was dropped.
    EXPECT_EQ(FileJson().size(), 18u) << "rewritten whole";
    EXPECT_TRUE(Damaged().empty());
}

TEST_F(ProfileTest, EachSuperGoldChangeWritesOnceAndAnEqualSetNever) {
    auto& save = Launch();
    // Launch has already written the new record, and that write must not count here.
    gWrites.clear();

    // 100 is the value a new record starts with, so this assignment changes nothing and must not
    // write.
    save.SuperGold = 100;
    EXPECT_EQ(gWrites["PlayerSave"], 0);

    save.SuperGold = save.SuperGold + 5;  // a battle's pay
    EXPECT_EQ(gWrites["PlayerSave"], 1);
    EXPECT_EQ(save.playerSave_OutGame.SuperGold, 105);
    EXPECT_EQ(FileJson()["SuperGold"], 105);

    // The first assignment repeats the present value and adds no write. The second is a real
    // change, which brings the count from 1 to 2.
    save.SuperGold = 105;
    save.SuperGold = 0;
    EXPECT_EQ(gWrites["PlayerSave"], 2);
    // A stored 0 is a value of its own: it must not be taken for a missing member and replaced by
    // the starting 100.
    EXPECT_EQ(Launch().SuperGold.Value(), 0);
}

TEST_F(ProfileTest, AnUnreadableFileIsKeptAsideAndANewRecordStarts) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Types are checked strictly, and a single wrong member rejects the whole file. A 1 is not
    // accepted for a bool, 2.5 is not rounded to an int, and 9999999999 is beyond the
    // 2,147,483,647 of a 32-bit int, so it counts as unreadable and is not clamped the way a large
    // amount that fits is.
    const Case cases[] = {
        {"empty", ""},
        {"half an object", R"({"SuperGold": 5, "items": [1003,)"},
        {"a text for a number", R"({"SuperGold": "lots"})"},
        {"a number for a bool", R"({"AutoSkill": 1})"},
        {"a fraction for a whole number", R"({"HardLevel_Hard": 2.5})"},
        {"a list with a text in it", R"({"items": [1003, "x"]})"},
        {"a number too big for an int", R"({"SuperGold": 9999999999})"},
        {"null", R"({"GamePlayerID": null})"},
        {"not an object", "[1, 2, 3]"},
        {"not UTF-8", "{\"GamePlayerID\": \"\xff\xfe\"}"},
    };
    // Legacy values must not come back for a profile that existed.
    engine::KeyValueStore::Instance().SetInt("SuperGold", 999);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the file set aside by the previous case. Otherwise the check for exactly one
        // below would fail from the second case on.
        for (const auto& d : Damaged()) fs::remove(d);
        WriteFile(c.bytes);

        engine::log::Capture log;
        // A pointer, because Launch returns a reference, which could not be declared first and
        // bound inside the macro. It stays null if Launch throws, and the ASSERT then ends the
        // test before it is used.
        IPlayerSaveModel* save = nullptr;
        EXPECT_NO_THROW(save = &Launch());
        ASSERT_NE(save, nullptr);
        EXPECT_EQ(save->playerSave_OutGame, PlayerSave_outGame{});
        EXPECT_EQ(save->SuperGold.Value(), 100);
        EXPECT_GE(log.ErrorCount(), 1u);

        const auto aside = Damaged();
        ASSERT_EQ(aside.size(), 1u);
        // The copy must hold the same bytes as the bad file, so the player's data can still be
        // looked at or repaired by hand.
        EXPECT_EQ(engine::files::ReadAll(aside[0]).value_or(""), c.bytes);
        EXPECT_EQ(FileJson()["SuperGold"], 100) << "a new record in its place";
    }
}

TEST_F(ProfileTest, AStaleTemporaryFileFromAnInterruptedSaveIsHarmless) {
    // The assignment itself saves, so 321 is in the profile before the leftover file appears.
    Launch().SuperGold = 321;
    // A crash between writing the temporary sibling and renaming it over the profile.
    WriteFile(R"({"SuperGold": 77, "items": [10)", "PlayerSave.tmp");

    // Loading looks at the profile alone: the 77 in the half-written sibling is neither used nor
    // reported as damage.
    auto& save = Launch();
    EXPECT_EQ(save.SuperGold.Value(), 321);
    EXPECT_TRUE(Damaged().empty());
    save.SuperGold = 400;
    EXPECT_EQ(FileJson()["SuperGold"], 400);
    // The save has overwritten the leftover and renamed it over the profile, so nothing with that
    // name remains.
    EXPECT_FALSE(fs::exists(File("PlayerSave.tmp")));
}

TEST_F(ProfileTest, AFailedSaveLeavesThePreviousFileWhole) {
    Launch().SuperGold = 321;
    const std::string before = ReadFile();
    // A directory with the temporary file's name keeps that file from being opened, which makes a
    // save fail before it touches the profile.
    fs::create_directory(File("PlayerSave.tmp"));  // the temporary file cannot be created

    engine::log::Capture log;
    auto& save = Launch();
    // This assignment already tries to save and fails. SaveGame then tries again and reports the
    // failure to its caller.
    save.SuperGold = 400;
    EXPECT_FALSE(save.SaveGame());
    EXPECT_GE(log.ErrorCount(), 1u);
    EXPECT_EQ(ReadFile(), before);
    EXPECT_EQ(FileJson().size(), 18u);

    // The directory is empty, so a plain remove is enough. The 400 lived in memory alone, and the
    // next launch goes back to the last value written, 321.
    fs::remove(File("PlayerSave.tmp"));
    EXPECT_EQ(Launch().SuperGold.Value(), 321);
}

TEST_F(ProfileTest, AChangeOfSeveralMembersIsOneWriteOrNone) {
    auto& save = Launch();
    std::vector<int> told;
    save.SuperGold.Register([&told](const int& v) { told.push_back(v); });
    gWrites.clear();
    // Changes two members at once: 100 - 60 leaves 40, and 1004 joins the two starting items. With
    // separate saves, a failure between them could take the gold without giving the item.
    auto buy = [](PlayerSave_outGame& r) {
        r.SuperGold -= 60;
        r.items.push_back(1004);
    };

    fs::create_directory(File("PlayerSave.tmp"));  // the write fails
    {
        engine::log::Capture log;
        EXPECT_FALSE(save.SaveChange(buy));
    }
    // After a failed write the record, the observable SuperGold and its listeners must look as if
    // the change had never been tried.
    EXPECT_EQ(save.playerSave_OutGame, PlayerSave_outGame{});
    EXPECT_EQ(save.SuperGold.Value(), 100);
    EXPECT_TRUE(told.empty());
    fs::remove(File("PlayerSave.tmp"));

    // The failed attempt went through the counting function as well, so the counter starts again
    // from zero.
    gWrites.clear();
    EXPECT_TRUE(save.SaveChange(buy));
    EXPECT_EQ(gWrites["PlayerSave"], 1);
    // The listener is told once, with the final value. The one write above also shows that
    // updating SuperGold did not trigger a save of its own.
    EXPECT_EQ(told, std::vector<int>{40});
    EXPECT_EQ(save.playerSave_OutGame.SuperGold, 40);
    EXPECT_EQ(FileJson()["SuperGold"], 40);
    EXPECT_EQ(FileJson()["items"], (ordered_json{1003, 2001, 1004}));
    // Later changes of SuperGold are written as before.
    save.SuperGold = 45;
    // The second write proves that saving on a plain assignment works again after SaveChange.
    EXPECT_EQ(gWrites["PlayerSave"], 2);
    EXPECT_EQ(FileJson()["SuperGold"], 45);
}

// A record of every member kind, standing in for the run save's records.
struct Sample {
    bool flag = true;
    int count = 3;
    float rate = 0.1f;
    std::string text = "勇者";
    std::vector<int> ids{1, 2};
    std::vector<float> values{0.5f};
    bool operator==(const Sample&) const = default;
};
// A single list of fields serves both saving and loading, since the visitor receives the members
// by reference. The order of the calls is the order in the file, and a member left out here would
// be neither written nor read.
void VisitFields(Sample& s, RecordVisitor& v) {
    v.Field("flag", s.flag);
    v.Field("count", s.count);
    v.Field("rate", s.rate);
    v.Field("text", s.text);
    v.Field("ids", s.ids);
    v.Field("values", s.values);
}

TEST_F(ProfileTest, SaveDataAndLoadDataServeAnyRecord) {
    auto& save = Launch();
    // A missing file gives an empty optional and not a default record, so a caller can tell the
    // two apart.
    EXPECT_FALSE(save.LoadData<Sample>("SampleFile").has_value());

    Sample s;
    s.flag = false;
    s.count = -8;
    s.rate = 2.25f;
    // The default holds two numbers, so this shows that an empty list in the file replaces the
    // default instead of leaving it in place.
    s.ids = {};
    s.values = {1.5f, 0.1f};
    ASSERT_TRUE(save.SaveData("SampleFile", s));
    EXPECT_EQ(save.LoadData<Sample>("SampleFile"), s);

    const auto file = ordered_json::parse(ReadFile("SampleFile"));
    std::vector<std::string> names;
    for (const auto& [name, value] : file.items()) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"flag", "count", "rate", "text", "ids", "values"}));
    // Floats as they were written, not widened to double digits.
    EXPECT_EQ(ReadFile("SampleFile").find("0.1000000"), std::string::npos) << ReadFile("SampleFile");

    // JSON has no NaN, and the library writes it as null, which a number field would refuse on
    // loading. The value comes back as 0 instead and the other fields stay readable.
    s.rate = std::nanf("");
    ASSERT_TRUE(save.SaveData("SampleFile", s));
    const auto back = save.LoadData<Sample>("SampleFile");
    ASSERT_TRUE(back.has_value()) << "a NaN must not spoil the file";
    EXPECT_EQ(back->rate, 0);
}

TEST_F(ProfileTest, UnknownEquippedIDsFallBackToTheStartingOnes) {
    // The three tests are for weapon, armor and potion, in that order. The body has none here and
    // is judged by the function itself, which accepts 6 and 7 and refuses 9.
    EquipmentKinds kinds{
        [](int id) { return id == 1003 || id == 1005; },
        [](int id) { return id == 2001 || id == 2004; },
        [](int id) { return id == 3001; },
    };
    struct Case {
        int weapon, armor, potion, body;
        int wantWeapon, wantArmor, wantPotion, wantBody;
        std::size_t replaced;
    };
    // A potion of 0 is kept and not counted as replaced, although the potion test above does not
    // accept 0. In the third row 1999 is unknown, so the weapon falls back to 1003 and the count
    // is 1.
    const Case cases[] = {
        {1005, 2004, 3001, 7, 1005, 2004, 3001, 7, 0},
        {1003, 2001, 0, 6, 1003, 2001, 0, 6, 0},
        {1999, 2001, 0, 6, 1003, 2001, 0, 6, 1},
        {2004, 1005, 0, 6, 1003, 2001, 0, 6, 2},  // each in the other's slot
        {1003, 2001, 3002, 6, 1003, 2001, 0, 6, 1},
        {1003, 2001, 0, 9, 1003, 2001, 0, 6, 1},
    };
    for (const auto& c : cases) {
        PlayerSave_outGame save;
        save.EquipedItem_weapon = c.weapon;
        save.EquipedItem_armor = c.armor;
        save.EquipedItem_potion = c.potion;
        save.EquipedItem_body = c.body;
        const auto replaced = ResetUnknownEquipment(save, kinds);
        EXPECT_EQ(replaced.size(), c.replaced)
            << c.weapon << " " << c.armor << " " << c.potion << " " << c.body;
        EXPECT_EQ(save.EquipedItem_weapon, c.wantWeapon);
        EXPECT_EQ(save.EquipedItem_armor, c.wantArmor);
        EXPECT_EQ(save.EquipedItem_potion, c.wantPotion);
        EXPECT_EQ(save.EquipedItem_body, c.wantBody);
    }
}

// Adds the data model, so the profile can be checked against tables. It is a type of its own with
// its own container, which the fixture's TearDown does not destroy.
struct ProfileAndTables : kit::Architecture<ProfileAndTables> {
    void Init() override {
        RegisterModel<IPlayerSaveModel>(std::make_unique<PlayerSaveModel>(CountingWrite));
        RegisterModel<IDataModel>(std::make_unique<DataModel>());
    }
};

TEST_F(ProfileTest, OnceTheTablesAreInUnknownEquipmentIsReplacedAndSaved) {
    // 1007 is in the locker table but has no combat row; 3999 is nothing at all.
    WriteFile(R"({"SuperGold": 40, "EquipedItem_weapon": 1007, "EquipedItem_armor": 2004,
                  "EquipedItem_potion": 3999, "EquipedItem_body": 7})");
    auto inventory = std::make_shared<InventoryItemData>();
    // Kinds 1, 2 and 3 belong to weapon, armor and potion IDs.
    for (auto [id, kind] : {std::pair{1003, 1}, {1007, 1}, {2001, 2}, {2004, 2}, {3001, 3}}) {
        InventoryItemDataRow row;
        row.ID = id;
        row.Type = kind;
        inventory->dataArray.push_back(row);
    }
    inventory->Init();
    auto equipment = std::make_shared<EquipmentData>();
    // 1007 is left out on purpose: an ID must be in both tables to stay equipped, so being listed
    // in the inventory does not save it.
    for (int id : {1003, 2001, 2004}) {
        EquipmentDataRow row;
        row.ID = id;
        equipment->dataArray.push_back(row);
    }
    equipment->Init();

    engine::Engine e;
    auto& c = ProfileAndTables::Interface();
    auto& save = *c.GetModel<IPlayerSaveModel>();
    c.GetModel<IDataModel>()->SetInventoryItemData(inventory);
    c.GetModel<IDataModel>()->SetEquipmentData(equipment);
    EXPECT_EQ(save.playerSave_OutGame.EquipedItem_weapon, 1007)
        << "nothing is judged before the tables are in";

    engine::log::Capture log;
    gWrites.clear();
    // The event starts the check, not the setting of the tables. They must therefore be in place
    // before it is sent.
    c.SendEvent(DataAlready{});
    const auto& r = save.playerSave_OutGame;
    EXPECT_EQ(r.EquipedItem_weapon, 1003);
    EXPECT_EQ(r.EquipedItem_armor, 2004);
    EXPECT_EQ(r.EquipedItem_potion, 0);
    EXPECT_EQ(r.EquipedItem_body, 7);
    EXPECT_EQ(r.SuperGold, 40);
    EXPECT_TRUE(log.Contains("EquipedItem_weapon 1007"));
    EXPECT_TRUE(log.Contains("EquipedItem_potion 3999"));
    // Two slots were replaced but the profile was saved once, after both corrections.
    EXPECT_EQ(gWrites["PlayerSave"], 1);
    EXPECT_EQ(FileJson()["EquipedItem_weapon"], 1003);
    EXPECT_EQ(FileJson()["EquipedItem_potion"], 0);
    // TearDown destroys ProfileOnly alone, so this container has to be taken down here, before the
    // folder is removed.
    ProfileAndTables::DestroyForTests();
}

}  // namespace
}  // namespace tarnwick
