// A run saved at an offer step and continued through the save files shows the offers it had drawn;
// the boss reward's advert refreshes stay spent across the continue.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "RewardPanelsFixture.h"
#include "game/skills/SkillPanels.h"
#include "game/ui/UpgradeWindow3.h"

namespace tarnwick::testing {
namespace {

// One kind of offer: the level's event list that leads to it, the panel that shows it and a reader
// for the IDs on offer.
struct OfferStep {
    const char* name;
    const char* events;
    const char* panel;
    std::function<std::vector<int>(engine::Node& game)> offers;
};

// GoogleTest finds this by argument-dependent lookup and prints the step's name instead of its raw
// bytes, so it must stay in OfferStep's namespace.
void PrintTo(const OfferStep& step, std::ostream* os) { *os << step.name; }

// Null for a missing node or component. The readers in kSteps dereference the result at once, so
// they may run only after WaitShown has found the panel.
template <class T>
T* On(engine::Node& game, const char* path) {
    engine::Node* n = game.Find(path);
    return n ? n->GetComponent<T>() : nullptr;
}

const OfferStep kSteps[] = {
    {"skill", "[2]", "ChooseSkillPanel",
     [](engine::Node& g) { return On<ChooseSkillPanel>(g, "ChooseSkillPanel")->skillID; }},
    {"boss", "[4]", "MovePanel/BossAwardPanel",
     [](engine::Node& g) { return On<BossAwardPanel>(g, "MovePanel/BossAwardPanel")->itemID; }},
    {"elite", "[3]", "MovePanel/BossAwardPanel",
     [](engine::Node& g) { return On<BossAwardPanel>(g, "MovePanel/BossAwardPanel")->itemID; }},
    {"cards", "[10]", "CardWindow", [](engine::Node& g) { return On<CardWindow>(g, "CardWindow")->cardID; }},
    {"blessings", "[9]", "UpgradeWindow3",
     [](engine::Node& g) { return On<UpgradeWindow3>(g, "UpgradeWindow3")->upgrades; }},
};

class RewardContinueTest : public RewardPanelsTest {
  protected:
    // Read by Replacements during SetUp, when the object is fully built, so an override in a
    // derived fixture takes effect before the game boots.
    virtual const char* Events() { return "[4, 4]"; }
    Tables Replacements() override {
        Tables tables = RewardPanelsTest::Replacements();
        tables["LevelData"] = LevelTable({{.id = 1, .events = Events()}, {.id = 201, .events = "[1]"}});
        return tables;
    }
    bool WaitShown(const char* panel) {
        return FramesUntil([&] { return Shown(panel); }, 60 * 20);
    }
    // The app closed and opened again, and the continue button pressed.
    void ContinueAfterRelaunch() {
        // The relaunch comes first because the model pointer and panel nodes of the earlier launch
        // are of no use after it; data and game are fetched anew before the continue is pressed.
        Relaunch();
        data = C().GetModel<IDataModel>();
        BuildPanels();
        ActAsInterfaceRoot();
        PressContinue();
    }
};

class OfferStepContinueTest : public RewardContinueTest, public ::testing::WithParamInterface<OfferStep> {
  protected:
    const char* Events() override { return GetParam().events; }
};

TEST_P(OfferStepContinueTest, AContinuedRunShowsTheSameOffers) {
    const OfferStep& step = GetParam();
    StartRun();
    ASSERT_TRUE(WaitShown(step.panel));
    const std::vector<int> offered = step.offers(*game);
    // Two empty lists would compare equal, so an empty first draw must fail here.
    ASSERT_FALSE(offered.empty());
    ContinueAfterRelaunch();
    ASSERT_TRUE(WaitShown(step.panel));
    EXPECT_EQ(step.offers(*game), offered);
}

INSTANTIATE_TEST_SUITE_P(EachStoredOffer, OfferStepContinueTest, ::testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardContinueTest, AdvertRefreshesStaySpentAcrossAContinue) {
    constexpr const char* kPanel = "MovePanel/BossAwardPanel";
    StartRun();
    ASSERT_TRUE(WaitShown(kPanel));
    for (int used = 1; used <= 2; ++used) {
        SCOPED_TRACE(used);
        // A fresh advert service per pass, since the relaunch below starts the app again without
        // the one installed before.
        FakeAdvert* advert = InstallAdvert();
        ASSERT_TRUE(Shown("MovePanel/BossAwardPanel/Refresh"));
        Boss()->WatchAdvert();
        advert->Reward();
        const std::vector<int> redrawn = Boss()->itemID;

        ContinueAfterRelaunch();
        ASSERT_TRUE(WaitShown(kPanel));
        EXPECT_EQ(Boss()->refreshTime, used);
        EXPECT_EQ(Boss()->itemID, redrawn) << "the offers after the refresh are the saved ones";
        // TextAt does not ask whether a node is shown, so the count 0 / 2 can be read in the
        // second pass although the button is hidden by then.
        EXPECT_EQ(TextAt("MovePanel/BossAwardPanel/Refresh/des"),
                  "本场剩余刷新\n（" + std::to_string(2 - used) + " / 2）");
    }
    EXPECT_FALSE(Shown("MovePanel/BossAwardPanel/Refresh")) << "no third advert refresh";
}

TEST_F(RewardContinueTest, WithoutTheOffersFileTheContinuedStepDrawsAfreshAndSavesIt) {
    StartRun();
    ASSERT_TRUE(WaitShown("MovePanel/BossAwardPanel"));
    // Only the offers file goes; the rest of the run save still leads back to the boss reward,
    // which then has no IDs to restore.
    std::filesystem::remove(DataDir() / "WillGetDataInGame");
    ContinueAfterRelaunch();
    ASSERT_TRUE(WaitShown("MovePanel/BossAwardPanel"));
    ASSERT_EQ(Boss()->itemID.size(), 3u);
    for (int id : Boss()->itemID) EXPECT_NE(data->itemData()->Find(id), nullptr);
    EXPECT_TRUE(std::filesystem::exists(DataDir() / "WillGetDataInGame"));
    EXPECT_EQ(RunSave()->willGet_InGame.item_willGet, Boss()->itemID);
}

}  // namespace
}  // namespace tarnwick::testing
