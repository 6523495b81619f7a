/*
 * Tests the content checker from both sides: the shipped tables must pass, and a deliberate break
 * in a copy must yield a message that names the place. Shipped loads the tables, Edit swaps one
 * for a changed copy, and CheckContent or CheckSpriteFiles returns the problems, which Joined
 * turns into one string to search. A separate test compares rows across difficulties, levels and
 * game types directly. The last tests start the game as a command and judge it by exit status and
 * output.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/data/ContentCheck.h"
#include "game/data/TableSet.h"
#include "game/data/TableTestSupport.h"
#include "support/GameCommand.h"

namespace tarnwick {
namespace {

using testing::ScratchContent;

// Loads the tables anew on each call, so a caller may break its set freely. The message with
// problems.front() is evaluated when the expectation fails, that is, when the list has an entry to
// show.
TableSet Shipped() {
    std::vector<std::string> problems;
    TableSet set = LoadTableSet(testing::ShippedContent(), problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    return set;
}

// An empty list gives an empty string, which the sprite test relies on when it compares with "".
std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

TEST(ContentCheck, TheShippedTablesAreSound) {
    const auto problems = CheckContent(Shipped());
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// Tuning may change every number, but never the direction: each step up in difficulty, and each
// level further into a run, is at least as hard as the one before.
TEST(ContentCheck, DifficultyAndEnemyStrengthNeverEase) {
    const TableSet set = Shipped();
    // This one table is read at several offsets: FirstHardLevel for LevelCount and Grow_atk,
    // FirstEnemyID for Grow_coe, FirstLevel for All_exNum, and no offset for MaxHP, MaxMP and
    // Firebone_rate.
    const auto& hard = *set.Get<HardLevelData>();
    for (const auto& type : set.Get<GameTypeData>()->dataArray) {
        SCOPED_TRACE("game type " + std::to_string(type.ID));
        // Starts at 1 because each difficulty is compared with the one below it, so row 0 of each
        // block is needed too.
        for (int d = 1; d <= type.HardLevel_MAX; ++d) {
            const auto* before = hard.Find(d - 1 + type.FirstHardLevel);
            const auto* now = hard.Find(d + type.FirstHardLevel);
            const auto* ownBefore = hard.Find(d - 1);
            const auto* own = hard.Find(d);
            // An ASSERT and not an EXPECT, because the four pointers are dereferenced right below.
            ASSERT_TRUE(before && now && ownBefore && own) << d;
            EXPECT_GE(now->LevelCount, before->LevelCount) << d;
            EXPECT_GE(now->Grow_atk, before->Grow_atk) << d;
            EXPECT_GE(hard.Find(d + type.FirstEnemyID)->Grow_coe,
                      hard.Find(d - 1 + type.FirstEnemyID)->Grow_coe)
                << d;
            EXPECT_GE(hard.Find(d + type.FirstLevel)->All_exNum,
                      hard.Find(d - 1 + type.FirstLevel)->All_exNum)
                << d;
            // These three run the other way: smaller maxima and weaker rest make a difficulty
            // harder, so they may fall or stay but not rise.
            EXPECT_LE(own->MaxHP, ownBefore->MaxHP) << d;
            EXPECT_LE(own->MaxMP, ownBefore->MaxMP) << d;
            EXPECT_LE(own->Firebone_rate, ownBefore->Firebone_rate) << d;
        }
        const auto& levels = *set.Get<LevelData>();
        const auto& strength = *set.Get<EnemyLevelData>();
        // Takes two lookups in the same table. The first grade of the level plus FirstEnemyID
        // finds a row whose Level is itself a key, and the row under that key holds the HP and Atk
        // to compare.
        auto weakest = [&](int level) {
            const auto* row = levels.Find(level + type.FirstLevel);
            return strength.Find(strength.Find(row->Grade[0] + type.FirstEnemyID)->Level);
        };
        // Begins at 2 so that level - 1 exists, and goes as far as a run on the highest
        // difficulty, whose LevelCount is the largest by the check above.
        for (int level = 2; level <= hard.Find(type.HardLevel_MAX + type.FirstHardLevel)->LevelCount;
             ++level) {
            EXPECT_GE(weakest(level)->HP, weakest(level - 1)->HP) << "level " << level;
            EXPECT_GE(weakest(level)->Atk, weakest(level - 1)->Atk) << "level " << level;
        }
    }
    // The harder game types meet stronger enemies on the same level.
    const auto* types = set.Get<GameTypeData>();
    const auto& levels = *set.Get<LevelData>();
    const auto& strength = *set.Get<EnemyLevelData>();
    // Stops at the Level of the first lookup, where weakest goes on to the row it points to. The
    // type's own FirstLevel and FirstEnemyID are applied, so the same level number can be compared
    // between types.
    auto levelOfFirstGrade = [&](int type, int level) {
        const auto& g = *types->Find(type);
        return strength.Find(levels.Find(level + g.FirstLevel)->Grade[0] + g.FirstEnemyID)->Level;
    };
    // Strictly greater here, unlike the checks within one type: equal enemy levels would already
    // fail.
    for (int level = 1; level <= 30; ++level) {
        EXPECT_GT(levelOfFirstGrade(1, level), levelOfFirstGrade(0, level)) << level;
        EXPECT_GT(levelOfFirstGrade(2, level), levelOfFirstGrade(1, level)) << level;
    }
}

// Replaces table T by an edited copy.
template <class T>
void Edit(TableSet& set, const std::function<void(std::vector<typename T::SheetData>&)>& change) {
    // The change is made on a copy and the slot is then pointed at it, so a holder of the old
    // table still sees the old rows.
    auto copy = std::make_shared<T>(*set.Get<T>());
    change(copy->dataArray);
    // Has to follow the change, since the copy brought along whatever was set up for the rows as
    // they were before.
    copy->Init();
    set.Slot<T>() = copy;
}

// Finds the first row whose key field equals key; field is a member pointer, for tables that are
// not keyed by ID. It throws if there is no such row, so a case aimed at a row that is gone from
// the tables stops with its number instead of editing nothing. The reference points into the
// vector and lasts until rows are added or removed.
template <class Row>
Row& RowWith(std::vector<Row>& rows, int key, int Row::*field = &Row::ID) {
    auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.*field == key; });
    if (it == rows.end()) throw std::runtime_error("no row " + std::to_string(key));
    return *it;
}

// Removes all the rows with that key. Unlike RowWith it accepts a key that is not there, and the
// case then fails because the expected message is missing.
template <class Row>
void Drop(std::vector<Row>& rows, int key, int Row::*field = &Row::ID) {
    std::erase_if(rows, [&](const Row& r) { return r.*field == key; });
}

TEST(ContentCheck, EachBrokenReferenceIsNamed) {
    // what labels the case in a failure, breakIt spoils a fresh set, and expected is a piece of
    // the message and not all of it. One break may cause several problems, so the others are
    // allowed to appear beside it.
    struct Case {
        const char* what;
        std::function<void(TableSet&)> breakIt;
        const char* expected;
    } cases[] = {
        {"enemy weapon",
         [](TableSet& s) { Edit<EnemyData>(s, [](auto& r) { RowWith(r, 10).Weapon = 1999; }); },
         "EnemyData[10].Weapon = 1999：EquipmentData"},
        {"enemy armour in the shop table",
         [](TableSet& s) { Edit<InventoryItemData>(s, [](auto& r) { Drop(r, 2103); }); },
         "EnemyData[18].Aromr = 2103：InventoryItemData"},
        {"boss look", [](TableSet& s) { Edit<EnemyData>(s, [](auto& r) { Drop(r, 11); }); }, "首领形象 11"},
        {"boss look is the companion",
         [](TableSet& s) { Edit<LevelData>(s, [](auto& r) { RowWith(r, 5).Type = {16}; }); },
         "LevelData[5].Type"},
        {"image of a skill", [](TableSet& s) { Edit<ImageData>(s, [](auto& r) { Drop(r, 5006); }); },
         "SkillData[6].Icon = 5006"},
        {"level row of a game type", [](TableSet& s) { Edit<LevelData>(s, [](auto& r) { Drop(r, 120); }); },
         "LevelData 缺少键 120"},
        {"level row read without offset",
         [](TableSet& s) { Edit<LevelData>(s, [](auto& r) { Drop(r, 41); }); }, "LevelData 缺少键 41"},
        {"difficulty row of health growth",
         [](TableSet& s) { Edit<GameTypeData>(s, [](auto& r) { RowWith(r, 2).FirstEnemyID = 300; }); },
         "HardLevelData 缺少键 300"},
        {"difficulty row of a boss's enemy level",
         [](TableSet& s) {
             // With difficulties up to 40 only, row 49 is read for the health of level-49 bosses alone.
             Edit<GameTypeData>(s, [](auto& r) {
                 // Lowering the maximum for all the types keeps the difficulty loop away from row
                 // 49. Otherwise its absence would be reported for another reason than the boss.
                 for (auto& type : r) type.HardLevel_MAX = 40;
             });
             // A boss of the last level of the longest run meets enemy level 49, above every difficulty.
             Edit<EnemyLevelData>(s, [](auto& r) { RowWith(r, 241).Level = 49; });
             // This table is looked up by HardLevel, so the field must be named; the default would
             // compare ID.
             Edit<HardLevelData>(s, [](auto& r) { Drop(r, 49, &HardLevelDataRow::HardLevel); });
         },
         "HardLevelData 缺少键 49（首领生命倍率按敌人等级 49 读取）"},
        {"strength row of a grade",
         [](TableSet& s) { Edit<EnemyLevelData>(s, [](auto& r) { Drop(r, 110); }); },
         "EnemyLevelData 缺少键 110"},
        {"empty steps",
         [](TableSet& s) { Edit<LevelData>(s, [](auto& r) { RowWith(r, 7).EventList.clear(); }); },
         "LevelData[7].EventList 为空"},
        {"grade pair", [](TableSet& s) { Edit<LevelData>(s, [](auto& r) {
                                             // Two equal grades are the fault planted here, and
                                             // the checker must object to the pair although grade
                                             // 6 by itself is a usable value.
                                             RowWith(r, 6).Grade = {6, 6};
                                         }); },
         "LevelData[6].Grade"},
        {"omen group", [](TableSet& s) { Edit<EnemyUpgradeData>(s, [](auto& r) { Drop(r, 7); }); },
         "EnemyUpgradeData 缺少键 7"},
        {"omen count",
         [](TableSet& s) { Edit<EnemyUpgradeData>(s, [](auto& r) { RowWith(r, 3).UP_Count = 11; }); },
         "EnemyUpgradeData[3].UP_Count = 11"},
        {"colour text",
         [](TableSet& s) { Edit<ColorData>(s, [](auto& r) { RowWith(r, 3).Color = "#12345"; }); },
         "ColorData[3].Color"},
        {"tier colour", [](TableSet& s) { Edit<ColorData>(s, [](auto& r) { Drop(r, 205); }); },
         "ColorData 缺少键 205"},
        {"rest skill", [](TableSet& s) { Edit<RestData>(s, [](auto& r) { RowWith(r, 1).skill = 1999; }); },
         "RestData[1].skill = 1999"},
        {"ranged weapon skill",
         [](TableSet& s) { Edit<EquipmentData>(s, [](auto& r) { RowWith(r, 1004).attackSkill = 2999; }); },
         "EquipmentData[1004].attackSkill = 2999"},
        {"effect-only skill", [](TableSet& s) { Edit<SkillData>(s, [](auto& r) { Drop(r, 2008); }); },
         "SkillData 缺少键 2008"},
        {"enemy skill", [](TableSet& s) { Edit<EnemyData>(s, [](auto& r) { RowWith(r, 21).Skill = 777; }); },
         "EnemyData[21].Skill = 777"},
        {"profession blessings",
         [](TableSet& s) {
             // The message reports the length it found, 5 for this list, so the count is part of
             // what is tested.
             Edit<ProfessionalData>(s, [](auto& r) { RowWith(r, 2).Upgrades = {0, 1, 2, 3, 4}; });
         },
         "ProfessionalData[2].Upgrades 有 5 项"},
        {"book event", [](TableSet& s) { Edit<GameEventData>(s, [](auto& r) { Drop(r, 12); }); },
         "GameEventData 缺少键 12"},
        {"starting weapon", [](TableSet& s) { Edit<EquipmentData>(s, [](auto& r) { Drop(r, 1003); }); },
         "EquipmentData 缺少键 1003"},
        {"too few early skills",
         [](TableSet& s) {
             Edit<SkillData>(s, [](auto& r) {
                 // Just the tier changes. The rows stay in the table, so references to these
                 // skills remain whole and the shortage is what gets reported.
                 for (int id : {5, 7, 19, 9}) RowWith(r, id).Ter = 2;  // leaves a mage two first-tier skills
             });
         },
         "技能奖励只有"},
        {"placeholder beyond the arguments",
         [](TableSet& s) {
             // Placeholders count from zero, so {1} asks for a second argument, which this item
             // does not have.
             Edit<ItemData>(s, [](auto& r) { RowWith(r, 20).Description_Chinese = "治疗+{1}%"; });
         },
         "ItemData[20].Description_Chinese 用到 {1}"},
        {"stray brace in a codex text",
         [](TableSet& s) { Edit<EnemyData>(s, [](auto& r) { RowWith(r, 9).Des_Chinese = "盗贼{的箭"; }); },
         "EnemyData[9].Des_Chinese 有未闭合的 {"},
        {"duplicate key", [](TableSet& s) { Edit<RestData>(s, [](auto& r) { r.push_back(r.front()); }); },
         "RestData 的键 1 重复"},
        {"skill without an effect template",
         [](TableSet& s) { Edit<SkillData>(s, [](auto& r) { RowWith(r, 6).Name = "Skill6"; }); },
         "SkillData[6].Name = \"Skill6\""},
        {"skill damage arrays of unequal length",
         [](TableSet& s) { Edit<SkillData>(s, [](auto& r) { RowWith(r, 6).APCoe.push_back(1); }); },
         "SkillData[6] 的 BaseDamage_Change、ADCoe、APCoe 应与 BaseDamage 项数相同"},
        {"skill placeholder past the damage entries",
         [](TableSet& s) {
             // Here the number of damage entries sets the limit: {0} is covered for skill 0, while
             // {1} would need a second entry.
             Edit<SkillData>(s, [](auto& r) { RowWith(r, 0).Description_Chinese = "{0}与{1}"; });
         },
         "SkillData[0].Description_Chinese 用到 {1}"},
        {"empty offer tier",
         [](TableSet& s) {
             Edit<SkillData>(s, [](auto& r) {
                 // Moving the rows to tier 3 empties tier 5 without deleting a skill, so no broken
                 // reference clouds the result.
                 for (auto& row : r)
                     if (row.Ter == 5) row.Ter = 3;
             });
         },
         "没有 5 阶技能"},
        {"effect-only skill in an offer tier",
         [](TableSet& s) { Edit<SkillData>(s, [](auto& r) { RowWith(r, 2001).Ter = 2; }); },
         "SkillData[2001].Ter"},
        {"rest row casting another choice's skill",
         [](TableSet& s) { Edit<RestData>(s, [](auto& r) { RowWith(r, 4).skill = 1003; }); },
         "RestData[4].skill = 1003：篝火的第 4 个选项施放技能 8"},
        {"rest amount the skill does not give",
         [](TableSet& s) { Edit<RestData>(s, [](auto& r) { RowWith(r, 3).value = 100; }); },
         "RestData[3].value 应为 120"},
        {"no rest scaling",
         [](TableSet& s) {
             // Zero is a number the table can hold, but the checker refuses it as a rest rate. The
             // row is again picked by HardLevel.
             Edit<HardLevelData>(s, [](auto& r) { RowWith(r, 12, &HardLevelDataRow::HardLevel).Firebone_rate = 0; });
         },
         "HardLevelData[12].Firebone_rate = 0"},
        {"boss casting a skill that credits the player",
         [](TableSet& s) { Edit<EnemyData>(s, [](auto& r) { RowWith(r, 3).Skill = 2015; }); },
         "EnemyData[3].Skill = 2015：敌人只能施放"},
        {"enemy weapon firing the player's moonlight",
         [](TableSet& s) { Edit<EquipmentData>(s, [](auto& r) { RowWith(r, 1104).attackSkill = 2001; }); },
         "EquipmentData[1104].attackSkill（敌人 9 的武器） = 2001"},
        {"too few first-tier skills of profession 0",
         [](TableSet& s) { Edit<SkillData>(s, [](auto& r) { RowWith(r, 5).Professional = 1; }); },
         "职业 0 的 1 阶技能只有 2 个"},
    };
    for (const auto& c : cases) {
        // A new set for each case keeps one break from showing up in the next.
        TableSet set = Shipped();
        c.breakIt(set);
        const auto problems = Joined(CheckContent(set));
        EXPECT_NE(problems.find(c.expected), std::string::npos) << c.what << "\n" << problems;
    }
}

TEST(ContentCheck, EverySpriteTheTablesNameIsDrawn) {
    TableSet set = Shipped();
    EXPECT_EQ(Joined(CheckSpriteFiles(set, testing::ShippedContent())), "");
    // The two breaks take different routes to a sprite: one through a path in ImageData, the other
    // through an enemy's Name, from which "nobody Idle" is formed. Both go into the same set, so
    // one call has to report both.
    Edit<ImageData>(set, [](auto& r) { RowWith(r, 5006).Image = "icon/skill/undrawn"; });
    Edit<EnemyData>(set, [](auto& r) { RowWith(r, 9).Name = "nobody"; });
    const auto problems = Joined(CheckSpriteFiles(set, testing::ShippedContent()));
    EXPECT_NE(problems.find("ImageData[5006].Image = \"icon/skill/undrawn\""), std::string::npos) << problems;
    EXPECT_NE(problems.find("\"Character[nobody Idle]\""), std::string::npos) << problems;
}

TEST(ContentCheck, AMissingTableIsReportedAndTheRestStillChecked) {
    TableSet set = Shipped();
    // Emptying the slot stands for a table that failed to load. The weapon edit then shows that a
    // check which does not need SkillData still runs and reports in the same pass.
    set.Slot<SkillData>().reset();
    Edit<EnemyData>(set, [](auto& r) { RowWith(r, 10).Weapon = 1999; });
    const auto problems = Joined(CheckContent(set));
    EXPECT_NE(problems.find("SkillData 未能加载"), std::string::npos) << problems;
    EXPECT_NE(problems.find("EnemyData[10].Weapon = 1999"), std::string::npos) << problems;
}

// The command line: tarnwick --check-content [--content DIR].
using testing::CommandRun;
using testing::GameCommand;

// The path is put in quotes so that a directory with spaces reaches the game as one argument.
CommandRun CheckContentCommand(const std::filesystem::path& content) {
    return GameCommand("--check-content --content \"" + content.string() + "\"");
}

TEST(ContentCheckCommand, PassesOnTheShippedContent) {
    const CommandRun run = CheckContentCommand(testing::ShippedContent());
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST(ContentCheckCommand, NamesABrokenReferenceAndFails) {
    ScratchContent content;
    // ordered_json keeps the keys in file order, so the table written back differs in the one
    // value and not in its arrangement.
    auto enemies = nlohmann::ordered_json::parse(std::ifstream(content.Table("EnemyData")));
    for (auto& row : enemies)
        if (row["ID"] == 12) row["Weapon"] = 1777;
    content.Write("EnemyData", enemies.dump(2));
    // The game is pointed at the scratch directory, where the edited table is, so the shipped one
    // stays as it was.
    const CommandRun run = CheckContentCommand(content.Root());
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.output.find("EnemyData[12].Weapon = 1777"), std::string::npos) << run.output;
}

TEST(HeadlessCommand, ABrokenTableIsPrintedAndTheRunExitsNonZero) {
    ScratchContent content;
    // The text "zero" where ID should be a number makes the table fail while loading, before any
    // check of references. The output must then name the file, not a row.
    content.Write("ColorData", R"([{"ID": "zero"}])");
    // A data directory of its own under the temporary path keeps this run apart from the usual
    // saved data.
    const auto data = std::filesystem::temp_directory_path() / "tarnwick-headless-broken-table";
    const CommandRun run = GameCommand("--headless --frames 30 --content \"" + content.Root().string() +
                                       "\" --data-dir \"" + data.string() + "\"");
    // Cleared before the checks, and harmless if the run stopped before creating the directory,
    // since remove_all accepts a path that does not exist.
    std::filesystem::remove_all(data);
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.output.find("ColorData.json"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace tarnwick
