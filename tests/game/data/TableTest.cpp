/*
 * Checks how table text becomes rows and how rows are found by key. Text or a file goes through
 * the reader, which fills dataArray or lists what is wrong in loadProblems; Init then builds the
 * key map that lookups and Keys rely on. The lookup tests cover missing, repeated and unsorted
 * keys and tables keyed by something other than ID. The reader tests feed good and bad JSON and
 * look for the file, row and field in the messages, and the last one reads numbered fields of a
 * shipped table.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/TableReader.h"
#include "game/data/TableSet.h"
#include "game/data/TableTestSupport.h"

namespace tarnwick {
namespace {

using testing::ShippedTable;

// Only for text that should be accepted: a reported problem fails the test, showing the first one.
// EXPECT is used because ASSERT cannot return from a function with a result. Init must follow the
// parse, or lookups would find no keys.
template <class T>
std::shared_ptr<T> Parse(const std::string& text) {
    auto t = ParseTableText<T>(text, "test.json");
    EXPECT_TRUE(t->loadProblems.empty()) << (t->loadProblems.empty() ? "" : t->loadProblems.front());
    t->Init(T::Address);
    return t;
}

// Builds one row per key in the given order, with the row's position as the last digit of the
// colour. Colours({3, 1}) gives ID 3 the colour #000000 and ID 1 the colour #000001, so a colour
// tells which row was found.
std::shared_ptr<ColorData> Colours(const std::vector<int>& keys) {
    std::string text = "[";
    for (std::size_t i = 0; i < keys.size(); ++i)
        text += (i ? "," : "") + std::string("{\"ID\":") + std::to_string(keys[i]) + ",\"Color\":\"#00000" +
                std::to_string(i % 10) + "\"}";
    return Parse<ColorData>(text + "]");
}

TEST(TableLookup, AMissingKeyLogsTheLineWithTheKeyAndYieldsNoRow) {
    const auto built = Colours({3, 1});
    ColorData unbuilt = *built;  // rows present, map never built: answers like a missing key
    unbuilt.dataMap = TableMap{};
    struct Case {
        const ColorData* table;
        int key;
        const char* line;
    } cases[] = {{built.get(), 42, "dataMap中找不到key：42"},
                 {built.get(), -7, "dataMap中找不到key：-7"},
                 {built.get(), 0, "dataMap中找不到key：0"},
                 {&unbuilt, 3, "dataMap中找不到key：3"}};
    for (const auto& c : cases) {
        // A fresh capture for each case, so the single line expected below belongs to this lookup
        // alone.
        engine::log::Capture log;
        EXPECT_EQ(c.table->GetValue(c.key), nullptr) << c.line;
        ASSERT_EQ(log.Lines().size(), 1u) << c.line;
        EXPECT_EQ(log.Lines()[0].level, engine::log::Level::Error);
        EXPECT_EQ(log.Lines()[0].text, c.line);
    }
    engine::log::Capture log;
    ASSERT_NE(built->GetValue(1), nullptr);
    // The final 1 is the row's position, not its key: key 1 sits second in the list. Neither of
    // these two successful lookups may log anything.
    EXPECT_EQ(built->GetValue(1)->Color, "#000001");
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST(TableLookup, KeysComeOutInRowOrderAndEachFindsItsOwnRow) {
    // Unsorted on purpose, with a negative key and zero, so that keys returned in sorted order
    // would fail.
    const std::vector<int> order{205, -1, 3, 100, 0, 7};
    const auto t = Colours(order);
    EXPECT_EQ(t->Keys(), order);
    // Compared by address: a lookup hands out the row inside dataArray itself, not a copy of it.
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(t->GetValue(order[i]), &t->dataArray[i]);

    // The same holds for a shipped table: its keys follow the file, not their numeric order.
    auto cards = ReadTableFile<EventData>(ShippedTable("EventData"));
    ASSERT_TRUE(cards->loadProblems.empty());
    cards->Init();
    std::vector<int> fileOrder;
    // The expected order is read straight from the file with the JSON library, so it does not
    // depend on the reader being tested.
    for (const auto& row : nlohmann::json::parse(std::ifstream(ShippedTable("EventData"))))
        fileOrder.push_back(row["ID"]);
    EXPECT_EQ(cards->Keys(), fileOrder);
}

TEST(TableLookup, ARepeatedKeyKeepsItsFirstRowAndIsLogged) {
    // The capture has to exist before Parse, because the repeat is logged while the table is being
    // built. It is not a load problem: Parse expects that list to be empty.
    engine::log::Capture log;
    const auto t = Parse<ColorData>(
        R"([{"ID": 4, "Color": "first"}, {"ID": 5, "Color": "x"}, {"ID": 4, "Color": "second"}])");
    EXPECT_EQ(t->Keys(), (std::vector<int>{4, 5}));
    EXPECT_EQ(t->GetValue(4)->Color, "first");
    EXPECT_EQ(log.ErrorCount(), 1u);
    EXPECT_TRUE(log.Contains("ColorData")) << "the line names the table";
    EXPECT_TRUE(log.Contains("4"));
}

TEST(TableLookup, DifficultyRowsAreKeyedByHardLevelAndHeadersById) {
    // An ID member in such a row is not the key.
    const auto hard =
        Parse<HardLevelData>(R"([{"ID": 5, "HardLevel": 100, "LevelCount": 30, "Firebone_rate": 150,
        "MaxHP": 1000, "MaxMP": 300, "Boss_SpillHP": 30, "All_exNum": 1, "Boss_maxHP": 300, "Grow_coe": 150,
        "Grow_atk": 100.5, "Des": "困难"}])");
    // The row carries both ID 5 and HardLevel 100, and only 100 finds it.
    ASSERT_NE(hard->Find(100), nullptr);
    EXPECT_EQ(hard->Find(100)->LevelCount, 30);
    EXPECT_FLOAT_EQ(hard->Find(100)->Grow_atk, 100.5f);
    EXPECT_EQ(hard->Find(5), nullptr);

    // JSON member names are case-sensitive, so "ID" and "id" are two different members here, and
    // the lower-case one is the key.
    const auto headers = Parse<HeaderData>(R"([{"ID": 1, "id": 13, "header": "【林间奇遇】"}])");
    ASSERT_NE(headers->Find(13), nullptr);
    EXPECT_EQ(headers->Find(13)->header, "【林间奇遇】");
    EXPECT_EQ(headers->Find(1), nullptr);
}

TEST(TableReader, ReadsEveryFieldKindAndIgnoresMembersItDoesNotKnow) {
    // The "note" object matches no field of the row. Parse would fail if the reader listed it as a
    // problem.
    const auto levels =
        Parse<LevelData>(R"([{"ID": 101, "Level": "第1关", "Name": "翠绿林地", "Grade": [1, 3],
        "Type": [0, 2], "Type_Special": [], "Count": 3, "CountMAX_Special": 1, "Count_Elite": 0, "Count_Boss": 0,
        "LevelType": 0, "EventList": [1, 2, 1, 2], "note": {"any": "thing"}}])");
    const auto* r = levels->GetValue(101);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Level, "第1关");
    EXPECT_EQ(r->Grade, (std::vector<int>{1, 3}));
    EXPECT_TRUE(r->Type_Special.empty());
    EXPECT_EQ(r->EventList, (std::vector<int>{1, 2, 1, 2}));

    // Float fields take whole numbers too.
    const auto gear = Parse<EquipmentData>(R"([{"ID": 1, "EquipType": 0, "sizeAndOffset": [0, 40, 150, 270],
        "Offset_InBattle": [0.1, 0.2], "HandR_pos": [1, 2], "HandL_pos": [0, 0], "HandR_pos_attack": [0, 0],
        "HandR_rot_attack": [0, 0, -80], "HandL_pos_attack": [0, 0], "HandR_pos_hitted": [0, 0],
        "HandL_pos_hitted": [0, 0], "attackTime": 0.12, "attackType": 1, "attackSkill": 6, "attackRange": 6,
        "attackSpeed": 0.25}])");
    // The file holds the whole number 1 for this float field, as it does for several elements of
    // the float arrays.
    EXPECT_FLOAT_EQ(gear->GetValue(1)->attackType, 1.f);
    EXPECT_EQ(gear->GetValue(1)->HandR_rot_attack, (std::vector<float>{0, 0, -80}));
}

TEST(TableReader, EachKindOfBadDataIsNamedByFileRowAndField) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> fragments;
    } cases[] = {
        {"not JSON",
         "[{\"ID\": 1, \"Color\": \"#fff\"},\n  {\"ID\": 2 \"Color\": \"#000\"}]",
         {"test.json", "不是有效的 JSON", "第 2 行"}},
        {"not an array", R"({"ID": 1, "Color": "#fff"})", {"test.json", "顶层应为行的数组", "对象"}},
        {"row not an object", R"([{"ID": 1, "Color": "#fff"}, 7])", {"test.json", "第 2 行", "应为对象"}},
        {"wrong type",
         R"([{"ID": 1, "Color": "#fff"}, {"ID": 7, "Color": 5}])",
         {"test.json", "第 2 行", "（ID 7）", "\"Color\"", "应为字符串", "整数"}},
        {"missing field", R"([{"ID": 3}])", {"test.json", "第 1 行", "（ID 3）", "缺少字段 \"Color\""}},
        {"fraction for an int",
         R"([{"ID": 1.5, "Color": "#fff"}])",
         {"第 1 行", "\"ID\"", "应为整数", "小数"}},
        {"int beyond range", R"([{"ID": 4294967296, "Color": "#fff"}])", {"\"ID\"", "int 范围内的整数"}},
    };
    for (const auto& c : cases) {
        const auto t = ParseTableText<ColorData>(c.text, "test.json");
        ASSERT_FALSE(t->loadProblems.empty()) << c.what;
        for (const auto& f : c.fragments)
            EXPECT_NE(t->loadProblems.front().find(f), std::string::npos)
                << c.what << ": \"" << f << "\" not in " << t->loadProblems.front();
        // One bad row discards the whole file: in the "wrong type" case the first row is valid,
        // yet it is not kept.
        EXPECT_TRUE(t->dataArray.empty()) << c.what << ": rows of a bad file are not used";
    }

    // Grade has a string as its second element and EventList is a number instead of an array.
    // LevelType is left out as well, and since just two problems are expected, its absence does
    // not count as one.
    const auto arrays = ParseTableText<LevelData>(R"([{"ID": 1, "Level": "1", "Name": "n", "Grade": [1, "2"],
        "Type": [0], "Type_Special": [], "Count": 1, "CountMAX_Special": 0, "Count_Elite": 0, "Count_Boss": 0,
        "EventList": 1}])",
                                                  "LevelData.json");
    ASSERT_EQ(arrays->loadProblems.size(), 2u) << "every bad field of a row is reported";
    EXPECT_NE(arrays->loadProblems[0].find("\"Grade\" 的第 2 个元素 应为整数"), std::string::npos)
        << arrays->loadProblems[0];
    EXPECT_NE(arrays->loadProblems[1].find("\"EventList\" 应为整数数组"), std::string::npos)
        << arrays->loadProblems[1];
    // With two problems the summary speaks of one more beyond the one it shows.
    EXPECT_NE(SummariseLoadProblems(arrays->loadProblems).find("另有 1 处"), std::string::npos);
}

TEST(TableReader, AMissingFileIsNamedByItsPath) {
    // The folder is never created, so the read fails. A table object still comes back, carrying
    // the problem in its list.
    const auto path = std::filesystem::temp_directory_path() / "tarnwick-no-such-dir" / "ColorData.json";
    const auto t = ReadTableFile<ColorData>(path);
    ASSERT_EQ(t->loadProblems.size(), 1u);
    EXPECT_NE(t->loadProblems[0].find(path.string()), std::string::npos);
    EXPECT_NE(t->loadProblems[0].find("不存在"), std::string::npos);
}

TEST(TableReader, OmenChangesAreReadByTheirNumber) {
    auto omens = ReadTableFile<EnemyUpgradeData>(ShippedTable("EnemyUpgradeData"));
    ASSERT_TRUE(omens->loadProblems.empty());
    omens->Init();
    const auto* all = omens->GetValue(0);
    ASSERT_NE(all, nullptr);
    // Up, Value and Method pick a numbered field at run time. Numbers just outside the range, 0
    // and 11 below, yield an empty string or 0.
    EXPECT_EQ(all->Up(1), all->Up_1);
    EXPECT_EQ(all->Value(10), all->value_10);
    EXPECT_EQ(all->Method(2), all->method_2);
    EXPECT_EQ(all->Up(0), "");
    EXPECT_EQ(all->Value(11), 0);
}

}  // namespace
}  // namespace tarnwick
