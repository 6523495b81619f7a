/*
 * Checks file writing, stored settings, seeded random numbers and asset loading, with real files
 * in the temp directory and a real engine. File tests start from an emptied directory of their
 * own, and error paths are read through a log capture. Asset tests register a loader or template,
 * request addresses with callbacks and step two frames, because a callback runs neither inside its
 * request nor in the first frame after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Files.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Tween.h"

namespace fs = std::filesystem;

namespace {

// Wiping first keeps files of an earlier run from deciding a test; each caller needs its own name,
// as equal names would share one directory.
fs::path FreshDir(const char* name) {
    auto d = fs::temp_directory_path() / name;
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

TEST(FilesTest, AtomicWriteReplacesAndFailureLeavesTheOldFile) {
    auto dir = FreshDir("tarnwick-files-test");
    auto file = dir / "Record";
    ASSERT_TRUE(engine::files::WriteAtomic(file, "one"));
    ASSERT_TRUE(engine::files::WriteAtomic(file, "two"));
    EXPECT_EQ(*engine::files::ReadAll(file), "two");
    EXPECT_FALSE(fs::exists(dir / "Record.tmp"));
    // A target that cannot be replaced (a directory in its place) fails and reports it.
    engine::log::Capture cap;
    fs::create_directories(dir / "Blocked");
    // With inner in it, the target is a non-empty directory, which a plain remove cannot clear
    // away.
    fs::create_directories(dir / "Blocked" / "inner");
    EXPECT_FALSE(engine::files::WriteAtomic(dir / "Blocked", "x"));
    EXPECT_GE(cap.ErrorCount(), 1u);
    EXPECT_EQ(*engine::files::ReadAll(file), "two");
}

TEST(FilesTest, KeepAsideMovesTheFileUnderANewName) {
    auto dir = FreshDir("tarnwick-aside-test");
    auto file = dir / "PlayerSave";
    std::ofstream(file) << "{broken";
    auto moved = engine::files::KeepAside(file);
    EXPECT_FALSE(fs::exists(file));
    ASSERT_FALSE(moved.empty());
    EXPECT_NE(moved.filename().string().find("PlayerSave.damaged-"), std::string::npos);
    EXPECT_EQ(*engine::files::ReadAll(moved), "{broken");
}

TEST(KeyValueStoreTest, PersistsIntegersAndSurvivesABadFile) {
    auto dir = FreshDir("tarnwick-kv-test");
    {
        // This store is destroyed before the next one opens the same path, so the values read back
        // have to come from the file.
        engine::KeyValueStore s(dir / "prefs.json");
        EXPECT_FALSE(s.HasKey("oldPlayer"));
        EXPECT_EQ(s.GetInt("oldPlayer"), 0);
        s.SetInt("oldPlayer", 1);
        s.SetInt("InventoryItem_1003", 2);
    }
    engine::KeyValueStore again(dir / "prefs.json");
    EXPECT_EQ(again.GetInt("oldPlayer"), 1);
    EXPECT_EQ(again.GetInt("InventoryItem_1003"), 2);
    std::ofstream(dir / "prefs.json", std::ios::trunc) << "not json";
    engine::log::Capture cap;
    engine::KeyValueStore bad(dir / "prefs.json");
    EXPECT_FALSE(bad.HasKey("oldPlayer"));
    // One error for the bad file in all: opening it and asking for a key do not each log.
    EXPECT_EQ(cap.ErrorCount(), 1u);
}

TEST(RandomTest, SameSeedSameSequenceAndRangesHoldTheirBounds) {
    auto& r = engine::Random::Instance();
    r.Seed(42);
    std::vector<int> a, b;
    for (int i = 0; i < 50; ++i) a.push_back(r.Range(0, 100));
    r.Seed(42);
    for (int i = 0; i < 50; ++i) b.push_back(r.Range(0, 100));
    EXPECT_EQ(a, b);
    // The lower bound can be drawn and the upper cannot, so 0 to 100 covers 0 to 99; an empty
    // range such as 5 to 5 gives its lower bound.
    for (int v : a) {
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 100);
    }
    EXPECT_EQ(r.Range(5, 5), 5);
    // The generator is one shared instance, so the fixed seed must not carry over into later
    // tests.
    r.Reseed();
}

struct Text {
    std::string body;
};

TEST(AssetCatalogueTest, CompletesOnTheMainThreadInALaterFrameAndNamesUnknownAddresses) {
    engine::Engine e;
    e.Assets().RegisterKind<Text>([](const std::string& address, const fs::path&, std::string& error) {
        // A failed load is a null pointer plus a reason in error; the request's callback still
        // runs, with nullptr.
        if (address == "missing") {
            error = "no such file";
            return std::shared_ptr<Text>();
        }
        return std::make_shared<Text>(Text{"body of " + address});
    });
    std::vector<std::string> got;
    bool missingCalled = false;
    e.Assets().Load<Text>("A", [&](std::shared_ptr<Text> t) { got.push_back(t ? t->body : "null"); });
    e.Assets().Load<Text>("missing", [&](std::shared_ptr<Text> t) {
        missingCalled = true;
        EXPECT_EQ(t, nullptr);
    });
    EXPECT_TRUE(got.empty());  // never within the request
    engine::log::Capture cap;
    // Without the wait, a worker still loading could miss the second frame and make the test
    // depend on timing.
    e.Assets().WaitForWorkers();
    e.Frame(1.f / 60);
    EXPECT_TRUE(got.empty());  // nor in the frame that made it
    e.Frame(1.f / 60);
    EXPECT_EQ(got, (std::vector<std::string>{"body of A"}));
    EXPECT_TRUE(missingCalled);
    EXPECT_TRUE(cap.Contains("\"missing\""));
}

TEST(AssetCatalogueTest, TemplatesByAddress) {
    engine::Engine e;
    e.Assets().RegisterTemplate("Character 0", [] { return std::make_unique<engine::Node>("Character"); });
    std::shared_ptr<engine::NodeTemplate> tpl, unknown, again;
    int calls = 0;
    e.Assets().Load<engine::NodeTemplate>("Character 0", [&](auto t) {
        ++calls;
        tpl = t;
    });
    engine::log::Capture cap;
    e.Assets().Load<engine::NodeTemplate>("Character 9", [&](auto t) {
        ++calls;
        unknown = t;
    });
    // Switched while two requests are still pending: those must complete as well, which the count
    // of 3 proves.
    e.Assets().SetSynchronous(true);
    e.Assets().Load<engine::NodeTemplate>("Character 0", [&](auto t) {
        ++calls;
        again = t;
    });
    e.Assets().WaitForWorkers();
    e.Frame(1.f / 60);
    e.Frame(1.f / 60);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(e.Assets().Pending(), 0u);
    ASSERT_TRUE(tpl);
    EXPECT_EQ(tpl->Instantiate()->Name(), "Character");
    EXPECT_EQ(again, tpl) << "a template is shared, not rebuilt per request";
    EXPECT_EQ(unknown, nullptr);
    EXPECT_TRUE(cap.Contains("Character 9"));
}

TEST(AssetCatalogueTest, CompletionsComeAfterTweensAndBeforeTheModulesLateFrame) {
    struct Late : engine::EngineModule {
        explicit Late(engine::Engine&) {}
        std::vector<std::string>* order = nullptr;
        void OnLateFrame() override { order->push_back("late"); }
    };
    engine::Engine e;
    std::vector<std::string> order;
    // Made before the catalogue, so it is ahead of it among the modules.
    e.Module<Late>().order = &order;
    e.Assets().SetSynchronous(true);
    e.Assets().RegisterKind<Text>([](const std::string& address, const fs::path&, std::string&) {
        return std::make_shared<Text>(Text{address});
    });
    e.Assets().Load<Text>("A", [&](std::shared_ptr<Text> t) { order.push_back("asset " + t->body); });
    // Due at 1.5 frames, so it fires in the second frame, the same one that delivers the asset;
    // the first frame gives only "late".
    e.Tweens().DelayedCall(1.5f / 60, [&] { order.push_back("tween"); });
    e.Frame(1.f / 60);
    e.Frame(1.f / 60);
    EXPECT_EQ(order, (std::vector<std::string>{"late", "tween", "asset A", "late"}));
}

}  // namespace
