// The omen step's panel on the shipped scene: three omens with their texts, a pick taken and saved,
// the step ended 2.5 s later, and picks refused for 4 s after the last one.
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModule.h"
#include "game/data/EnemyUpgradeData.h"
#include "game/data/RuleIds.h"
#include "game/frame/RunEvents.h"
#include "game/run/RunTestFixture.h"
#include "game/ui/EnemyUpgradePanel.h"

namespace tarnwick::testing {
namespace {

class EnemyUpgradePanelTest : public RunTest {
  protected:
    void SetUp() override {
        RunTest::SetUp();
        BootRun();
        Frames(3);
        // Taps go through the interface's pointer handling, so the home screen is switched off and
        // cannot receive them in the panel's place.
        Scene().Find("Canvas/Home")->SetActive(false);
        panel = Scene().Find("Canvas/Game/EnemyUpgradePanel");
        ASSERT_NE(panel, nullptr);
    }
    // True means that the tap landed on the slot, not that an omen was taken: a refused pick
    // returns true as well. Tests therefore compare Taken() before and after.
    bool Tap(const char* slot) {
        engine::Node* n = panel->FindChild(slot);
        if (!n || !Scene().Module<engine::ui::UIModule>().Tap(*n)) return false;
        Frames(1);
        return true;
    }
    std::string Text(const char* path) {
        engine::Node* n = panel->Find(path);
        auto* t = n ? n->GetComponent<engine::ui::Text>() : nullptr;
        // A missing node or text component gives "?", which differs from a text that is there but
        // empty.
        return t ? t->GetText() : "?";
    }
    // Adds up the omens taken over all groups, so a pick can be noticed without knowing which
    // group it came from.
    std::size_t Taken() {
        std::size_t n = 0;
        for (const auto& [group, list] : Omens()->enemyUpgrades) n += list.size();
        return n;
    }
    engine::Node* panel = nullptr;
};

TEST_F(EnemyUpgradePanelTest, APickIsTakenAndTheStepEndsLater) {
    auto ends = Record<LevelStepEnd>();
    auto done = Record<GetEnemyUpgradesEnd>();
    C().SendEvent(GetEnemyUpgrades{});
    Frames(1);
    ASSERT_TRUE(panel->ActiveSelf());
    auto* omen = panel->GetComponent<EnemyUpgradePanel>();
    ASSERT_EQ(omen->upgradesWillGet.size(), 3u);
    // Copied before the pick, so the checks on the name do not depend on what the panel does with
    // its list later.
    const EnemyUpgradeChoice first = omen->upgradesWillGet[0];
    const auto* row = C().GetModel<IDataModel>()->enemyUpgradeData()->Find(first.group);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Text("Image (0)/Info/Name"), row->Name_Chinese);
    EXPECT_NE(Text("Image (0)/Info/Des"), "");
    // Searches for a backslash followed by the letter n, the written form of a line break, which
    // must not reach the screen.
    EXPECT_EQ(Text("Image (0)/Info/Des").find("\\n"), std::string::npos);

    const std::size_t before = Taken();
    ASSERT_TRUE(Tap("Image (0)"));
    EXPECT_EQ(Taken(), before + 1);
    EXPECT_EQ(done->size(), 1u);
    // The pick itself is reported at once, while the end of the step is held back for 2.5 s.
    EXPECT_TRUE(ends->empty());
    ASSERT_TRUE(Tap("Image (1)"));
    EXPECT_EQ(Taken(), before + 1) << "one pick per opening";
    // Each tap above ran a frame, so the clock starts slightly after the pick; the tolerance of
    // 0.1 s takes that up. The 400 frames below only cap the wait.
    const double t = Now();
    ASSERT_TRUE(FramesUntil([&] { return !ends->empty(); }, 400));
    EXPECT_NEAR(Now() - t, 2.5, 0.1);
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(EnemyUpgradePanelTest, PicksWaitFourSecondsAfterTheLastOne) {
    C().SendEvent(GetEnemyUpgrades{});
    Frames(1);
    ASSERT_TRUE(Tap("Image (0)"));
    // Long enough for the 2.5 s step end, yet short enough that the 4 s without picks are still
    // running when the panel opens again.
    Frames(200);  // the step has ended and the panel closed
    const std::size_t taken = Taken();
    C().SendEvent(GetEnemyUpgrades{});
    Frames(1);
    ASSERT_TRUE(Tap("Image (0)"));
    EXPECT_EQ(Taken(), taken) << "refused in the first 4 s";
    // Takes the time past the 4 s. The panel is not opened again, so this also shows that a
    // refused pick does not use up the opening.
    Frames(250);
    ASSERT_TRUE(Tap("Image (0)"));
    EXPECT_EQ(Taken(), taken + 1);
}

// With most omens taken, only the slots that hold one are shown; with none left the step goes on.
TEST_F(EnemyUpgradePanelTest, SlotsWithoutAnOmenAreHiddenAndNoneLeftEndsTheStep) {
    struct Case {
        std::size_t left;
        bool stepEndsAtOnce;
    };
    for (const Case& c : {Case{2, false}, Case{1, false}, Case{0, true}}) {
        SCOPED_TRACE(c.left);
        // Every omen taken but the last `left` of the first group offered.
        std::size_t keep = c.left;
        for (int group : OfferedOmenGroups) {
            // A reference into the omen system, so filling and popping it changes what the panel
            // can offer.
            std::vector<int>& taken = Omens()->enemyUpgrades[group];
            taken = Omens()->allUpgrades[group];
            while (keep > 0 && !taken.empty()) {
                taken.pop_back();
                --keep;
            }
        }
        // Stops the test if the groups hold too few omens to leave the wanted number.
        ASSERT_EQ(keep, 0u);
        auto ends = Record<LevelStepEnd>();
        C().SendEvent(GetEnemyUpgrades{});
        Frames(1);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(panel->FindChild("Image (" + std::to_string(i) + ")")->ActiveSelf(), i < c.left) << i;
        EXPECT_EQ(ends->size(), c.stepEndsAtOnce ? 1u : 0u);
        if (c.stepEndsAtOnce) {
            EXPECT_FALSE(panel->ActiveSelf());
        }
        // Closed by hand, so that the next pass opens it afresh.
        panel->SetActive(false);
    }
}

}  // namespace
}  // namespace tarnwick::testing
