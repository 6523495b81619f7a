/*
 * Checks the stat panel of a run against the player model, the run save and the events that make
 * it rewrite itself. The stat tests change model values and read back the text nodes, either after
 * a direct UpdateInfo or through the updates the panel makes itself once Show has activated it.
 * The blessing and omen tests fill the save first and then send the event that makes the panel
 * read it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "RunPanelsFixture.h"
#include "game/combat/Player.h"
#include "game/frame/CombatEvents.h"

namespace tarnwick {
namespace {

using testing::RunPanelsTest;

class PropPanelTest : public RunPanelsTest {
  protected:
    void SetUp() override {
        RunPanelsTest::SetUp();
        panel = Component<PropPanel>("MovePanel/PropPanel");
        ASSERT_NE(panel, nullptr);
        Model()->ApplyRunStartValues();
    }
    // The text node of line i, as the panel found it by path.
    std::string Line(int i) {
        const std::string page = i < 12 ? "PropPanel" : "PropPanel (1)";
        return TextAt("MovePanel/PropPanel/Background/Prop/" + page + "/Des (" + std::to_string(i % 12) +
                      ")/Text (TMP)");
    }
    void Show() {
        At("MovePanel/PropPanel")->SetActive(true);
        Frames(1);
    }
    PropPanel* panel = nullptr;
};

// Critical chance of 105 is cut to 100, and the 5 left over lift critical damage from 200 to 205.
// Haste of 100 gives 100 / (100 + 100) = 50%, and at -100 that divisor is 0. Burning deals 15 per
// interval, so the 0.1 s floor gives 15 / 0.1 = 150, which is 135 above the base of 15.
TEST_F(PropPanelTest, StatLinesForATableOfStats) {
    struct Case {
        const char* what;
        std::function<void(IPlayerModel&)> set;
        int line;
        std::string text;
    } cases[] = {
        {"equal to base", [](IPlayerModel& m) { m.def = 50.f; }, 1, "护甲 50"},
        {"below base", [](IPlayerModel& m) { m.def_inBattle = -10.f; }, 1,
         "护甲 40<color=#FF3366>(-10)</color>"},
        {"bonus with a unit",
         [](IPlayerModel& m) {
             m.critRate = 5.f;
             m.critRate_OneBattle = 3.f;
         },
         2, "暴击率 8<color=#ADFF2F>(+3)</color>%"},
        {"chance past 100 is capped and turns into critical damage",
         [](IPlayerModel& m) {
             m.critRate = 100.f;
             m.critRate_OneBattle = 5.f;
             m.critDamage = 200;
         },
         3, "爆伤 205<color=#ADFF2F>(+5)</color>%"},
        {"capped chance", [](IPlayerModel& m) { m.critRate_OneBattle = 100.f; }, 2,
         "暴击率 100<color=#ADFF2F>(+95)</color>%"},
        {"haste as a share of the cool-down", [](IPlayerModel& m) { m.cDDecrease = 100.f; }, 8,
         "技能冷却 50%"},
        {"haste of -100 would divide by zero", [](IPlayerModel& m) { m.cDDecrease = -100.f; }, 8,
         "技能冷却 0%"},
        {"attack bonus is shown above 100", [](IPlayerModel& m) { m.attackDamage_Rate_OneBattle = 25.f; }, 13,
         "攻击加成 25<color=#ADFF2F>(+25)</color>%"},
        {"poison per second", [](IPlayerModel& m) { m.PosionTime = 0.5f; }, 17,
         "毒性伤害 0.2<color=#ADFF2F>(+0.1)</color>%/s"},
        {"a poison interval of 0 shows 0", [](IPlayerModel& m) { m.PosionTime = 0.f; }, 17,
         "毒性伤害 0<color=#FF3366>(-0.1)</color>%/s"},
        {"burning per second", [](IPlayerModel&) {}, 18, "燃烧伤害 15/s"},
        // The burning interval has a floor of 0.1 s; only the base, read raw, can reach 0 or below.
        {"a burning interval of 0 burns at the floor", [](IPlayerModel& m) { m.burnTime_oneBattle = 1.f; }, 18,
         "燃烧伤害 150<color=#ADFF2F>(+135)</color>/s"},
        {"a base burning interval below 0 shows 0", [](IPlayerModel& m) { m.burnTime = -2.f; }, 18,
         "燃烧伤害 150<color=#ADFF2F>(+150)</color>/s"},
        {"moving speed in battle counts the every-battle bonus in its base",
         [](IPlayerModel& m) {
             // The base becomes 10 + 3 = 13 and the one-battle 2 is the coloured part, which makes
             // 15.
             m.inBattle = true;
             m.maxMoveSpeed_EveryBattle = 3.f;
             m.maxMoveSpeed_OneBattle = 2.f;
         },
         19, "移速 15<color=#ADFF2F>(+2)</color>"},
        {"moving speed out of battle", [](IPlayerModel& m) { m.maxMoveSpeed_OneBattle = 2.f; }, 19,
         "移速 10"},
        {"the spare lines repeat the spell power", [](IPlayerModel& m) { m.ap_OneBattle = 12.5f; }, 23,
         "法伤 12.5<color=#ADFF2F>(+12.5)</color>"},
    };
    for (const Case& c : cases) {
        // Model values outlive a case, so both resets run before the next one; the speed case out
        // of battle, for one, would read wrong with the battle flag still set.
        Model()->ApplyRunStartValues();
        Model()->ApplyBattleEndValues();
        c.set(*Model());
        // The panel is hidden here and does not follow the model by itself, hence the direct call.
        panel->UpdateInfo();
        EXPECT_EQ(Line(c.line), c.text) << c.what;
    }
}

// No frame runs between an assignment and its check, so a shown panel has to rewrite the line
// during the assignment itself.
TEST_F(PropPanelTest, ShownPanelFollowsEveryWatchedStat) {
    Show();
    Model()->atk = 20;
    EXPECT_EQ(Line(0), "攻击力 20");
    Model()->atk_OneBattle = 7.f;
    EXPECT_EQ(Line(0), "攻击力 27<color=#ADFF2F>(+7)</color>");
    Model()->HP_fill = 40.f;
    EXPECT_NE(Line(5).find("(+40)"), std::string::npos) << Line(5);
}

TEST_F(PropPanelTest, HiddenPanelIsRewrittenWhenShownAndComesToTheFront) {
    Model()->atk_OneBattle = 5.f;
    EXPECT_EQ(Line(0), "") << "not written while hidden";
    // A node added after the panel takes the last place, so the sibling index below proves that
    // showing the panel moves it there.
    At("MovePanel")->CreateChild("later sibling");
    Show();
    EXPECT_EQ(Line(0), "攻击力 25<color=#ADFF2F>(+5)</color>");
    EXPECT_EQ(At("MovePanel/PropPanel")->SiblingIndex(), static_cast<int>(At("MovePanel")->ChildCount()) - 1);
}

TEST_F(PropPanelTest, PageButtonCyclesThroughFourPagesAndSlidesTheStrip) {
    Show();
    EXPECT_EQ(TextAt("MovePanel/PropPanel/ChangeButton/Page"), "(1/4)");
    const char* pages[] = {"(2/4)", "(3/4)", "(4/4)", "(1/4)", "(2/4)"};
    int page = 0;
    for (const char* shown : pages) {
        ASSERT_TRUE(Tap("MovePanel/PropPanel/ChangeButton"));
        // Leaves time for the slide to end before the strip's x is compared; page 3, for example,
        // rests at 3 * -964.15 = -2892.45.
        Seconds(0.4f);
        page = (page + 1) % 4;
        EXPECT_EQ(TextAt("MovePanel/PropPanel/ChangeButton/Page"), shown);
        EXPECT_EQ(panel->page, page);
        EXPECT_NEAR(At("MovePanel/PropPanel/Background/Prop")->Rect()->anchoredPosition.x, page * -964.15f,
                    0.01f);
    }
}

TEST_F(PropPanelTest, BlessingsAreSummedPerIdInTheOrderFirstBought) {
    // ID 0 is held twice and its +5 becomes one line of +10. ID 12 heads the list, yet the first
    // line belongs to ID 0, because the named blessing goes below the summed ones, after a blank
    // line.
    RunSave()->playerSave_InGame.upgrade_inGame = {12, 0, 0, 1};
    Send(PlayerUpgradeEvent{});
    EXPECT_EQ(TextAt("MovePanel/PropPanel/Background/Prop/PropPanel (2)/Des"),
              "<color=#FFA042><size=45>祝福</size></color>\n"
              "<color=#FFED97>攻击力+10</color>\n"
              "<color=#FFED97>最大生命值+80</color>\n"
              "\n"
              "<color=#FFED97>凶猛</color>:\n  攻击伤害+10%。\n");
}

TEST_F(PropPanelTest, OmensShowTheirGroupNameExceptForTheCommonGroup) {
    auto& save = RunSave()->playerSave_InGame;
    // The index is the enemy group and the numbers are read within it: 2 means more life here in
    // group 0, but critical damage in group 1 in the test below.
    save.enemyUpgrades[0] = {2};
    save.enemyUpgrades[3] = {1};
    Send(EnemyUpgradeEvent{});
    EXPECT_EQ(TextAt("MovePanel/PropPanel/Background/Prop/PropPanel (3)/Des"),
              "<color=red><size=45>恶兆</size></color>\n"
              "生命+20%\n"
              "亡骨之兆:攻击+100%\n");
}

TEST_F(PropPanelTest, ContinuedRunRewritesBlessingsAndOmens) {
    RunSave()->playerSave_InGame.upgrade_inGame = {0};
    RunSave()->playerSave_InGame.enemyUpgrades[1] = {2};
    Send(GameContinueEvent{});
    EXPECT_NE(TextAt("MovePanel/PropPanel/Background/Prop/PropPanel (2)/Des").find("攻击力+5"),
              std::string::npos);
    EXPECT_NE(TextAt("MovePanel/PropPanel/Background/Prop/PropPanel (3)/Des").find("迅捷之兆:暴伤+50%"),
              std::string::npos);
}

TEST_F(PropPanelTest, ReturningHomeHidesThePanel) {
    Show();
    Send(BackToHomeEvent{});
    EXPECT_FALSE(Shown("MovePanel/PropPanel"));
}

}  // namespace
}  // namespace tarnwick
