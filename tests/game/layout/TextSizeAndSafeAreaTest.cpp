// The text size of the settings panel (kept in the key-value store, applied to every label at once
// and at the next launch) and the safe-area shift of the run's top bar.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextScale.h"
#include "engine/ui/UIGeometry.h"
#include "game/frame/UIEvents.h"
#include "game/layout/LayoutFixture.h"
#include "game/ui/SettingPanel.h"

namespace tarnwick::testing {
namespace {

const std::string kSettings = "Canvas/Game/SettingPanel";

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class TextSizeTest : public LayoutTest {
  protected:
    void SetUp() override {
        LayoutTest::SetUp();
        BootWithSteps({1});
    }
    float Scale() { return engine::ui::TextScaleOf(&Scene()); }
    void OpenSettings() {
        ASSERT_TRUE(StartRun());
        ASSERT_TRUE(Tap("Canvas/Game/Top Panel/SettingButton"));
        ASSERT_TRUE(WaitFor(kSettings));
    }
    engine::Color Caption(int k) {
        return At(kSettings + "/TextSize/Option (" + std::to_string(k) + ")/Text")
            ->GetComponent<engine::ui::Text>()
            ->color;
    }
    // The app closed and started again on the same data folder.
    void Relaunch() {
        Tarnwick::DestroyForTests();
        engine_.reset();
        engine_ = std::make_unique<engine::Engine>();
        engine::KeyValueStore::Instance().Reload();
        Boot((DataDir() / "content").string());
    }
};

TEST_F(TextSizeTest, AStepPressedIsStoredAppliedAtOnceAndShownChosen) {
    OpenSettings();
    EXPECT_FLOAT_EQ(Scale(), 1);
    const std::string profileBefore = ReadAll(DataDir() / "PlayerSave");

    ASSERT_TRUE(Tap(kSettings + "/TextSize/Option (2)"));
    EXPECT_FLOAT_EQ(Scale(), 1.5f);
    EXPECT_EQ(engine::KeyValueStore::Instance().GetInt(kTextScaleKey), 150);
    EXPECT_NE(ReadAll(DataDir() / "prefs.json").find("\"TextScale\": 150"), std::string::npos);
    EXPECT_EQ(ReadAll(DataDir() / "PlayerSave"), profileBefore) << "the profile is not where the size lives";
    EXPECT_NE(Caption(2), Caption(0));
    EXPECT_EQ(Caption(0), Caption(1));

    // A label already on screen takes the new size on its next layout.
    auto* title = At(kSettings + "/Title")->GetComponent<engine::ui::Text>();
    const auto g = engine::ui::GeometryOf(*At(kSettings + "/Title"));
    ASSERT_TRUE(g);
    title->Layout(LayoutMetrics(), {g->local.w, g->local.h});
    EXPECT_GT(title->LaidOutScale(), 1);

    ASSERT_TRUE(Tap(kSettings + "/TextSize/Option (1)"));
    EXPECT_FLOAT_EQ(Scale(), 1.25f);
    EXPECT_EQ(Caption(2), Caption(0));
}

TEST_F(TextSizeTest, TheStoredStepHoldsFromTheNextLaunchOn) {
    OpenSettings();
    ASSERT_TRUE(Tap(kSettings + "/TextSize/Option (1)"));
    Relaunch();
    // Before any frame: the first picture is already at the chosen size.
    EXPECT_FLOAT_EQ(Scale(), 1.25f);
}

// A value written by hand or by another version is no step; the labels stay as designed.
TEST_F(TextSizeTest, AStoredValueThatIsNoStepReadsAsTheStandardSize) {
    for (int stored : {0, 130, -125, 100000}) {
        SCOPED_TRACE(stored);
        engine::KeyValueStore::Instance().SetInt(kTextScaleKey, stored);
        EXPECT_EQ(SavedTextScale(), 100);
        ChooseTextScale(Scene(), stored);
        EXPECT_FLOAT_EQ(Scale(), 1);
        EXPECT_EQ(engine::KeyValueStore::Instance().GetInt(kTextScaleKey), 100);
    }
}

class SafeAreaTest : public LayoutTest {
  protected:
    // How far below the screen's top edge the top bar's top edge is, in canvas units.
    float BarDrop() {
        const auto g = engine::ui::GeometryOf(*At("Canvas/Game/Top Panel"));
        const engine::Rect r = g->CanvasBounds();
        return UI().CanvasSize().y - (r.y + r.h);
    }
};

// The bar slides in to its place at every run start; the shift must outlast the slide.
TEST_F(SafeAreaTest, TheTopBarStaysBelowTheNotchThroughItsSlides) {
    BootWithSteps({1});
    UI().SetScreenSize(1560, 720);
    ASSERT_TRUE(StartRun());
    EXPECT_NEAR(BarDrop(), 0, 0.5f);

    ASSERT_TRUE(Tap("Canvas/Game/Top Panel/SettingButton"));
    ASSERT_TRUE(WaitFor(kSettings));
    ASSERT_TRUE(Tap(kSettings + "/Adaptation"));
    EXPECT_TRUE(C().GetModel<IPlayerSaveModel>()->playerSave_OutGame.Adaptation);
    EXPECT_NEAR(BarDrop(), 80, 0.5f);
    engine::Node* items = At("Canvas/Game/ItemPanel");
    const float itemsTop = engine::ui::GeometryOf(*items)->CanvasBounds().y +
                           engine::ui::GeometryOf(*items)->CanvasBounds().h;

    // Out of the run and into the next: the bar slides away and back.
    ASSERT_TRUE(Tap(kSettings + "/Button/Orange", 120));
    ASSERT_TRUE(StartRun());
    EXPECT_NEAR(BarDrop(), 80, 0.5f);
    EXPECT_NEAR(engine::ui::GeometryOf(*items)->CanvasBounds().y + engine::ui::GeometryOf(*items)->CanvasBounds().h,
                itemsTop, 0.5f)
        << "the item bar under it keeps following it";

    C().SendEvent(Adaptation{false});
    EXPECT_NEAR(BarDrop(), 0, 0.5f);
}

TEST_F(SafeAreaTest, AShiftSavedOnIsInPlaceFromTheLaunch) {
    std::filesystem::create_directories(DataDir());
    BootWithSteps({1});
    C().GetModel<IPlayerSaveModel>()->playerSave_OutGame.Adaptation = true;
    C().GetModel<IPlayerSaveModel>()->SaveGame();
    Tarnwick::DestroyForTests();
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>();
    Boot((DataDir() / "content").string());
    ASSERT_TRUE(FramesUntil([&] { return C().GetModel<IDataModel>()->Loaded(); }));
    Frames(40);
    ASSERT_TRUE(StartRun());
    EXPECT_NEAR(BarDrop(), 80, 0.5f);
}

}  // namespace
}  // namespace tarnwick::testing
