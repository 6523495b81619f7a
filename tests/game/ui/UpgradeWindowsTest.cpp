// The statue's three blessing windows: prices that rise with each purchase, giving up a skill of a
// filled slot, and the third window's saved draw and paid redraw.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "RewardPanelsFixture.h"
#include "game/data/ProfessionalData.h"
#include "game/data/UpgradeData.h"
#include "game/frame/CombatEvents.h"
#include "game/frame/SkillEvents.h"
#include "game/frame/TextFormat.h"
#include "game/gear/IUpgradeSystem.h"
#include "game/player/IProfessionalSystem.h"
#include "game/ui/PanelText.h"
#include "game/ui/UpgradeWindow2.h"
#include "game/ui/UpgradeWindow3.h"

namespace tarnwick::testing {
namespace {

// Expected texts and prices are looked up in the data tables through Blessing, so the tests state
// rules, such as how a price grows, instead of fixed amounts.
class UpgradeWindowsTest : public RewardPanelsTest {
  protected:
    const UpgradeDataRow* Blessing(int id) { return data->upgradeData()->Find(id); }
    std::string Button(const char* window, int k) {
        return std::string(window) + "/Button/Button (" + std::to_string(k) + ")";
    }
    UpgradeWindow3* Third() { return Component<UpgradeWindow3>("UpgradeWindow3"); }
    IUpgradeSystem* Upgrades() { return C().GetSystem<IUpgradeSystem>(); }
    // The window's exit, as the statue's step ends: the end event, then the step end.
    void ExpectExitEndsTheStep(const char* window) {
        // The two handlers stay registered after this function returns. The log is therefore held
        // by shared_ptr, and an event sent later in the test still writes to a living vector.
        auto order = std::make_shared<std::vector<std::string>>();
        C().RegisterEvent<UpgradeEndEvent>([order](UpgradeEndEvent) { order->push_back("upgrade end"); });
        C().RegisterEvent<LevelStepEnd>([order](LevelStepEnd) { order->push_back("step end"); });
        // A failed ASSERT in a helper leaves only the helper, and the calling test goes on after
        // it.
        ASSERT_TRUE(Tap(std::string(window) + "/Button/Exit"));
        // The whole log is compared, so an event sent twice fails just as a swapped pair does.
        EXPECT_EQ(*order, (std::vector<std::string>{"upgrade end", "step end"})) << window;
        EXPECT_FALSE(Shown(window));
    }
};

TEST_F(UpgradeWindowsTest, TheFirstWindowSellsTheProfessionsBlessingsAtARisingPrice) {
    // The profession is chosen before the window opens, because the window's offer depends on it.
    // Button k is expected to sell entry k of that profession's Upgrades list.
    C().GetSystem<IProfessionalSystem>()->Player_Professional = 1;
    const std::vector<int> sold = data->professionalData()->Find(1)->Upgrades;
    At("UpgradeWindow")->SetActive(true);
    Frames(2);
    for (int k = 0; k < 4; ++k) {
        const auto* row = Blessing(sold[k]);
        EXPECT_EQ(TextAt(Button("UpgradeWindow", k) + "/Des"), FillFormat(row->Des_Chinese, {paneltext::Number(row->Value)}));
        EXPECT_EQ(TextAt(Button("UpgradeWindow", k) + "/Gold"), std::to_string(row->Price));
    }
    auto bought = Record<PlayerUpgradeEvent>();
    const int price = Blessing(sold[2])->Price;
    // With a price of 100 this is 100 + 150 + 200 - 1 = 449. The first purchase leaves 349 and the
    // second leaves 199, one short of the 200 now asked. Multiplying before dividing keeps the
    // half of an odd price: 101 becomes 151.
    const int start = price + price * 3 / 2 + price * 2 - 1;  // one short of the third purchase
    Model()->Gold = start;
    ASSERT_TRUE(Tap(Button("UpgradeWindow", 2)));
    EXPECT_EQ(Model()->Gold.Value(), start - price);
    EXPECT_EQ(TextAt(Button("UpgradeWindow", 2) + "/Gold"), std::to_string(price * 3 / 2));
    ASSERT_TRUE(Tap(Button("UpgradeWindow", 2)));
    EXPECT_EQ(Model()->Gold.Value(), start - price - price * 3 / 2);
    EXPECT_EQ(TextAt(Button("UpgradeWindow", 2) + "/Gold"), std::to_string(price * 2));
    // The tap itself still succeeds. The refusal shows only in the gold, the level, the save and
    // the event count, which all stay as the second purchase left them.
    ASSERT_TRUE(Tap(Button("UpgradeWindow", 2)));  // gold is short now
    EXPECT_EQ(Model()->Gold.Value(), price * 2 - 1);
    EXPECT_EQ(Upgrades()->upgradeLevel[sold[2]], 2);
    // The save holds one entry per purchase and no count, so buying the same blessing twice lists
    // its id twice.
    EXPECT_EQ(RunSave()->playerSave_InGame.upgrade_inGame, (std::vector<int>{sold[2], sold[2]}));
    EXPECT_EQ(bought->size(), 2u);
    EXPECT_TRUE(Shown("UpgradeWindow")) << "the window stays open for more";
    ExpectExitEndsTheStep("UpgradeWindow");
}

TEST_F(UpgradeWindowsTest, TheSecondWindowTakesOnlySlotsThatHoldASkill) {
    // Skill 6 takes slot 0 and skill 17 takes slot 1. Getting 17 again raises its level and takes
    // no new slot, which is why slots 2 and 3 are still empty below.
    Model()->GetSkill(6);
    Model()->GetSkill(17);
    Model()->GetSkill(17);  // level 2
    Model()->Gold = 1000;
    At("UpgradeWindow2")->SetActive(true);
    Frames(2);
    for (int k : {2, 3}) {
        EXPECT_FALSE(At(Button("UpgradeWindow2", k))->GetComponent<engine::ui::Button>()->Interactable()) << k;
        // The result of Tap is left unchecked, since what counts is that the window is still open
        // afterwards.
        Tap(Button("UpgradeWindow2", k));
        EXPECT_TRUE(Shown("UpgradeWindow2")) << "an empty slot gives nothing up";
    }
    EXPECT_TRUE(At(Button("UpgradeWindow2", 1))->GetComponent<engine::ui::Button>()->Interactable());

    // Recording starts only now, so the skill changes made by the GetSkill calls above cannot be
    // mistaken for the one that giving up the skill causes.
    auto cleared = Record<ClearAllSkillCD>();
    auto asked = Record<WillEatSomeSkillEvent>();
    auto order = std::make_shared<std::vector<std::string>>();
    C().RegisterEvent<UpdateSkillEvent>([order](UpdateSkillEvent) { order->push_back("skills"); });
    C().RegisterEvent<UpgradeEndEvent>([order](UpgradeEndEvent) { order->push_back("upgrade end"); });
    C().RegisterEvent<LevelStepEnd>([order](LevelStepEnd) { order->push_back("step end"); });
    ASSERT_TRUE(Tap(Button("UpgradeWindow2", 1)));
    EXPECT_EQ(cleared->size(), 1u);
    EXPECT_FALSE(Shown("UpgradeWindow2"));
    // The window closes at once, but the event that names the slot follows later. The two waits
    // pin it between 0.4 and 0.6 seconds after the tap.
    Seconds(0.4f);
    EXPECT_TRUE(asked->empty());
    Seconds(0.2f);
    ASSERT_EQ(asked->size(), 1u);
    EXPECT_EQ(asked->front().skillPos, 1);
    // Id and level are saved in two parallel lists, where the same index means the same skill.
    // Skill 17 was at level 2, so the saved 4 comes from the minimum.
    EXPECT_EQ(RunSave()->playerSave_InGame.EatedSkill_ID, std::vector<int>{17});
    EXPECT_EQ(RunSave()->playerSave_InGame.EatedSkill_level, std::vector<int>{4}) << "at least level 4";
    EXPECT_EQ(Model()->GetSkillLevel(17), 0);
    EXPECT_EQ(Model()->skillList.size(), 1u);
    EXPECT_EQ(Model()->Gold.Value(), 1000 - 3000) << "paid without a check";
    // The bar is told of the change before the statue's step ends.
    ASSERT_GE(order->size(), 3u);
    EXPECT_EQ(order->front(), "skills");
    // The number of skill updates is not fixed, so only the first entry and the last two are
    // compared. The size check above keeps end() - 2 inside the vector.
    EXPECT_EQ(std::vector<std::string>(order->end() - 2, order->end()),
              (std::vector<std::string>{"upgrade end", "step end"}));
}

TEST_F(UpgradeWindowsTest, TheSecondWindowsExitChangesNothing) {
    Model()->GetSkill(6);
    Model()->Gold = 100;
    At("UpgradeWindow2")->SetActive(true);
    Frames(2);
    ExpectExitEndsTheStep("UpgradeWindow2");
    // One second outlasts the delay of up to 0.6 seconds seen when a skill is given up, so a
    // removal started by the exit would have happened by now.
    Seconds(1);
    EXPECT_EQ(Model()->skillList.size(), 1u);
    EXPECT_EQ(Model()->Gold.Value(), 100);
}

TEST_F(UpgradeWindowsTest, TheThirdWindowDrawsThreeRareBlessingsAndSavesThem) {
    // The flag tells a new visit from a continued one: false draws afresh, true first tries the
    // saved blessings.
    Send(StartUpgrade3{false});
    ASSERT_TRUE(Shown("UpgradeWindow3"));
    const std::vector<int> offer = Third()->upgrades;
    ASSERT_EQ(offer.size(), 3u);
    // A set drops duplicates, so a size of three proves that the three ids differ.
    EXPECT_EQ(std::set<int>(offer.begin(), offer.end()).size(), 3u);
    for (int id : offer) {
        EXPECT_GE(id, 11);
        EXPECT_LE(id, 19);
    }
    EXPECT_EQ(RunSave()->willGet_InGame.upgrades_willGet, offer);
    // The draw must reach the file without any save step by the test.
    EXPECT_NE(SavedFile("WillGetDataInGame").find(std::to_string(offer[1])), std::string::npos);
    for (int k = 0; k < 3; ++k) {
        const auto* row = Blessing(offer[k]);
        // This window joins both descriptions before filling in the value, while the first window
        // shows Des_Chinese alone.
        EXPECT_EQ(TextAt(Button("UpgradeWindow3", k) + "/Des"),
                  FillFormat(row->Des_Chinese + ":" + row->des, {paneltext::Number(row->Value)}));
        EXPECT_EQ(TextAt(Button("UpgradeWindow3", k) + "/Gold"), std::to_string(row->Price));
    }
    EXPECT_FALSE(Shown(Button("UpgradeWindow3", 3)));

    // Gold equal to the price is enough, so this purchase ends at exactly 0.
    Model()->Gold = Blessing(offer[0])->Price;
    ASSERT_TRUE(Tap(Button("UpgradeWindow3", 0)));
    EXPECT_EQ(Model()->Gold.Value(), 0);
    EXPECT_EQ(RunSave()->playerSave_InGame.upgrade_inGame, std::vector<int>{offer[0]});
    ExpectExitEndsTheStep("UpgradeWindow3");
}

TEST_F(UpgradeWindowsTest, AContinuedThirdWindowShowsTheSavedBlessingsWhenTheyFit) {
    struct Case {
        std::vector<int> saved;
        bool kept;
    };
    // The first list fits. The second has too few ids, and the third holds 20, which is past the
    // last allowed id 19. A list that does not fit is replaced whole, and only the range of the
    // new draw can be checked, as it is random.
    for (const Case& c : {Case{{12, 15, 19}, true}, Case{{12, 15}, false}, Case{{12, 15, 20}, false}}) {
        SCOPED_TRACE(::testing::PrintToString(c.saved));
        RunSave()->willGet_InGame.upgrades_willGet = c.saved;
        Send(StartUpgrade3{true});
        if (c.kept) {
            EXPECT_EQ(Third()->upgrades, c.saved);
        }
        ASSERT_EQ(Third()->upgrades.size(), 3u);
        for (int id : Third()->upgrades) EXPECT_TRUE(id >= 11 && id <= 19) << id;
        // A replacement draw is saved as well, so the save matches what the window shows in all
        // three cases.
        EXPECT_EQ(RunSave()->willGet_InGame.upgrades_willGet, Third()->upgrades);
    }
}

TEST_F(UpgradeWindowsTest, TheThirdWindowsRedrawCosts500Gold) {
    // Continuing from a known list gives a fixed offer, so the refused redraw at 499 gold can be
    // compared id by id.
    RunSave()->willGet_InGame.upgrades_willGet = {11, 12, 13};
    Send(StartUpgrade3{true});
    Model()->Gold = 499;
    ASSERT_TRUE(Tap("UpgradeWindow3/Refresh"));
    EXPECT_EQ(Third()->upgrades, (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(Model()->Gold.Value(), 499);

    Model()->Gold = 500;
    ASSERT_TRUE(Tap("UpgradeWindow3/Refresh"));
    EXPECT_EQ(Model()->Gold.Value(), 0);
    // The new ids are not compared with the old ones, because a random draw may bring the same
    // three again.
    EXPECT_EQ(RunSave()->willGet_InGame.upgrades_willGet, Third()->upgrades);
    EXPECT_TRUE(Shown("UpgradeWindow3"));
}

}  // namespace
}  // namespace tarnwick::testing
