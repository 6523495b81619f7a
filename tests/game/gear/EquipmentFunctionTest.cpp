// The reactions of weapons, armours, professions, item passives, blessings and eaten skills on the
// booted game: what each one changes, and that ClearFunction takes it away again.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/combat/CombatMath.h"
#include "game/gear/GearFixture.h"
#include "game/run/IGameContinueSystem.h"
#include "game/run/ILevelSystem.h"

namespace tarnwick::testing {
namespace {

// Puts one enemy and fixed player numbers around the equipment functions, and counts cool-down
// cuts. The rows of the big table are lambdas outside the class, so whatever they use has to be
// public here.
class EquipmentFunctionTest : public GearTest {
  public:
    // The table's rows read and drive the fixture from outside.
    using GearTest::Casts;
    using GearTest::functions;
    using GearTest::Send;
    using SkillRuleTest::Dealt;
    using SkillRuleTest::Seconds;
    using SkillTest::model;
    using SkillTest::player;
    using SkillTest::skills;

  protected:
    // The base set-up comes first because it provides the model and the functions used below. An
    // attack of 50 makes the shield gains computable by hand, and the low health and empty mana
    // leave room for healing and refilling to show up in full.
    void SetUp() override {
        GearTest::SetUp();
        enemy = Fighter();
        ASSERT_NE(enemy, nullptr);
        enemy->ATK = 50;
        model->currentHP = 100.f;
        model->currentMP = 0.f;
        model->ap = 100.f;
        cuts_ = Tarnwick::Interface().RegisterEvent<DecreaseSomeSkillCDEvent>(
            [this](DecreaseSomeSkillCDEvent) { ++cdCuts; });
    }
    // The handler captures this fixture, so it is removed before the base tears the game down and
    // before the fixture itself is gone.
    void TearDown() override {
        cuts_.UnRegister();
        GearTest::TearDown();
    }

  public:
    // A player hit on the fixture's enemy. The damage matters for just a few reactions, so most
    // rows keep the default of 40.
    PlayerAttackHitEvent Hit(float damage = 40) { return PlayerAttackHitEvent{damage, enemy}; }

    OtherCharacter* enemy = nullptr;
    int cdCuts = 0;

  private:
    kit::Unregister cuts_;
};

// One row per reaction: how it is installed, what is done before (prepare) and to set it off
// (trigger), what is read, and the change the trigger makes: exactly `gain`, or, for reactions
// that happen by chance, between `gain` and `most`.
struct Case {
    // The loop below reads the value, installs, works out gain and then triggers, in that order.
    // The prepare step runs twice, once before the installation and once after ClearFunction, so
    // it must bring the state back fully each time.
    const char* name;
    std::function<void(EquipmentFunctionSystem&)> install;
    std::function<void(EquipmentFunctionTest&)> trigger;
    std::function<float(EquipmentFunctionTest&)> read;
    std::function<float(EquipmentFunctionTest&)> gain;
    float most = -1;  // < 0: the gain is exact
    std::function<void(EquipmentFunctionTest&)> prepare = {};
};

using T = EquipmentFunctionTest;
// Installs weapons and armours alike, since both go through EquipmentFunction: the ids from 1001
// are weapons, those from 2001 armours.
auto Weapon(int id) {
    return [id](EquipmentFunctionSystem& f) { f.EquipmentFunction(id); };
}
// Professions share OtherFunction with the items but pass no value of their own.
auto Profession(int id) {
    return [id](EquipmentFunctionSystem& f) { f.OtherFunction(id); };
}
// The second argument is the item's strength. Depending on the item it is a percentage or a plain
// amount: 10 for item 10039 heals 20 out of 200 damage, while 15 for item 10052 adds 15 hit
// points.
auto Item(int id, float v) {
    return [id, v](EquipmentFunctionSystem& f) { f.OtherFunction(id, v); };
}
// Blessings have an entry point of their own, with ids that overlap those of skills, so the two
// must not be mixed up.
auto Blessing(int id, float v) {
    return [id, v](EquipmentFunctionSystem& f) { f.UpgradeFunction(id, v); };
}
// Installs a skill the player has eaten, with its level. EatSkillFunc is the variant that does not
// go through the saving call tested at the end.
auto Eaten(int id, int level) {
    return [id, level](EquipmentFunctionSystem& f) { f.EatSkillFunc(id, level); };
}
// A gain that does not depend on the player's current numbers.
auto Fixed(float v) {
    return [v](T&) { return v; };
}
// Casts are counted from the start of the test and not reset between rows, so the loop works with
// the difference between two reads.
auto CastsOf(int skill) {
    return [skill](T& t) { return t.Casts(skill); };
}
// A macro, because the member's name itself has to be substituted. The cast brings whole-number
// and fractional stats to the one type that read returns. It fits members with a Value(), not
// computed ones such as HP() or ATK().
#define STAT(name) [](T& t) { return static_cast<float>(t.model->name.Value()); }

// Each row is checked in two passes. In the first the reaction is installed and must make the
// expected change; in the second, after ClearFunction, the same trigger must change nothing.
TEST_F(EquipmentFunctionTest, EveryReactionAndItsRemovalByClearFunction) {
    // Rows with an upper bound send many events, because each event has only a chance to act; the
    // bounds leave wide room around the expected count. Rows with a gain of 0 are
    // counter-examples, such as a dodge by somebody other than the player.
    const Case cases[] = {
        {"1001 marks a target once", Weapon(1001), [](T& t) { t.Send(t.Hit(), 2); }, STAT(Shield), Fixed(20)},
        {"1002 hit bonus", Weapon(1002), [](T& t) { t.Send(t.Hit()); }, STAT(ap_OneBattle), Fixed(10), -1,
         [](T& t) { t.functions->equipment_1002 = 0; }},
        {"1003 heals on hit", Weapon(1003), [](T& t) { t.Send(t.Hit()); }, STAT(currentHP),
         [](T& t) { return t.model->HP() * 0.008f; }},
        {"1007 attack per hit", Weapon(1007), [](T& t) { t.Send(t.Hit()); }, STAT(atk_OneBattle),
         [](T& t) { return float(combat::Trunc(float(t.model->ATK()) * 0.04f + 5)); }},
        {"1008 crit per hit", Weapon(1008), [](T& t) { t.Send(t.Hit()); }, STAT(critRate_OneBattle),
         Fixed(5)},
        {"2001 guard on damage", Weapon(2001), [](T& t) { t.Send(PlayerDamagedEvent{30}); },
         STAT(damageDesRate_OneBattle), Fixed(1)},
        {"2002 snake at rest", Weapon(2002), [](T& t) { t.Send(GetRestEvent{}); }, CastsOf(8), Fixed(1)},
        {"2003 random skill when hurt", Weapon(2003), [](T& t) { t.Send(PlayerDamagedEvent{1}, 100); },
         [](T& t) {
             // The skill is picked at random from OneTimeSkill, so the casts of all candidates are
             // added up. A hundred hurts must give between 8 and 36 casts in total.
             float n = 0;
             for (int id : t.skills->OneTimeSkill) n += t.Casts(id);
             return n;
         },
         Fixed(8), 36},
        {"2004 shield at battle start", Weapon(2004), [](T& t) { t.Send(BattleStartEvent{}); }, CastsOf(20),
         Fixed(1)},
        {"2005 crit after a dodge", Weapon(2005), [](T& t) { t.Send(CharacterDodge{t.player}); },
         STAT(critRate_OneAttack), Fixed(100)},
        {"2005 ignores others' dodges", Weapon(2005), [](T& t) { t.Send(CharacterDodge{t.enemy}); },
         STAT(critRate_OneAttack), Fixed(0)},
        {"2006 counter-shot when hurt", Weapon(2006), [](T& t) { t.Send(PlayerDamagedEvent{1}, 100); },
         CastsOf(2004), Fixed(5), 27},
        {"2007 poisons attackers", Weapon(2007),
         [](T& t) {
             // The loop sets the poison count to 0 before the row, so after 50 attacks the count
             // itself must lie between 20 and 40.
             t.Send(PlayerAttackedEvent{1, t.enemy}, 50);
         },
         [](T& t) { return float(t.enemy->posionCount); }, Fixed(20), 40},
        {"2008 shield from lost health", Weapon(2008), [](T& t) { t.Send(PlayerLoseHP{100}); }, STAT(Shield),
         Fixed(5)},
        {"2008 hurts the attacker back", Weapon(2008),
         [](T& t) {
             // For 100 damage taken the attacker gets back 10 plus 0.005 of HP_normal, so 1000 hit
             // points would give 15. The frames that follow let a hit that lands with a delay be
             // counted.
             t.Send(PlayerAttackedEvent{100, t.enemy});
             t.Seconds(0.3f);
         },
         [](T& t) { return t.Dealt("脸皮反伤"); },
         [](T& t) { return 10 + t.model->HP_normal.Value() * 0.005f; }},

        {"profession 1000", Profession(1000),
         [](T& t) {
             t.Send(PlayerWillAttackEvent{t.enemy, false});
         },
         CastsOf(2011), Fixed(1)},
        {"profession 1001", Profession(1001), [](T& t) { t.Send(t.Hit()); }, STAT(cDDecrease_OneBattle),
         Fixed(3), -1, [](T& t) { t.functions->_profress1001 = 0; }},
        {"profession 1002", Profession(1002), [](T& t) { t.Send(t.Hit()); },
         STAT(attackDamage_Rate_OneBattle), Fixed(2)},
        {"profession 1003", Profession(1003), [](T& t) { t.Send(PlayerDamagedEvent{30}); }, STAT(currentHP),
         [](T& t) { return t.model->HP() * 0.015f; }},
        {"profession 2000", Profession(2000), [](T& t) { t.Send(t.Hit()); },
         [](T& t) { return t.Dealt("法师被动"); }, [](T& t) { return t.model->MP() * 0.03f; }},
        {"profession 2001", Profession(2001), [](T& t) { t.Send(BattleStartEvent{}); }, STAT(ap_OneBattle),
         [](T& t) { return t.model->AP() * 0.5f; }},
        {"profession 2003", Profession(2003),
         [](T& t) {
             // The event only reports a use and is not itself a cast, so the casts counted here
             // are the extra ones. They can come late, hence the wait. Out of 60 uses, 8 to 30
             // must be repeated.
             t.Send(PlayerUseSkillEvent{5}, 60);
             t.Seconds(0.6f);
         },
         CastsOf(5), Fixed(8), 30},

        {"item 10016", Item(10016, 10), [](T& t) { t.Send(PlayerDamagedEvent{1}); }, STAT(currentMP),
         [](T& t) { return t.model->MP() * 0.1f; }},
        {"item 10022", Item(10022, 10), [](T& t) { t.Send(EnemyDieEvent{t.enemy}); }, STAT(currentMP),
         [](T& t) { return t.model->MP() * 0.1f; }},
        {"item 10023", Item(10023, 5), [](T& t) { t.Send(EnemyDieEvent{t.enemy}); }, STAT(currentHP),
         [](T& t) { return t.model->HP_normal.Value() * 0.05f; }, -1,
         [](T& t) { t.functions->_func10023 = true; }},
        {"item 10024", Item(10024, 50), [](T& t) { t.Send(BattleEndEvent{}); }, STAT(currentHP),
         [](T& t) { return t.model->HP() * 0.5f - 100; }},
        {"item 10027", Item(10027, 50), [](T& t) { t.Send(t.Hit(), 40); },
         [](T& t) { return float(t.enemy->posionCount); }, Fixed(10), 30},
        {"item 10029", Item(10029, 0), [](T& t) { t.Send(PlayerUseSkillEvent{}, 5); },
         STAT(mPSpendDecrease_OneSkill), Fixed(10000), -1,
         [](T& t) {
             // From a counter of 1, five uses reach the sixth step, which makes the next cast
             // free. The stat is emptied as well, because the first pass leaves its 10000 behind
             // and prepare runs again for the second pass.
             t.functions->_func10029 = 1;
             t.model->mPSpendDecrease_OneSkill = 0.f;
         }},
        {"item 10030", Item(10030, 3), [](T& t) { t.Send(t.Hit(), 2); }, STAT(critRate_OneAttack), Fixed(100),
         -1, [](T& t) { t.functions->_func10030 = 1; }},
        {"item 10031", Item(10031, 7), [](T& t) { t.Send(EnemyDieEvent{t.enemy}); }, STAT(atk_Rate_OneBattle),
         Fixed(7)},
        {"item 10032", Item(10032, 2), [](T& t) { t.Send(PlayerUseSkillEvent{}); }, STAT(critRate_OneAttack),
         Fixed(100), -1,
         [](T& t) {
             // The item counts uses in battle only; the row after this one sends three uses
             // outside a battle and expects no gain. Starting the counter at 1 makes a single use
             // enough.
             t.model->inBattle = true;
             t.functions->_func10032 = 1;
         }},
        {"item 10032 out of battle", Item(10032, 2), [](T& t) { t.Send(PlayerUseSkillEvent{}, 3); },
         STAT(critRate_OneAttack), Fixed(0)},
        {"item 10033", Item(10033, 10), [](T& t) { t.Send(BattleStartEvent{}); }, STAT(atk_OneBattle),
         Fixed(1), 9.99f},
        {"item 10034", Item(10034, 20), [](T& t) { t.model->currentHP = 50.f; }, STAT(steal_OneBattle),
         Fixed(20)},
        {"item 10037", Item(10037, 10),
         [](T& t) {
             // The extra damage is read after 0.2 s of frames. It is a tenth of the enemy's
             // maximum health and does not depend on the damage of the hit.
             t.Send(t.Hit());
             t.Seconds(0.2f);
         },
         [](T& t) { return t.Dealt("大肉"); }, [](T& t) { return t.enemy->maxHP * 0.1f; }},
        {"item 10038", Item(10038, 10), [](T& t) { t.Send(BattleStartEvent{}); }, STAT(HP_fill),
         [](T& t) { return t.model->HP() * 0.1f; }},
        {"item 10039", Item(10039, 10), [](T& t) { t.Send(PlayerDamagedEvent{200}); }, STAT(currentHP),
         Fixed(20)},
        {"item 10040", Item(10040, 0), [](T& t) { t.Send(PlayerUseSkillEvent{}); }, STAT(ap_OneBattle),
         Fixed(40), -1, [](T& t) { t.model->inBattle = true; }},
        {"item 10045", Item(10045, 0), [](T& t) { t.Send(PlayerUseSkillEvent{}); },
         STAT(damageDesCount_OneBattle), Fixed(10), -1, [](T& t) { t.model->inBattle = true; }},
        {"item 10047", Item(10047, 0), [](T& t) { t.Send(EnemyDieEvent{t.enemy}); }, CastsOf(2007), Fixed(1)},
        {"item 10048", Item(10048, 0), [](T& t) { t.Send(BattleStartEvent{}); }, STAT(Shield),
         [](T& t) { return t.model->AP() * 2 + float(t.model->ATK()) * 6; }},
        {"item 10049", Item(10049, 10), [](T& t) { t.Send(PlayerCritEvent{100, t.enemy}); }, STAT(Shield),
         Fixed(10)},
        {"item 10051", Item(10051, 0), [](T& t) { t.Send(BattleStartEvent{}); }, STAT(Shield),
         [](T& t) { return t.model->HP() * 0.4f; }},
        {"item 10052", Item(10052, 15), [](T& t) { t.Send(EnemyDieEvent{t.enemy}); }, STAT(HP_normal),
         Fixed(15)},
        {"item 10053", Item(10053, 10), [](T& t) { t.Send(PlayerUseSkillEvent{}); }, STAT(atk_OneBattle),
         [](T& t) { return float(t.model->atk.Value()) * 0.1f; }, -1,
         [](T& t) { t.functions->_func10053 = 0; }},
        {"item 10054", Item(10054, 10), [](T& t) { t.Send(PlayerUseSkillEvent{}); }, STAT(currentHP),
         [](T& t) { return t.model->HP() * 0.1f; }},
        {"item 10055", Item(10055, 10), [](T& t) { t.Send(PlayerUseSkillEvent{}, 4); }, STAT(ap_OneBattle),
         Fixed(10), -1, [](T& t) { t.functions->_func10055 = 0; }},
        {"item 10056", Item(10056, 10), [](T& t) { t.Send(BattleStartEvent{}); }, STAT(ap_OneBattle),
         [](T& t) { return t.model->MP() * 0.1f; }},
        {"item 10057", Item(10057, 10), [](T& t) { t.Send(t.Hit()); }, STAT(Shield),
         [](T& t) { return float(t.model->ATK()) * 0.1f; }},
        {"item 10059", Item(10059, 0), [](T& t) { t.Send(PlayerShieldBroken{}); }, CastsOf(12), Fixed(1), -1,
         [](T& t) { t.functions->_func10059 = false; }},
        {"item 10062", Item(10062, 0), [](T& t) { t.Send(BattleEndEvent{}); }, CastsOf(16), Fixed(1)},
        {"item 10066 ignites", Item(10066, 100), [](T& t) { t.Send(t.Hit()); }, CastsOf(2013), Fixed(1)},
        {"item 10066 on the burning", Item(10066, 0), [](T& t) { t.Send(t.Hit(100)); },
         [](T& t) { return t.Dealt("易燃剂"); },
         [](T& t) { return 30 * t.model->BurnDamageRate.Value() / 100; }, -1,
         [](T& t) { t.enemy->isBurnt = true; }},
        {"item 10068", Item(10068, 30),
         [](T& t) {
             // A hundred burns must set off between 1 and 14 cuts. They are counted by the handler
             // registered in SetUp, which is why the row reads a counter and no stat.
             t.Send(SomebodyBeBurnt{1, t.enemy}, 100);
         },
         [](T& t) { return float(t.cdCuts); }, Fixed(1), 14},
        {"item 10069", Item(10069, 10), [](T& t) { t.Send(SomebodyBeBurnt{100, t.enemy}); }, STAT(Shield),
         Fixed(10)},
        {"item 10070", Item(10070, 0), [](T& t) { t.Send(SomebodyBeBurnt{1, t.enemy}, 100); }, CastsOf(2016),
         Fixed(1), 14},
        {"item 10071", Item(10071, 10), [](T& t) { t.Send(PlayerUseMPEvent{50}); }, STAT(Shield), Fixed(5)},
        {"item 10072", Item(10072, 10), [](T& t) { t.Send(PlayerUseMPEvent{50}); }, STAT(ap_OneBattle),
         Fixed(5)},
        {"item 10074", Item(10074, 10), [](T& t) { t.Send(LoseShieldOnBattleEnd{200}); }, STAT(currentHP),
         Fixed(20)},

        {"blessing 13", Blessing(13, 10), [](T& t) { t.Send(BattleStartEvent{}); }, STAT(HP_fill),
         [](T& t) { return t.model->HP() * 0.1f; }},
        {"blessing 17", Blessing(17, 2), [](T& t) { t.Send(PlayerDamagedEvent{1}); },
         STAT(atk_Rate_OneBattle), Fixed(2)},
        {"blessing 19", Blessing(19, 20), [](T& t) { t.Send(BattleStartEvent{}); }, STAT(ap_OneBattle),
         [](T& t) { return t.model->AP() * 0.2f; }},

        {"eaten skill casts at battle start", Eaten(5, 2), [](T& t) { t.Send(BattleStartEvent{}); },
         CastsOf(5), Fixed(1)},
        {"eaten skill 35 on the first hurt", Eaten(35, 1), [](T& t) { t.Send(PlayerDamagedEvent{1}, 3); },
         CastsOf(35), Fixed(1), -1, [](T& t) { t.functions->_hurted = false; }},
    };
    for (const Case& c : cases) {
        // Adds the row's name to each failure below, since all rows share the same expectation
        // lines.
        SCOPED_TRACE(c.name);
        functions->ClearFunction();
        // Brings back the state that rows change. The stats that last for a battle are not reset;
        // they may carry over from row to row, because only differences are compared.
        model->inBattle = false;
        model->currentHP = 100.f;
        model->currentMP = 0.f;
        model->critRate_OneAttack = 0.f;
        enemy->posionCount = 0;
        enemy->isBurnt = false;
        // Runs after the resets, so a row can override them, for example with inBattle set to true
        // or an enemy that is already burning.
        if (c.prepare) c.prepare(*this);

        // Read before the installation, so anything the installation itself does to this value
        // counts as part of the gain.
        float before = c.read(*this);
        c.install(*functions);
        // Without this check a row that expects no gain would also pass if its id installed
        // nothing at all.
        ASSERT_GT(functions->ReactionCount(), 0u);
        // Worked out before the trigger, since several triggers raise the very stat the formula
        // reads. Profession 2001, for example, adds half of the AP() that holds before the raise.
        const float gain = c.gain(*this);
        c.trigger(*this);
        const float got = c.read(*this) - before;
        // The tolerance grows with the gain: 0.01 for small values and about 1.01 for the gain of
        // 10000 of item 10029.
        if (c.most < 0) {
            EXPECT_NEAR(got, gain, 0.01f + std::abs(gain) * 1e-4f);
        } else {
            EXPECT_GE(got, gain);
            EXPECT_LE(got, c.most);
        }

        // The second pass restores the same starting point and repeats the preparation, so a
        // counter stands just before its threshold again. A reaction that survived would fire at
        // once, and healing would not be hidden by full health.
        functions->ClearFunction();
        EXPECT_EQ(functions->ReactionCount(), 0u);
        model->currentHP = 100.f;
        model->currentMP = 0.f;
        model->critRate_OneAttack = 0.f;
        if (c.prepare) c.prepare(*this);
        before = c.read(*this);
        c.trigger(*this);
        EXPECT_NEAR(c.read(*this), before, 0.01f) << "after ClearFunction";
    }
}

TEST_F(EquipmentFunctionTest, Weapon1002GrowsForFortyHitsAndCastsOnceAtTheFortieth) {
    functions->EquipmentFunction(1002);
    // The battle start sets the weapon's counter to its beginning, and the base values are read
    // after it, so the numbers below are pure growth.
    Send(BattleStartEvent{});
    const float ap = model->ap_OneBattle.Value(), atk = model->atk_OneBattle.Value();
    Send(Hit(), 39);
    // Each hit adds 10 ap and 5 atk, so 39 hits make 390 and 195. The fortieth brings ap to 400
    // and casts skill 24.
    EXPECT_FLOAT_EQ(model->ap_OneBattle.Value() - ap, 390);
    EXPECT_FLOAT_EQ(model->atk_OneBattle.Value() - atk, 195);
    EXPECT_EQ(Casts(24), 0);
    Send(Hit());
    EXPECT_FLOAT_EQ(model->ap_OneBattle.Value() - ap, 400);
    EXPECT_EQ(Casts(24), 1);
    // Past the fortieth hit the weapon neither grows nor casts again in this battle.
    Send(Hit(), 10);
    EXPECT_FLOAT_EQ(model->ap_OneBattle.Value() - ap, 400);
    EXPECT_EQ(Casts(24), 1);
    Send(BattleStartEvent{});
    // Read again after the new battle has started, because the bonuses of the previous battle do
    // not belong to this count.
    const float next = model->ap_OneBattle.Value();
    Send(Hit());
    EXPECT_FLOAT_EQ(model->ap_OneBattle.Value() - next, 10) << "a new battle starts the count again";
}

TEST_F(EquipmentFunctionTest, Weapon1001MarksEachEnemyOnce) {
    OtherCharacter* second = Fighter();
    ASSERT_NE(second, nullptr);
    // A different attack value shows that the shield follows the marked enemy: 0.4 of its attack,
    // so 20 for the first enemy and 40 for this one.
    second->ATK = 100;
    functions->EquipmentFunction(1001);
    const float shield = model->Shield.Value();
    Send(Hit());
    Send(Hit());
    // Two hits, one mark: the second hit on the same enemy adds no shield.
    EXPECT_FLOAT_EQ(model->Shield.Value() - shield, 20);
    EXPECT_FLOAT_EQ(enemy->charactorProp._weapon01Weak, 60);
    Send(PlayerAttackHitEvent{1, second});
    EXPECT_FLOAT_EQ(model->Shield.Value() - shield, 60);
    // A dead enemy is forgotten: its pooled fighter, reused, is a new enemy.
    Send(EnemyDieEvent{enemy});
    // The first enemy is marked anew and adds its 20 to the 60 already gained, which makes 80.
    Send(Hit());
    EXPECT_FLOAT_EQ(model->Shield.Value() - shield, 80);
}

TEST_F(EquipmentFunctionTest, Armor2004RearmsTheRevivalAtLevelsOneElevenTwentyOne) {
    auto* level = Tarnwick::Interface().GetSystem<ILevelSystem>();
    auto& run = Tarnwick::Interface().GetSystem<IGameContinueSystem>()->playerSave_InGame;
    // Installed at level 5, which does not arm the revival, so the results below come from the
    // level changes.
    level->Level = 5;
    functions->EquipmentFunction(2004);
    // The list includes 31 and a fall back to 1, so the rule is a last digit of 1 and not a fixed
    // set of three levels. Neighbouring entries differ, so each assignment is a real change of
    // level.
    for (int l : {2, 10, 11, 12, 20, 21, 22, 31, 1}) {
        SCOPED_TRACE(l);
        // Set before the level changes, because the reaction runs on that change and turns the
        // flag to false when it arms the revival.
        run.canDie = true;
        level->Level = l;
        EXPECT_EQ(run.canDie, l % 10 != 1);
    }
}

TEST_F(EquipmentFunctionTest, CountersOfSkillUses) {
    // The number of uses in each row goes beyond the last expected grant, so a counter that fails
    // to stop or to start over is noticed as well.
    struct Case {
        const char* name;
        int id;
        float v;
        int uses;
        std::function<float(IPlayerModel&)> read;
        std::vector<int> grantedAt;  // the uses after which the value rose
    } cases[] = {
        {"10029: the fifth use after installing, then every sixth",
         10029,
         0,
         18,
         [](IPlayerModel& m) { return m.mPSpendDecrease_OneSkill.Value(); },
         {5, 11, 17}},
        {"10055: every fourth use up to the twentieth",
         10055,
         10,
         28,
         [](IPlayerModel& m) { return m.ap_OneBattle.Value(); },
         {4, 8, 12, 16, 20}},
        {"10053: ten uses a battle",
         10053,
         10,
         14,
         [](IPlayerModel& m) { return m.atk_OneBattle.Value(); },
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        functions->ClearFunction();
        // The counters are set by hand to known values. Item 10029 begins at 1 and acts when it
        // reaches six, which explains the fifth use; after that it takes six uses each time,
        // giving 11 and 17.
        functions->_func10029 = 1;
        functions->_func10053 = 0;
        functions->_func10055 = 0;
        functions->OtherFunction(c.id, c.v);
        std::vector<int> rose;
        for (int use = 1; use <= c.uses; ++use) {
            const float before = c.read(*model);
            // The skill system clears the free cast on every use; read it right after this one.
            Send(PlayerUseSkillEvent{});
            if (c.read(*model) > before) rose.push_back(use);
            // Emptied by hand, so that the next use is compared with 0 and not with the free cast
            // just granted.
            if (c.id == 10029) model->mPSpendDecrease_OneSkill = 0.f;
        }
        EXPECT_EQ(rose, c.grantedAt);
    }
}

// Three broken shields in a row give a single cast. At 3.5 s the wait still holds; at 4.1 s,
// counted from the first cast, the next one goes through. The refused event at 3.5 s must not
// start the wait again.
TEST_F(EquipmentFunctionTest, Function10059FiresAtMostOnceInFourSeconds) {
    functions->OtherFunction(10059, 0);
    Send(PlayerShieldBroken{}, 3);
    EXPECT_EQ(Casts(12), 1);
    Seconds(3.5f);
    Send(PlayerShieldBroken{});
    EXPECT_EQ(Casts(12), 1);
    Seconds(0.6f);
    Send(PlayerShieldBroken{});
    EXPECT_EQ(Casts(12), 2);
}

TEST_F(EquipmentFunctionTest, SetUpsAndWhatClearFunctionTakesBack) {
    // Shows which effects of an installation ClearFunction reverts and which it leaves alone.
    // Switches such as isRange, restAddATK and canSummonSnake go back to 0, whereas rest points,
    // dodge, attack speed and the ranged skill keep their installed values.
    struct Case {
        int id;
        std::function<float(T&)> read;
        float installed;
        float cleared;  // after ClearFunction
    } cases[] = {
        {1004, [](T& t) { return float(t.player->isRange); }, 1, 0},
        {1004, [](T& t) { return float(t.player->rangeSkill); }, 6, 6},
        {1005, [](T& t) { return float(t.player->rangeSkill); }, 2001, 2001},
        {1005, [](T& t) { return t.player->playerAttackSpeed; }, 0.4f, 0.4f},
        {1006, [](T& t) { return float(t.functions->restAddATK.Value()); }, 1, 0},
        {1006, [](T& t) { return float(t.model->RestPoint.Value()); }, 3, 3},
        {1008, [](T& t) { return t.player->playerAttackSpeed; }, 0.4f, 0.4f},
        {2002, [](T& t) { return float(t.functions->canSummonSnake.Value()); }, 1, 0},
        {2005, [](T& t) { return t.model->dodge.Value(); }, 10, 10},
        {2007, [](T& t) { return t.model->PosionSteal.Value(); }, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        functions->ClearFunction();
        // Known starting values turn the table's numbers into plain sums: 2 rest points plus 1
        // make 3, and 0 dodge plus 10 makes 10. An attack speed of 0 shows that the 0.4 comes from
        // the installation.
        model->RestPoint = 2;
        model->dodge = 0.f;
        model->PosionSteal = 0.f;
        player->playerAttackSpeed = 0;
        functions->EquipmentFunction(c.id);
        EXPECT_FLOAT_EQ(c.read(*this), c.installed);
        // For the effects that stay, installing the same piece again without putting the stats
        // back would add to them a second time, which is why the loop resets them for each row.
        functions->ClearFunction();
        EXPECT_FLOAT_EQ(c.read(*this), c.cleared);
    }
    // Ranged again only when the staff is installed again.
    functions->EquipmentFunction(1004);
    EXPECT_TRUE(player->isRange);
    functions->ClearFunction();
    EXPECT_FALSE(player->isRange);
}

TEST_F(EquipmentFunctionTest, PotionsActOnceAndOthersDoNothing) {
    functions->PotionFunction(LifePotion);
    functions->PotionFunction(ManaPotion);
    functions->PotionFunction(1003);
    // One cast for each of the two potions. The size check shows that id 1003 cast no third skill,
    // and the reaction count shows that a potion leaves nothing installed.
    EXPECT_EQ(Casts(5), 1);
    EXPECT_EQ(Casts(27), 1);
    EXPECT_EQ(castsOf.size(), 2u);
    EXPECT_EQ(functions->ReactionCount(), 0u);
}

// A reset run removes the reactions even before the next run's start clears them.
TEST_F(EquipmentFunctionTest, AResetRunLeavesNoReactionBehind) {
    auto* level = Tarnwick::Interface().GetSystem<ILevelSystem>();
    auto& run = Tarnwick::Interface().GetSystem<IGameContinueSystem>()->playerSave_InGame;
    functions->EquipmentFunction(2004);
    functions->OtherFunction(10052, 15);
    // The reset alone has to empty the list. The level can change before the next run starts, and
    // the armour's reaction would then act on a run that does not own it.
    Send(GameResetEvent{});
    EXPECT_EQ(functions->ReactionCount(), 0u);
    run.canDie = true;
    // Level 11 is one of those at which armour 2004 arms the revival, so the flag staying true
    // proves that the reaction is gone.
    level->Level = 11;
    EXPECT_TRUE(run.canDie) << "a revival armed in a run without the armour";
}

// Bonuses undone later belong to the battle that granted them: when it ends first, its reset has
// already taken them away, and the undo must not take them again from the next battle.
TEST_F(EquipmentFunctionTest, DelayedUndosActOnlyInTheirBattle) {
    // The amount a reaction grants for a limited time, and the seconds after which it takes it
    // back: 1, 5 and 10.
    struct Case {
        const char* name;
        std::function<void(EquipmentFunctionSystem&)> install;
        std::function<void(T&)> grant;
        std::function<float(IPlayerModel&)> read;
        float granted;
        float wait;
    } cases[] = {
        {"armour 2001", Weapon(2001), [](T& t) { t.Send(PlayerDamagedEvent{1}); },
         [](IPlayerModel& m) { return float(m.damageDesRate_OneBattle.Value()); }, 1, 1},
        {"item 10045", Item(10045, 0), [](T& t) { t.Send(PlayerUseSkillEvent{}); },
         [](IPlayerModel& m) { return float(m.damageDesCount_OneBattle.Value()); }, 10, 5},
        {"item 10031", Item(10031, 7), [](T& t) { t.Send(EnemyDieEvent{t.enemy}); },
         [](IPlayerModel& m) { return m.atk_Rate_OneBattle.Value(); }, 7, 10},
    };
    // Nobody fights meanwhile: the enemy steps out, and the battle is only the player's flag, so
    // nothing ends it but the test.
    enemy->GetNode().SetActive(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        functions->ClearFunction();
        c.install(*functions);
        // The flag is set by hand, without a battle start event, so nothing else adds to the stats
        // being compared.
        model->inBattle = true;
        const float base = c.read(*model);
        c.grant(*this);
        EXPECT_FLOAT_EQ(c.read(*model) - base, c.granted);
        // The extra 0.1 s covers the frames a delayed task needs to be first seen and then tested.
        Seconds(c.wait + 0.1f);
        EXPECT_FLOAT_EQ(c.read(*model), base);

        // Granted, then the battle ends and the next one is on before the undo is due.
        c.grant(*this);
        Send(BattleEndEvent{});
        model->inBattle = true;
        // Read after the battle's end has cleared the bonus. An undo that ignored the change of
        // battle would take the amount off here once more, so item 10045 would move from 0 to -10,
        // which the last check of the loop also catches.
        const float next = c.read(*model);
        Seconds(c.wait + 0.1f);
        EXPECT_FLOAT_EQ(c.read(*model), next);
        EXPECT_GE(c.read(*model), 0);
    }
}

TEST_F(EquipmentFunctionTest, AnEatenSkillIsRecordedForTheContinuedRunAndClearsTheCoolDowns) {
    auto& run = Tarnwick::Interface().GetSystem<IGameContinueSystem>()->playerSave_InGame;
    // The save lists are emptied first, so the comparisons below see this one skill. Id and level
    // sit at the same index of the two lists.
    run.EatedSkill_ID.clear();
    run.EatedSkill_level.clear();
    // Has to exist before the skill is eaten, because it collects the events from then on.
    Heard<ClearAllSkillCD> cleared;
    functions->EatSkillAndSaveFunc(14, 3);
    EXPECT_EQ(run.EatedSkill_ID, (std::vector<int>{14}));
    EXPECT_EQ(run.EatedSkill_level, (std::vector<int>{3}));
    // The cool-downs are not cleared within the call but at some point during the next 0.6 s, so
    // code that follows the call directly still finds the old ones.
    EXPECT_EQ(cleared.size(), 0u);
    Seconds(0.6f);
    EXPECT_EQ(cleared.size(), 1u);
    // Besides being saved, the skill must be active in the current run: the next battle start
    // casts it once.
    Send(BattleStartEvent{});
    EXPECT_EQ(Casts(14), 1);
}

}  // namespace
}  // namespace tarnwick::testing
