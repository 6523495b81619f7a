#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/frame/RunEvents.h"
#include "game/run/IEnemyPropSystem.h"
#include "game/run/RunTestFixture.h"

namespace tarnwick {
namespace {

using testing::RunTest;

// The fixture's omen groups: 0 (3 changes), 1 (2), 2 (2, never offered), 3 (4), 5 (10), 7 (1).
class EnemyUpgradeTest : public RunTest {
  protected:
    void SetUp() override {
        RunTest::SetUp();
        BootRun();
        Process()->StartOneGame(false);
    }
    // Draws many offers and checks the rules every offer must keep: nothing already taken, nothing
    // twice, and each pick one of the three lowest indices its group has left once the earlier picks
    // of the same offer are set aside.
    std::set<std::pair<int, int>> OfferedOverDraws(int draws) {
        std::set<std::pair<int, int>> seen;
        for (int i = 0; i < draws; ++i) {
            auto offer = Omens()->GetSomeUpgradeChoose();
            EXPECT_LE(offer.size(), 3u);
            std::map<int, std::vector<int>> left;
            for (auto [g, n] : offer) {
                seen.insert({g, n});
                if (!left.count(g)) {
                    for (int k : Omens()->allUpgrades.at(g))
                        if (!std::count(Omens()->MyEnemyUpgrades(g).begin(),
                                        Omens()->MyEnemyUpgrades(g).end(), k))
                            left[g].push_back(k);
                }
                auto& l = left[g];
                auto at = std::find(l.begin(), l.end(), n);
                EXPECT_NE(at, l.end()) << g << "/" << n << " taken already or offered twice";
                if (at == l.end()) continue;
                EXPECT_LT(at - l.begin(), 3) << g << "/" << n << " is not among the three lowest left";
                l.erase(at);
            }
        }
        return seen;
    }
    static std::set<int> Indices(const std::set<std::pair<int, int>>& seen, int group) {
        std::set<int> out;
        for (auto [g, n] : seen)
            if (g == group) out.insert(n);
        return out;
    }
    void TakeAll(int group) {
        for (int i : Omens()->allUpgrades.at(group)) Omens()->GetAnUpgrade(group, i);
    }
    CharactorProp Enemy(int kind, int level = 3) { return Omens()->GetPropAfterUpgrade(kind, level); }
};

TEST_F(EnemyUpgradeTest, OffersComeFromTheOfferedGroupsAndTheirThreeLowestUntakenIndices) {
    auto seen = OfferedOverDraws(200);
    std::set<int> groups;
    for (auto [g, n] : seen) groups.insert(g);
    EXPECT_EQ(groups, (std::set<int>{0, 1, 3, 5, 7}));
    // The first pick of a group is one of its three lowest; three picks from one group reach at
    // most its fifth-lowest index.
    auto five = Indices(seen, 5);
    EXPECT_TRUE(five.count(1) && five.count(2) && five.count(3));
    EXPECT_LE(*five.rbegin(), 5);

    Omens()->GetAnUpgrade(5, 1);
    Omens()->GetAnUpgrade(5, 3);
    five = Indices(OfferedOverDraws(300), 5);
    const std::set<int> allowed{2, 4, 5, 6, 7};
    EXPECT_TRUE(std::includes(allowed.begin(), allowed.end(), five.begin(), five.end()));
    EXPECT_TRUE(five.count(2) && five.count(4) && five.count(5));
}

TEST_F(EnemyUpgradeTest, ExhaustedGroupsDropOutUntilTheOfferIsEmpty) {
    for (int g : {0, 1, 3, 5}) TakeAll(g);
    // Group 7 has one change left: an offer of one.
    auto offer = Omens()->GetSomeUpgradeChoose();
    EXPECT_EQ(offer, (std::vector<EnemyUpgradeChoice>{{7, 1}}));
    TakeAll(7);
    EXPECT_TRUE(Omens()->GetSomeUpgradeChoose().empty());
}

TEST_F(EnemyUpgradeTest, AGroupWithTwoIndicesLeftOffersOnlyThoseTwo) {
    for (int g : {0, 3, 5, 7}) TakeAll(g);
    auto offer = Omens()->GetSomeUpgradeChoose();
    std::sort(offer.begin(), offer.end(), [](auto a, auto b) { return a.index < b.index; });
    EXPECT_EQ(offer, (std::vector<EnemyUpgradeChoice>{{1, 1}, {1, 2}}));
}

TEST_F(EnemyUpgradeTest, WithoutOmensAnEnemyHasItsPlainStrength) {
    auto* strength = C().GetSystem<IEnemyPropSystem>();
    const CharactorProp p = Enemy(2, 3);
    EXPECT_EQ(p.charactorID, 2);
    EXPECT_EQ(p.Level, 3);
    EXPECT_FLOAT_EQ(p.atk, static_cast<float>(strength->GetATK(3, 2)));
    EXPECT_FLOAT_EQ(p.MaxHP, static_cast<float>(strength->GetHP(3, 2)));
    EXPECT_FLOAT_EQ(p.def, static_cast<float>(strength->GetDEF(3, 2)));
    EXPECT_FLOAT_EQ(p._critDamage, 150);
    EXPECT_EQ(p._skillLevel, 1);
    EXPECT_FLOAT_EQ(p._hit, 100);
    EXPECT_FLOAT_EQ(p._attackSpeedRate, 100);
    EXPECT_FLOAT_EQ(p._weightRate, 100);
    EXPECT_FLOAT_EQ(p._shieldDamageRate, 100);
    EXPECT_FLOAT_EQ(p._critRate, 0);
    EXPECT_FLOAT_EQ(p.Weight, 0.6f);  // the bat's row
    EXPECT_FLOAT_EQ(p.attackType, 0);
}

TEST_F(EnemyUpgradeTest, GroupZeroConcernsEveryEnemyAndOnlyOnce) {
    // Index 2 of group 0 is method 1 (health %) with value 20.
    Omens()->GetAnUpgrade(0, 2);
    EXPECT_FLOAT_EQ(Enemy(2).MaxHP, 1.2f * 300);  // a group-3 enemy
    EXPECT_FLOAT_EQ(Enemy(0).MaxHP, 1.2f * 300);  // an enemy whose own group is 0
    // Index 3: flat defence 5, then scaled by the defence percentage (100).
    Omens()->GetAnUpgrade(0, 3);
    EXPECT_FLOAT_EQ(Enemy(0).def, 3 + 5);
}

TEST_F(EnemyUpgradeTest, AnEnemysOwnGroupAddsOnTopInTheOrderTaken) {
    Omens()->GetAnUpgrade(3, 1);         // attack +100 %
    Omens()->GetAnUpgrade(3, 2);         // hit -10
    Omens()->GetAnUpgrade(3, 3);         // skill level +1
    Omens()->GetAnUpgrade(3, 4);         // shield damage +20 %
    Omens()->GetAnUpgrade(0, 1);         // attack +10 % for all
    const CharactorProp bat = Enemy(2);  // group 3
    EXPECT_FLOAT_EQ(bat.atk, 2.1f * 30);
    EXPECT_FLOAT_EQ(bat._hit, 90);
    EXPECT_EQ(bat._skillLevel, 2);
    EXPECT_FLOAT_EQ(bat._shieldDamageRate, 120);
    const CharactorProp slime = Enemy(0);  // group 0 only
    EXPECT_FLOAT_EQ(slime.atk, 1.1f * 30);
    EXPECT_FLOAT_EQ(slime._hit, 100);
    // Group 2 is never offered but still belongs to its enemies (kind 18): defence +50 %, and
    // method 15 changes nothing.
    Omens()->GetAnUpgrade(2, 1);
    Omens()->GetAnUpgrade(2, 2);
    EXPECT_FLOAT_EQ(Enemy(18).def, 1.5f * 3);
    EXPECT_FLOAT_EQ(Enemy(18).MaxHP, 300);
    EXPECT_FLOAT_EQ(Enemy(8).def, 3);  // kind 8 is of group 1
}

TEST_F(EnemyUpgradeTest, MissingGroupsAndChangesAreSkipped) {
    engine::log::Capture capture;
    Omens()->GetAnUpgrade(4, 1);  // no such group
    Omens()->GetAnUpgrade(7, 2);  // group 7 has one change
    Omens()->GetAnUpgrade(0, 0);
    EXPECT_TRUE(Omens()->MyEnemyUpgrades(4).empty());
    EXPECT_TRUE(Omens()->MyEnemyUpgrades(7).empty());
    EXPECT_TRUE(Omens()->MyEnemyUpgrades(0).empty());
    EXPECT_EQ(capture.ErrorCount(), 3u);
    // The snake's own group (9) has no row: group 0 alone applies.
    Omens()->GetAnUpgrade(0, 2);
    EXPECT_FLOAT_EQ(Omens()->GetPropAfterUpgrade(17, 3).MaxHP, 1.2f * 300);
}

TEST_F(EnemyUpgradeTest, TakingAndSavingAnOmenPutsItIntoTheRunSave) {
    auto events = Record<EnemyUpgradeEvent>();
    Omens()->GetAnUpgradeAndSave(3, 2);
    Omens()->GetAnUpgradeAndSave(3, 1);
    EXPECT_EQ(Omens()->MyEnemyUpgrades(3), (std::vector<int>{2, 1}));
    EXPECT_EQ(RunSave()->playerSave_InGame.enemyUpgrades[3], (std::vector<int>{2, 1}));
    EXPECT_EQ(events->size(), 2u);

    // A new run starts without them.
    Process()->StartOneGame(false);
    EXPECT_TRUE(Omens()->MyEnemyUpgrades(3).empty());
    EXPECT_TRUE(RunSave()->playerSave_InGame.enemyUpgrades[3].empty());
}

class EnemyUpgradeLoadTest : public RunTest {};

TEST_F(EnemyUpgradeLoadTest, MoreThanTenChangesAreClampedAtLoad) {
    engine::log::Capture capture;
    BootRun({{"EnemyUpgradeData", R"([{"ID": 0, "Name_Chinese": "过量", "UP_Count": 12, "des": "",
        "Up_1": "", "value_1": 1, "method_1": 0, "Up_2": "", "value_2": 1, "method_2": 0, "Up_3": "", "value_3": 1, "method_3": 0,
        "Up_4": "", "value_4": 1, "method_4": 0, "Up_5": "", "value_5": 1, "method_5": 0, "Up_6": "", "value_6": 1, "method_6": 0,
        "Up_7": "", "value_7": 1, "method_7": 0, "Up_8": "", "value_8": 1, "method_8": 0, "Up_9": "", "value_9": 1, "method_9": 0,
        "Up_10": "", "value_10": 1, "method_10": 0}])"}});
    EXPECT_EQ(Omens()->allUpgrades.at(0), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_TRUE(capture.Contains("UP_Count 12"));
    EXPECT_EQ(Omens()->enemyTypeList, (std::vector<int>{0}));
}

}  // namespace
}  // namespace tarnwick
