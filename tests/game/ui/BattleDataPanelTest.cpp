/*
 * Checks the damage breakdown at two levels: the conversion of damage totals into sorted rows with
 * bar lengths, and the panel that lists those rows in the run scene. The section tests need no
 * scene and call the static Section directly. The panel tests send OpenBattleDataPanel, let frames
 * pass and read the cells, one flat list of headers, rows and a footer. The export test presses
 * the button and looks under the data directory for the file that the panel's result line names.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RunPanelsFixture.h"
#include "game/combat/DamageTotals.h"
#include "game/combat/IDamageSystem.h"
#include "game/combat/Player.h"

namespace tarnwick {
namespace {

using testing::RunPanelsTest;

TEST(BattleDataSectionTest, RowsAreSortedLargestFirstWithBarsAgainstTheLargest) {
    DamageTotals totals;
    totals.Add("普通攻击", 300.9f);
    totals.Add("火球术", 1200);
    totals.Add("中毒", 300.2f);
    totals.Add("燃烧", 0);
    const auto rows = BattleDataPanel::Section(totals);
    ASSERT_EQ(rows.size(), 4u);
    const std::vector<std::string> names{"火球术", "普通攻击", "中毒", "燃烧"};
    // Both 300.9 and 300.2 come out as 300, so these two rows tie once truncated; the expected
    // order matches their raw values as well as the order they were added in.
    const std::vector<int> damage{1200, 300, 300, 0};
    // The largest row gets the full 450 and the rest scale from the truncated damage: 300 / 1200 *
    // 450 = 112.5. Scaled from the raw 300.9 the bar would be about 112.8, so this also pins that
    // truncation comes first.
    const std::vector<float> bars{450, 112.5f, 112.5f, 0};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].skillName, names[i]);
        EXPECT_EQ(rows[i].damage, damage[i]) << "truncated";
        EXPECT_FLOAT_EQ(rows[i].damageLength, bars[i]);
    }
}

TEST(BattleDataSectionTest, ASectionWithNothingDealtHasEmptyBars) {
    DamageTotals totals;
    totals.Add("普通攻击", 0);
    // 0.5 truncates to 0, so the largest value of the section is 0 and scaling by it would divide
    // by zero; the bars must still come out as 0.
    totals.Add("中毒", 0.5f);
    for (const BattleData& r : BattleDataPanel::Section(totals)) EXPECT_EQ(r.damageLength, 0) << r.skillName;
    EXPECT_TRUE(BattleDataPanel::Section(DamageTotals{}).empty());
}

class BattleDataPanelTest : public RunPanelsTest {};

TEST_F(BattleDataPanelTest, OpensInFrontWithBothSectionsAndCloses) {
    auto* panel = Component<BattleDataPanel>("BattleDataPanel");
    // This child sits behind the panel in the sibling order, so the index check below holds only
    // if opening moves the panel to the end.
    game->CreateChild("later sibling");
    Send(OpenBattleDataPanel{});
    Frames(2);
    ASSERT_TRUE(Shown("BattleDataPanel"));
    EXPECT_EQ(At("BattleDataPanel")->SiblingIndex(), static_cast<int>(game->ChildCount()) - 1);
    // No battle fought: the two headers and the footer.
    ASSERT_EQ(panel->cells.size(), 3u);
    EXPECT_EQ(panel->cells[0].data.skillName, "玩家造成伤害");
    EXPECT_EQ(panel->cells[1].data.skillName, "敌人造成伤害");
    EXPECT_EQ(panel->cells[2].kind, BattleDataPanel::RowKind::Footer);
    EXPECT_GE(panel->list->VisibleCells().size(), 3u);
    ASSERT_TRUE(Tap("BattleDataPanel/CloseButton"));
    EXPECT_FALSE(Shown("BattleDataPanel"));
}

TEST_F(BattleDataPanelTest, RowsShowTheDamageSystemsTotalsEachTimeItIsShown) {
    auto* panel = Component<BattleDataPanel>("BattleDataPanel");
    auto* damage = C().GetSystem<IDamageSystem>();
    Player* player = Model()->Player.Get();
    ASSERT_NE(player, nullptr);
    // A hit the player takes lands in the second section, under the attacker's name.
    damage->Damage(player, player, 40, DamageType::trueDamage, "测试伤害");
    Send(OpenBattleDataPanel{});
    Frames(2);
    // The cells become words so that their order can be compared: the row comes after both
    // headers, which puts the hit in the second section and leaves the first one empty.
    std::vector<std::string> kinds;
    for (const auto& c : panel->cells)
        kinds.push_back(c.kind == BattleDataPanel::RowKind::Header ? "header"
                        : c.kind == BattleDataPanel::RowKind::Row  ? "row:" + c.data.skillName
                                                                   : "footer");
    ASSERT_EQ(kinds.size(), 4u);
    EXPECT_EQ(kinds[0], "header");
    EXPECT_EQ(kinds[1], "header");
    EXPECT_EQ(kinds[2].rfind("row:", 0), 0u) << kinds[2];
    EXPECT_EQ(kinds[3], "footer");
    EXPECT_EQ(panel->cells[2].data.damage, 40);
    EXPECT_FLOAT_EQ(panel->cells[2].data.damageLength, BattleDataPanel::kBarLength)
        << "the only row of its section";
}

}  // namespace
}  // namespace tarnwick

namespace tarnwick {
namespace {

TEST_F(BattleDataPanelTest, ExportButtonWritesTheWorkbookAndSaysWhere) {
    Send(OpenBattleDataPanel{});
    Frames(2);
    ASSERT_TRUE(Tap("BattleDataPanel/ExportButton"));
    const std::string said = TextAt("BattleDataPanel/ExportResult");
    ASSERT_EQ(said.rfind("已导出：", 0), 0u) << said;
    // The prefix is cut by its byte length, since its characters take several bytes each in the
    // string; what remains must be the bare file name.
    const std::string name = said.substr(std::string("已导出：").size());
    bool found = false;
    // The search goes through every subfolder and compares file names only, so the test does not
    // depend on the folder the export picks.
    for (const auto& f : std::filesystem::recursive_directory_iterator(DataDir()))
        found = found || f.path().filename() == name;
    EXPECT_TRUE(found) << name;
    // Shown again, the panel forgets the last export's line.
    ASSERT_TRUE(Tap("BattleDataPanel/CloseButton"));
    Send(OpenBattleDataPanel{});
    Frames(1);
    EXPECT_EQ(TextAt("BattleDataPanel/ExportResult"), "");
}

}  // namespace
}  // namespace tarnwick
