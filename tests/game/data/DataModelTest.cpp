/*
 * Drives the data model through its table loads and checks the count, the failure flags and the
 * single DataAlready event. One group of tests calls the completion handlers by hand in a chosen
 * order, while the others let the engine's asset catalogue load real files and deliver them frame
 * by frame. The fixture's Build must come first, because the model requests its loads at start-up
 * from whatever content root is set then. The last test repeats the check on the container the app
 * itself builds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/data/DataModel.h"
#include "game/data/TableReader.h"
#include "game/data/TableTestSupport.h"
#include "game/frame/RunEvents.h"
#include "support/GameTestFixture.h"

namespace tarnwick {
namespace {

using testing::ScratchContent;
using testing::ShippedTable;

// A container holding the data model alone, so its counting is seen without any other reader.
class DataOnly : public kit::Architecture<DataOnly> {
  protected:
    void Init() override { RegisterModel<IDataModel>(std::make_unique<DataModel>()); }
};

class DataModelTest : public ::testing::Test {
  protected:
    // The container is reached through a static accessor and would outlive the test, along with a
    // handler that captures this fixture. Dropping it here happens before engine_ is destroyed.
    void TearDown() override { DataOnly::DestroyForTests(); }

    DataModel& Build(const std::filesystem::path& contentRoot) {
        // The root is set before Interface() is first called, since the model asks for its tables
        // as the container starts. Loads complete only in later frames, so the handler registered
        // below still hears the announcement.
        engine_.Assets().SetContentRoot(contentRoot);
        auto& c = DataOnly::Interface();
        c.RegisterEvent<DataAlready>([this](DataAlready) { ++announced_; });
        return *static_cast<DataModel*>(c.GetModel<IDataModel>());
    }
    // Frames until every requested load has been delivered; the loader threads are waited for, so
    // an empty scene cannot outrun them.
    void DeliverAll() {
        // Ten frames is a cap, so a load that never completes fails the check below instead of
        // hanging. That ASSERT only leaves this helper, and the calling test carries on after it.
        for (int i = 0; i < 10 && engine_.Assets().Pending() > 0; ++i) {
            engine_.Assets().WaitForWorkers();
            engine_.Frame(1.f / 60.f);
        }
        ASSERT_EQ(engine_.Assets().Pending(), 0u);
    }

    engine::Engine engine_;
    int announced_ = 0;
};

// One thunk per table: what its load's completion hands the model.
std::vector<std::function<void(DataModel&)>> Completions() {
    std::vector<std::function<void(DataModel&)>> all;
    // The template lambda runs once per table type and stores a plain thunk with T fixed inside.
    // The file is read when the thunk is called, not while the list is built.
    AllTables::ForEach([&]<class T>() {
        all.push_back([](DataModel& m) { m.OnTableLoaded<T>(ReadTableFile<T>(ShippedTable(T::Address))); });
    });
    return all;
}

class CompletionOrder : public DataModelTest, public ::testing::WithParamInterface<unsigned> {};

// 0: request order, 1: reversed, others: shuffled with that seed.
std::vector<std::size_t> Order(unsigned which) {
    std::vector<std::size_t> order(AllTables::size);
    std::iota(order.begin(), order.end(), 0);
    if (which == 1) std::reverse(order.begin(), order.end());
    // The seed fixes the generator's numbers, but the standard leaves the shuffle algorithm open,
    // so another standard library may give another order for the same seed.
    if (which > 1) std::shuffle(order.begin(), order.end(), std::mt19937(which));
    return order;
}

TEST_P(CompletionOrder, AnyOrderAnnouncesOnceAfterTheLastTable) {
    // Loads are requested at start-up but never delivered: no frame runs here.
    DataModel& data = Build(testing::ShippedContent());
    // Must equal the number of table types in AllTables. The loop below hands over one completion
    // per type and expects the announcement exactly at the last: after 17 tables announced_ is 0,
    // after the 18th it is 1.
    EXPECT_EQ(data.dataCount, 18);
    const auto completions = Completions();
    const auto order = Order(GetParam());
    for (std::size_t i = 0; i < order.size(); ++i) {
        completions[order[i]](data);
        EXPECT_EQ(data.loadAlready, static_cast<int>(i + 1));
        EXPECT_EQ(announced_, i + 1 == order.size() ? 1 : 0) << "after " << i + 1 << " tables";
        EXPECT_EQ(data.Loaded(), i + 1 == order.size());
    }
    EXPECT_FALSE(data.LoadFailed());
    EXPECT_NE(data.gameTypeData(), nullptr);
    EXPECT_NE(data.enemyUpgradeData(), nullptr);
    EXPECT_NE(data.skillData()->Find(45), nullptr) << "tables are initialised when stored";

    // A table counted twice is an error and announces nothing more.
    engine::log::Capture log;
    // The first table of the order is delivered again after the announcement, so a second
    // announcement would show as announced_ == 2.
    completions[order.front()](data);
    EXPECT_EQ(announced_, 1);
    EXPECT_EQ(log.Count("数据数量不匹配"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Orders, CompletionOrder, ::testing::Values(0u, 1u, 7u, 42u, 2024u));

TEST_F(DataModelTest, BadTableFilesAreReportedOnceAndNeverAnnounced) {
    // Left open on purpose: the row has neither its closing brace nor the EventList field.
    // missingField adds the brace, which makes it valid JSON with that one field absent.
    const std::string levelRow = R"({"ID": 1, "Level": "第1关", "Name": "n", "Grade": [1, 3], "Type": [0],
        "Type_Special": [], "Count": 2, "CountMAX_Special": 0, "Count_Elite": 0, "Count_Boss": 0)";
    struct Case {
        const char* what;
        std::string table;
        const char* text;  // nullptr: the file is missing
        std::vector<std::string> fragments;
    } cases[] = {
        {"missing", "ColorData", nullptr, {"ColorData.json", "不存在"}},
        {"not JSON",
         "ColorData",
         "[{\"ID\": 0, \"Color\": \"#fff\"},",
         {"ColorData.json", "不是有效的 JSON"}},
        {"wrong type",
         "EnemyLevelData",
         R"([{"ID": 1, "Level": 1, "Atk": 8, "HP": "八十", "DEF": 4}])",
         {"EnemyLevelData.json", "第 1 行", "（ID 1）", "\"HP\"", "应为整数"}},
        {"missing field",
         "LevelData",
         nullptr,
         {"LevelData.json", "第 1 行", "（ID 1）", "缺少字段 \"EventList\""}},
    };
    const std::string missingField = "[" + levelRow + "}]";
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so damage done to one table does not carry over into the next
        // case.
        ScratchContent content;
        // This case is tested by table name first because its text is also nullptr, the JSON being
        // put together above. Reaching the last branch would delete the file and produce the wrong
        // message.
        if (c.table == "LevelData")
            content.Write(c.table, missingField);
        else if (c.text)
            content.Write(c.table, c.text);
        else
            content.Remove(c.table);

        engine::log::Capture log;
        DataModel& data = Build(content.Root());
        DeliverAll();

        EXPECT_EQ(announced_, 0);
        EXPECT_FALSE(data.Loaded());
        EXPECT_TRUE(data.LoadFailed());
        // 18 tables less the refused one. The count never reaches the total, which is why no
        // announcement comes.
        EXPECT_EQ(data.loadAlready, 17) << "the bad table is not counted";
        ASSERT_EQ(data.LoadErrors().size(), 1u);
        for (const auto& f : c.fragments)
            EXPECT_NE(data.LoadErrors()[0].find(f), std::string::npos)
                << f << " not in " << data.LoadErrors()[0];
        EXPECT_EQ(log.Count(c.table + ".json"), 1u) << "one error line names the file";
        EXPECT_EQ(log.ErrorCount(), 1u);

        // TearDown runs only after the whole loop, so each pass drops the model itself. Otherwise
        // the next Build would meet the old model with its earlier errors, and announced_ would
        // carry over.
        DataOnly::DestroyForTests();
        announced_ = 0;
    }
}

// Damaged table files kept as fixtures ("<table>.<what>.json"): each is refused with one line
// naming its file, and the other tables still load.
TEST_F(DataModelTest, DamagedTableFixturesAreRefusedWithOneLine) {
    std::vector<std::filesystem::path> files;
    for (const auto& e :
         std::filesystem::directory_iterator(std::filesystem::path(TARNWICK_FIXTURES) / "tables"))
        files.push_back(e.path());
    // Directory iteration has no defined order; sorting keeps the runs and their traces
    // repeatable.
    std::sort(files.begin(), files.end());
    // An empty folder would skip the loop and let the test pass without checking anything.
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        const std::string name = file.filename().string();
        SCOPED_TRACE(name);
        // Takes the text before the first dot, so a fixture called ColorData.x.json stands in for
        // the table ColorData.
        const std::string table = name.substr(0, name.find('.'));
        ScratchContent content;
        // Write creates a file that is not there, so a misspelt fixture name would add a stray
        // file and leave the real table undamaged.
        ASSERT_TRUE(std::filesystem::exists(content.Table(table))) << "no table " << table;
        content.Write(table, engine::files::ReadAll(file).value_or(""));

        engine::log::Capture log;
        DataModel& data = Build(content.Root());
        DeliverAll();

        EXPECT_EQ(announced_, 0);
        EXPECT_TRUE(data.LoadFailed());
        EXPECT_EQ(data.loadAlready, 17) << "every other table loads";
        EXPECT_EQ(log.Count(table + ".json"), 1u) << "one error line names the file";
        EXPECT_EQ(log.ErrorCount(), 1u);

        DataOnly::DestroyForTests();
        announced_ = 0;
    }
}

TEST_F(DataModelTest, LoadsThroughTheCatalogueWhateverTheWorkersFinishFirst) {
    DataModel& data = Build(testing::ShippedContent());
    DeliverAll();
    EXPECT_EQ(announced_, 1);
    EXPECT_TRUE(data.Loaded());
    EXPECT_FALSE(data.LoadFailed()) << (data.LoadErrors().empty() ? "" : data.LoadErrors().front());
    // Extra frames after the last delivery give a repeated announcement the chance to appear.
    for (int i = 0; i < 10; ++i) engine_.Frame(1.f / 60.f);
    EXPECT_EQ(announced_, 1);
}

// The whole game: the container the app builds, its scene, and the real catalogue.
class GameDataTest : public testing::GameTest {};

TEST_F(GameDataTest, TheGameAnnouncesItsTablesExactlyOnce) {
    auto& game = Boot();
    int announced = 0;
    game.RegisterEvent<DataAlready>([&](DataAlready) { ++announced; });
    auto* data = game.GetModel<IDataModel>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->levelData(), nullptr) << "tables arrive in later frames";
    // The predicate waits for the loader threads each time, so the frames are not used up before
    // the files have been read.
    ASSERT_TRUE(FramesUntil([&] {
        Scene().Assets().WaitForWorkers();
        return data->Loaded();
    }));
    Frames(30);
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(data->LoadFailed());
    EXPECT_NE(data->levelData(), nullptr);
}

}  // namespace
}  // namespace tarnwick
