// The rules of the effect-only skills (1000 and up) on the booted game: what each cast does, what its
// contacts deal and to whose credit, and when its effect goes back to the pool.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/FloatingText.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/OtherCharacter.h"
#include "game/data/HardLevelData.h"
#include "game/frame/CombatEvents.h"
#include "game/frame/RunEvents.h"
#include "game/run/IGameContinueSystem.h"
#include "game/run/IHardLevelSystem.h"
#include "game/skills/DamageLog.h"
#include "game/skills/SkillRuleFixture.h"

namespace tarnwick::testing {
namespace {

// Casts effect skills through the game's own skill event and then drives their contacts by hand: a
// test calls OnTriggerEnter2D with a fighter's body, lets time pass with Seconds or Frames, and
// reads the outcome. What was dealt comes from the DamageLog, which also passes each hit on, so
// health and death still follow as in play. An effect that has ended is recognised by its inactive
// node. Effects and fighters are pooled, so one object can serve several casts or several fighters
// in turn, and many of the tests turn on exactly that.
class EffectSkillTest : public SkillRuleTest {
  protected:
    // The base set-up comes first because Install asks the running game for its damage system and
    // registers the log in its place. It must also be done before any cast, since effects look the
    // system up on first use.
    void SetUp() override {
        SkillRuleTest::SetUp();
        log = DamageLog::Install();
    }
    // Some tests fix the seed of the shared random generator, which outlives the test. Reseeding
    // here keeps a fixed sequence from leaking into the next one.
    void TearDown() override {
        engine::Random::Instance().Reseed();
        SkillRuleTest::TearDown();
    }

    // Casts as a fighter's ranged attack or another rule does: the given level and damage, the
    // caster's camp; the effect is found wherever its rule took it.
    AllSkill* Fire(int id, int level, float d, Character* caster = nullptr) {
        // A null caster stands for the player. The caster's camp goes into the event too, and the
        // layer checks below show that it decides which side the effect touches.
        caster = caster ? caster : player;
        std::vector<AllSkill*> before;
        Collect(Scene().Root(), id, before);
        // An effect taken from the pool again keeps its address, so the pointer alone can't tell a
        // new cast from an old one. The cast number can: an effect seen with number 3 before the
        // event and 4 after it is the one just cast.
        std::map<AllSkill*, std::uint32_t> seen;
        for (AllSkill* s : before) seen[s] = s->CastNumber();
        // The scene is searched again as soon as this returns, so the rule has to have run within
        // the call. An effect that started a frame later would not be found.
        Tarnwick::Interface().SendEvent(SendSkillEvent{id, level, d, 0, {}, caster->myCamp, caster});
        std::vector<AllSkill*> after;
        Collect(Scene().Root(), id, after);
        // Takes the first effect that is either new to the scene or has a changed cast number.
        // Older casts of the same skill that are still running keep their number and are passed
        // over.
        for (AllSkill* s : after)
            if (auto it = seen.find(s); it == seen.end() || it->second != s->CastNumber()) return s;
        // Null means that no effect of this id was started. Active reads null as inactive, but
        // tests that use the result directly count on a cast having happened.
        return nullptr;
    }

    // The rest scaling of the difficulty being played.
    void SetFirebone(int rate) {
        // The rate is written into the table row of the current difficulty and stays there until
        // the next call. It is a percentage: 100 leaves the rest rewards as they are, 50 halves
        // them.
        const int level = Tarnwick::Interface().GetSystem<IHardLevelSystem>()->HardLevel();
        auto& table = const_cast<HardLevelData&>(*data->hardLevelData());
        for (auto& r : table.dataArray)
            if (r.HardLevel == level) r.Firebone_rate = rate;
    }

    // A null effect counts as inactive, so a cast that gave nothing and one that has already ended
    // look alike to the checks.
    static bool Active(AllSkill* s) { return s && s->GetNode().ActiveSelf(); }

    // Not owned: Install moves the log into the game's systems and hands back a plain pointer,
    // which is good for as long as the log stays registered.
    DamageLog* log = nullptr;
};

// ---- rest choices -------------------------------------------------------------------------------

TEST_F(EffectSkillTest, RestChoicesScaleWithTheDifficulty) {
    for (int rate : {100, 50, 150}) {
        SCOPED_TRACE(rate);
        SetFirebone(rate);

        // With 1000 health the heal is 300, 150 or 450 at the three rates. Starting from 100 that
        // ends at 400, 250 or 550, below the maximum, so a cap can't hide a wrong amount.
        OtherCharacter* friendly = Fighter(CharacterType::friend_, 1000);
        ASSERT_NE(friendly, nullptr);
        friendly->currentHP = 100.f;
        model->currentHP = 1.f;
        AllSkill* heal = Fire(1000, 1, 0);
        ASSERT_TRUE(Active(heal));
        EXPECT_EQ(heal->GetNode().Layer(), layers::EnemyEffect) << "it touches the caster's own side";
        heal->OnTriggerEnter2D(BodyOf(friendly));
        // The same body touches twice; a second heal would show as 700 instead of 400 at rate 100.
        heal->OnTriggerEnter2D(BodyOf(friendly));
        heal->OnTriggerEnter2D(BodyOf(player));
        EXPECT_FLOAT_EQ(friendly->currentHP.Value(), 100 + 1000 * 0.3f * rate / 100) << "once per fighter";
        // The player's share is 30% of its maximum scaled by the rate, but unlike the friend's
        // expected value this one is capped at the model's full health.
        EXPECT_FLOAT_EQ(model->currentHP.Value(), std::min(model->HP(), 1 + player->maxHP * 0.3f * rate / 100));
        Seconds(1.1f);
        EXPECT_FALSE(Active(heal));

        model->currentMP = 0.f;
        AllSkill* mana = Fire(1001, 1, 0);
        EXPECT_FLOAT_EQ(model->currentMP.Value(), std::min(player->maxMP, model->MP() * 0.3f * rate / 100));
        // The mana effect has no contacts to wait for and is back at once, whereas the heal and
        // the gold effect stay for about a second.
        EXPECT_FALSE(Active(mana));

        const int gold = model->Gold.Value();
        AllSkill* scavenge = Fire(1002, 1, 0);
        // Gold is 120 at rate 100, 60 at 50 and 180 at 150. The integer arithmetic multiplies
        // before it divides; dividing first would turn 50 / 100 into 0.
        EXPECT_EQ(model->Gold.Value() - gold, rate * 120 / 100);
        EXPECT_TRUE(Active(scavenge));
        Seconds(1.1f);
        EXPECT_FALSE(Active(scavenge));
    }
    SetFirebone(33);
    // 33 * 120 is 3960, and a hundredth of that is 39.6. A rate that doesn't divide evenly is
    // needed to tell truncating from rounding, which would give 40.
    const int gold = model->Gold.Value();
    Fire(1002, 1, 0);
    EXPECT_EQ(model->Gold.Value() - gold, 39) << "39.6 gold is truncated";
}

TEST_F(EffectSkillTest, TrainingGivesOneOfFourBonusesAndKeepsItInTheRunSave) {
    auto& save = Tarnwick::Interface().GetSystem<IGameContinueSystem>()->playerSave_InGame;
    struct Seen {
        int atk, ap, hp, des;
    };
    std::map<std::string, int> texts;
    // A fixed seed makes the 24 draws the same on each run, so the final check that all four
    // bonuses appeared doesn't depend on luck.
    engine::Random::Instance().Seed(17);
    for (int i = 0; i < 24; ++i) {
        // Bonuses pile up over the 24 rounds in both the save and the model, so each round
        // compares against values read just before its own cast.
        const Seen field{save.weapon_1006_atk, save.weapon_1006_ap, save.weapon_1006_hp,
                         save.weapon_1006_damageDesCount};
        const int atk = model->atk.Value(), des = model->damageDesCount.Value();
        const float ap = model->ap.Value(), hp = model->HP_normal.Value();
        // Low health leaves room for the 100 points that come with the health bonus: 10 becomes
        // 110.
        model->currentHP = 10.f;
        AllSkill* s = Fire(1003, 1, 0);
        EXPECT_FALSE(Active(s));
        const std::string text = player->DamageText->GetText();
        ++texts[text];
        // Exactly one bonus, the same in the model and in the save, named by the text.
        const int changed = (model->atk.Value() != atk) + (model->ap.Value() != ap) +
                            (model->HP_normal.Value() != hp) + (model->damageDesCount.Value() != des);
        // Each comparison adds 0 or 1, so a training that gave two bonuses at once would read 2,
        // and one that only showed a text would read 0.
        EXPECT_EQ(changed, 1);
        if (text == "攻击力提升10") {
            EXPECT_EQ(model->atk.Value() - atk, 10);
            EXPECT_EQ(save.weapon_1006_atk - field.atk, 10);
        } else if (text == "法术伤害提升40") {
            EXPECT_FLOAT_EQ(model->ap.Value() - ap, 40);
            EXPECT_EQ(save.weapon_1006_ap - field.ap, 40);
        } else if (text == "最大生命值提升100") {
            EXPECT_FLOAT_EQ(model->HP_normal.Value() - hp, 100);
            EXPECT_EQ(save.weapon_1006_hp - field.hp, 100);
            EXPECT_FLOAT_EQ(model->currentHP.Value(), 110) << "and the player regains 100";
        } else {
            // This branch catches every other text, so the text itself is checked before the
            // numbers; an unknown one fails here.
            EXPECT_EQ(text, "固定减伤增加5");
            EXPECT_EQ(model->damageDesCount.Value() - des, 5);
            EXPECT_EQ(save.weapon_1006_damageDesCount - field.des, 5);
        }
    }
    EXPECT_EQ(texts.size(), 4u) << "all four come up";
}

// ---- shots --------------------------------------------------------------------------------------

// Each shot at its first target: the damage under its label, its type and hit power, who is
// credited, and whether it flies on.
TEST_F(EffectSkillTest, ShotsHitUnderTheirLabelsAndFlyOnOrStop) {
    enum class Credit { Caster, Player };
    struct Case {
        int id;
        const char* label;
        DamageType type;
        float hitPower;
        Credit credit;
        bool fliesOn;
        float seconds;  // its own return
    } cases[] = {
        {2000, "射箭", DamageType::attack, -1, Credit::Caster, false, 2},
        {2001, "月光", DamageType::attack, 0.2f, Credit::Player, true, 2},
        {2004, "眼罩·反击", DamageType::attack, 0.2f, Credit::Caster, true, 2},
        {2005, "逆流", DamageType::attack, 0.1f, Credit::Player, true, 2},
        {2008, "毒蛇·远程", DamageType::posion, 0.2f, Credit::Player, false, 2},
        {2010, "穿透箭", DamageType::attack, 0, Credit::Caster, true, 2},
    };
    // The same enemy takes all twelve shots, six kinds from two casters. That is why the log is
    // emptied and the poison count read again before each cast.
    OtherCharacter* enemy = Fighter();
    OtherCharacter* companion = Fighter(CharacterType::friend_);
    ASSERT_TRUE(enemy && companion);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // With the player as caster both kinds of credit name the same fighter. The companion's
        // cast tells them apart: Moonlight (2001) must still name the player, while the plain
        // arrow (2000) must name the companion.
        for (Character* caster : {player, static_cast<Character*>(companion)}) {
            log->hits.clear();
            const int stacks = enemy->posionCount;
            AllSkill* s = Fire(c.id, 1, 40, caster);
            ASSERT_TRUE(Active(s));
            EXPECT_EQ(s->GetNode().Layer(), layers::FriendEffect);
            s->OnTriggerEnter2D(BodyOf(enemy));
            const auto hits = log->Of(c.label);
            ASSERT_EQ(hits.size(), 1u);
            EXPECT_FLOAT_EQ(hits[0].damage, 40);
            EXPECT_EQ(hits[0].type, c.type);
            EXPECT_FLOAT_EQ(hits[0].hitPower, c.hitPower);
            EXPECT_EQ(hits[0].sufferer.Get(), enemy);
            EXPECT_EQ(hits[0].attacker.Get(), c.credit == Credit::Player ? player : caster);
            EXPECT_EQ(Active(s), c.fliesOn);
            if (c.id == 2008) {
                EXPECT_EQ(enemy->posionCount, stacks + 1);
            }
            // Shots that stop at the target are already back, so time passes only for those that
            // fly on. The extra 0.05 s steps just past their own two seconds.
            if (Active(s)) {
                Seconds(c.seconds + 0.05f);
                EXPECT_FALSE(Active(s));
            }
        }
    }
}

TEST_F(EffectSkillTest, AnArrowOfALevelOneCasterNeverPiercesAndFromLevelTwoSometimesDoes) {
    OtherCharacter* enemy = Fighter();
    ASSERT_NE(enemy, nullptr);
    // The pierce is a matter of chance, so the seed is fixed to make the counts below repeatable.
    engine::Random::Instance().Seed(5);
    for (int level : {1, 2}) {
        SCOPED_TRACE(level);
        int pierced = 0, stopped = 0;
        for (int i = 0; i < 40; ++i) {
            log->hits.clear();
            AllSkill* s = Fire(2000, level, 10);
            s->OnTriggerEnter2D(BodyOf(enemy));
            ASSERT_EQ(log->hits.size(), 1u);
            // The damage type in the log tells the two outcomes apart, and whether the arrow is
            // still active has to agree with it.
            if (log->hits[0].type == DamageType::pierce) {
                ++pierced;
                EXPECT_TRUE(Active(s)) << "a piercing arrow flies on";
                // A piercing arrow would stay in flight through the following casts, so it is sent
                // back by hand.
                s->Recycle();
            } else {
                ++stopped;
                EXPECT_EQ(log->hits[0].type, DamageType::attack);
                EXPECT_FALSE(Active(s));
            }
        }
        if (level == 1) {
            EXPECT_EQ(pierced, 0);
        } else {
            EXPECT_GT(pierced, 0);
            // Out of 40 shots this allows at most 19 to pierce; the test pins no exact chance,
            // just that piercing is the rarer outcome.
            EXPECT_GT(stopped, pierced);
        }
    }
}

// The mend: a shot whose caster died, or went back to the pool and came out as someone else, hits
// once for no one; it is not taken back with its caster.
TEST_F(EffectSkillTest, AShotOutlivesItsCasterAndThenHitsOnceForNoOne) {
    // Three ways to lose a caster: dead, returned to the pool, or returned and handed out again.
    // In the last one the old pointer leads to a live fighter, so a plain null or alive check
    // would not notice the change.
    enum class Gone { Died, Pooled, Reused };
    const std::pair<int, const char*> shots[] = {
        {2000, "射箭"}, {2003, "小火球"}, {2004, "眼罩·反击"}, {2010, "穿透箭"}};
    for (const auto& [id, label] : shots)
        for (Gone gone : {Gone::Died, Gone::Pooled, Gone::Reused}) {
            SCOPED_TRACE(std::to_string(id) + " gone " + std::to_string(static_cast<int>(gone)));
            OtherCharacter* shooter = Fighter(CharacterType::enemy, 100, 4);
            // Both targets have 100000 health, so a hit of 30 can't kill them and change the
            // outcome.
            OtherCharacter* first = Fighter(CharacterType::enemy, 100000, 1);
            OtherCharacter* second = Fighter(CharacterType::enemy, 100000, 0.5f);
            ASSERT_TRUE(shooter && first && second);
            // Level 2 matters: at that level an arrow can pierce and an enemy's small fireball can
            // gain from the player's health. With the caster gone neither may show, hence the
            // plain 30 expected below.
            AllSkill* s = Fire(id, 2, 30, shooter);
            ASSERT_TRUE(Active(s));
            EXPECT_EQ(s->GetNode().Layer(), layers::EnemyEffect);
            OtherCharacter* reused = nullptr;
            if (gone == Gone::Died) {
                shooter->Die();
            } else {
                Pool().Return(shooter->GetNode());
                if (gone == Gone::Reused) reused = Fighter();
            }
            // One frame gives anything that follows the caster the chance to react before the shot
            // is checked.
            Frames(1);
            ASSERT_TRUE(Active(s)) << "the shot flies on";
            if (reused) {
                EXPECT_EQ(reused, shooter) << "the pool gave the shooter's fighter to someone else";
            }
            log->hits.clear();
            s->OnTriggerEnter2D(BodyOf(first));
            // 2004 and 2010 fly on after a hit while their caster lives. Once it is gone they stop
            // like the others.
            EXPECT_FALSE(Active(s)) << "it stops at the first";
            // The check above doesn't end the test, so a shot that did fly on touches the second
            // fighter here and the hit count exposes it.
            if (Active(s)) s->OnTriggerEnter2D(BodyOf(second));
            const auto hits = log->Of(label);
            ASSERT_EQ(hits.size(), 1u) << "once";
            // Whether an attacker was named is logged on its own, because a weak reference reads
            // as empty both for no attacker and for one that has since gone.
            EXPECT_FALSE(hits[0].credited);
            EXPECT_EQ(hits[0].sufferer.Get(), first);
            EXPECT_FLOAT_EQ(hits[0].damage, 30) << "no bonus read from a fighter that is gone";
            Pool().Return(first->GetNode());
            Pool().Return(second->GetNode());
            if (reused) Pool().Return(reused->GetNode());
        }
}

TEST_F(EffectSkillTest, ABananaHitsInFullOnceThenForAFifthAfterHalfASecond) {
    OtherCharacter* a = Fighter();
    OtherCharacter* b = Fighter(CharacterType::enemy, 100000, 3);
    ASSERT_TRUE(a && b);
    AllSkill* s = Fire(2002, 0, 50);
    auto* body = s->GetNode().GetComponent<engine::Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    // Gravity is 0 while the banana is thrown and 1 after its first hit, so the scale shows which
    // of the two phases it is in.
    EXPECT_FLOAT_EQ(body->GravityScale(), 0);
    const float turned = s->GetNode().LocalRotation();
    s->OnTriggerEnter2D(BodyOf(a));
    s->OnTriggerEnter2D(BodyOf(b));
    auto hits = log->Of("香蕉");
    ASSERT_EQ(hits.size(), 1u) << "the second touch within 0.5 s does nothing";
    EXPECT_FLOAT_EQ(hits[0].damage, 50);
    EXPECT_FLOAT_EQ(hits[0].hitPower, 0.8f);
    EXPECT_EQ(hits[0].attacker.Get(), player);
    EXPECT_FLOAT_EQ(body->GravityScale(), 1) << "it bounces off and falls";
    // Steps just past the half second in which further touches are ignored, so that the next
    // contact counts.
    Seconds(0.55f);
    EXPECT_NE(s->GetNode().LocalRotation(), turned) << "it spins";
    s->OnTriggerEnter2D(BodyOf(b));
    hits = log->Of("香蕉");
    ASSERT_EQ(hits.size(), 2u);
    // A fifth of the thrown 50 is 10, and the hit power drops with it from 0.8 to 0.2.
    EXPECT_FLOAT_EQ(hits[1].damage, 10);
    EXPECT_FLOAT_EQ(hits[1].hitPower, 0.2f);
    // Together with the 0.55 s above this makes 2.05 s since the throw.
    Seconds(1.5f);
    EXPECT_FALSE(Active(s));
    // The factor is lowered by the first hit and kept on the effect, and a pooled effect brings
    // its old fields along. Without a reset the new throw would start at a fifth.
    s = Fire(2002, 0, 50);
    EXPECT_FLOAT_EQ(s->_skill_2002_damage, 1) << "a new throw starts at full damage";
}

TEST_F(EffectSkillTest, TheSmallFireballByCaster) {
    OtherCharacter* enemy = Fighter();
    OtherCharacter* caster = Fighter(CharacterType::enemy, 100, 4);
    ASSERT_TRUE(enemy && caster);
    // These two settings feed different casters. The player's fireball adds the flat 7, so 30
    // becomes 37; the enemy's adds 10% of the player's full health, and that only in the level 2
    // case.
    caster->charactorProp._atk_HPRate = 10;
    skills->skill24_plusDamage = 7.f;
    model->currentHP = model->HP();
    struct Case {
        Character* by;
        int level;
        bool burning;
        float damage, hitPower;
    } cases[] = {
        {player, 0, false, 37, 0.3f},
        {player, 0, true, 37, 0.6f},
        {caster, 1, false, 30, -1},
        {caster, 2, false, 30 + 10 * model->HP() / 100, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        log->hits.clear();
        // The target has to be on the other side from the caster: the player's fireball meets the
        // enemy, the enemy's meets the player.
        Character* target = c.by == player ? static_cast<Character*>(enemy) : player;
        target->isBurnt = c.burning;
        AllSkill* s = Fire(2003, c.level, 30, c.by);
        s->OnTriggerEnter2D(BodyOf(target));
        // The first contact has already ended the fireball, so a repeated one must not log a
        // second hit.
        s->OnTriggerEnter2D(BodyOf(target));
        const auto hits = log->Of("小火球");
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_FLOAT_EQ(hits[0].damage, c.damage);
        EXPECT_FLOAT_EQ(hits[0].hitPower, c.hitPower);
        EXPECT_EQ(hits[0].attacker.Get(), c.by);
        EXPECT_FALSE(Active(s));
        // The targets are shared between cases, and a burn left on would double the player's next
        // hit power from 0.3 to 0.6.
        target->isBurnt = false;
    }
}

TEST_F(EffectSkillTest, MoonlightCarriesTheUndertowBonusAndCountsItsHits) {
    OtherCharacter* a = Fighter();
    OtherCharacter* b = Fighter(CharacterType::enemy, 100000, 3);
    ASSERT_TRUE(a && b);
    skills->skill24_plusDamage = 12.f;
    AllSkill* s = Fire(2001, 0, 20);
    EXPECT_EQ(s->_skill_2001, 0);
    s->OnTriggerEnter2D(BodyOf(a));
    s->OnTriggerEnter2D(BodyOf(b));
    EXPECT_EQ(s->_skill_2001, 2);
    // Each of the two hits carries 20 + 12 = 32, which makes 64.
    EXPECT_FLOAT_EQ(Dealt("月光"), 64);
    // Without the bonus, the plain damage.
    skills->skill24_plusDamage = 0.f;
    s = Fire(2001, 0, 20);
    s->OnTriggerEnter2D(BodyOf(a));
    // The log isn't emptied in between, so the one plain hit of 20 brings the running total from
    // 64 to 84.
    EXPECT_FLOAT_EQ(Dealt("月光"), 84);
}

// ---- follow-ups on a target ---------------------------------------------------------------------

TEST_F(EffectSkillTest, ASlashHitsItsLivingCasterForThePlayer) {
    OtherCharacter* enemy = Fighter();
    ASSERT_NE(enemy, nullptr);
    // The event's caster is the victim here. The slash lands during the cast itself, without a
    // contact, so the log can be read straight away.
    AllSkill* s = Fire(2006, 0, 25, enemy);
    auto hits = log->Of("闪光连斩");
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].attacker.Get(), player);
    EXPECT_EQ(hits[0].sufferer.Get(), enemy);
    EXPECT_FLOAT_EQ(hits[0].hitPower, 0.05f);
    EXPECT_TRUE(Active(s));
    Seconds(2.05f);
    EXPECT_FALSE(Active(s));

    enemy->Die();
    s = Fire(2006, 0, 25, enemy);
    // The count is still the one from the first cast: a dead caster gets no hit, and the effect is
    // back at once instead of staying its two seconds.
    EXPECT_EQ(log->Of("闪光连斩").size(), 1u);
    EXPECT_FALSE(Active(s));
}

TEST_F(EffectSkillTest, APoisonSpreadLeavesItsCasterAndPoisonsWhatItTouches) {
    OtherCharacter* poisoned = Fighter();
    OtherCharacter* near = Fighter(CharacterType::enemy, 100000, 2.5f);
    ASSERT_TRUE(poisoned && near);
    AllSkill* s = Fire(2007, 1, 0, poisoned);
    // Being a sibling of the caster rather than its child lets the cloud stay when the caster's
    // node goes back to the pool below.
    EXPECT_EQ(s->GetNode().Parent(), poisoned->GetNode().Parent()) << "it stays where its caster stood";
    EXPECT_EQ(s->GetNode().Layer(), layers::FriendEffect);
    const int before = near->posionCount;
    s->OnTriggerEnter2D(BodyOf(near));
    // One touch adds two stacks, though the event carried no damage.
    EXPECT_EQ(near->posionCount, before + 2);
    Pool().Return(poisoned->GetNode());
    Frames(1);
    EXPECT_TRUE(Active(s)) << "it lingers after its caster is gone";
    Seconds(1.05f);
    EXPECT_FALSE(Active(s));
}

TEST_F(EffectSkillTest, TheSnakeUpgradeRaisesASkillAndHealsCompanionsFully) {
    // The listener has to exist before the cast, or the upgrade would go unheard.
    Heard<SnakeUpgrade> upgrades;
    model->ResetSkill();
    AllSkill* s = Fire(2009, 0, 0);
    EXPECT_EQ(upgrades.size(), 1u) << "also with no skill to raise";
    EXPECT_EQ(s->GetNode().Layer(), layers::EnemyEffect);
    // After the reset skill 5 is the only one held, so the rule has nothing else to raise and the
    // expected level, 2 + 1 = 3, is certain.
    Hold(5, 2);
    s = Fire(2009, 0, 0);
    EXPECT_EQ(model->GetSkillLevel(5), 3);
    OtherCharacter* companion = Fighter(CharacterType::friend_, 500);
    ASSERT_NE(companion, nullptr);
    companion->currentHP = 20.f;
    s->OnTriggerEnter2D(BodyOf(companion));
    EXPECT_FLOAT_EQ(companion->currentHP.Value(), 500);
    s->OnTriggerEnter2D(BodyOf(player));  // the player is no companion
    Seconds(2.05f);
    EXPECT_FALSE(Active(s));
}

TEST_F(EffectSkillTest, SummoningAtLevelNineAlsoUpgradesTheSnakes) {
    Heard<SnakeUpgrade> upgrades;
    for (int level : {8, 9}) {
        model->ResetSkill();
        Hold(8, level);
        // The listener lives through both rounds, so each round counts from where the last one
        // ended.
        const std::size_t before = upgrades.size();
        Cast(8, 0, 20);
        // The upgrade is looked for after a short wait, as it is part of the summoning's course.
        // Level 8 must add none and level 9 exactly one.
        Seconds(0.4f);
        EXPECT_EQ(upgrades.size() - before, level >= 9 ? 1u : 0u) << level;
    }
}

TEST_F(EffectSkillTest, TheAxeIsArmedUntilTheNextHitAndSplashesAroundTheTarget) {
    // Unused, it lasts the battle.
    AllSkill* unused = Fire(2011, 1, 0);
    Seconds(3);
    EXPECT_TRUE(Active(unused));
    Tarnwick::Interface().SendEvent(BattleEndEvent{});
    EXPECT_FALSE(Active(unused));

    OtherCharacter* target = Fighter();
    OtherCharacter* other = Fighter(CharacterType::enemy, 100000, 2.4f);
    ASSERT_TRUE(target && other);
    // The list also takes in the events that Fire sends for the two armings, which is why the
    // checks below look at the last entry.
    Heard<SendSkillEvent> casts;
    AllSkill* armed = Fire(2011, 1, 0);
    AllSkill* again = Fire(2011, 1, 0);
    EXPECT_FALSE(Active(armed)) << "a new arming replaces the old one";
    ASSERT_TRUE(Active(again));
    // The hit uses up the armed axe and makes it cast 2012 with the struck fighter as caster,
    // passing its own level on.
    Tarnwick::Interface().SendEvent(PlayerAttackHitEvent{50, target});
    EXPECT_FALSE(Active(again));
    ASSERT_FALSE(casts.got.empty());
    EXPECT_EQ(casts.last().skillID, 2012);
    EXPECT_EQ(casts.last().character, target);
    EXPECT_EQ(casts.last().skillLevel, 1);

    // The splash was cast by the rule and not through Fire, so it is looked up by the fighter it
    // belongs to.
    AllSkill* splash = LatestEffect(target);
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->skillID, 2012);
    EXPECT_EQ(splash->GetNode().Layer(), layers::FriendEffect) << "it touches the target's side";
    splash->OnTriggerEnter2D(BodyOf(target));
    splash->OnTriggerEnter2D(BodyOf(other));
    splash->OnTriggerEnter2D(BodyOf(other));
    const auto hits = log->Of("战士被动·狂战斧");
    ASSERT_EQ(hits.size(), 1u) << "never the fighter it is centred on, others once";
    EXPECT_EQ(hits[0].sufferer.Get(), other);
    EXPECT_EQ(hits[0].attacker.Get(), player);
    auto* area = splash->GetNode().GetComponent<engine::BoxCollider2D>();
    EXPECT_FLOAT_EQ(area->Offset().y, 0);
    Seconds(0.25f);
    // The splash loses its reach by having its box moved 10 along y, while its node stays active
    // for about a second in all. An active effect is therefore not always one that can still hit.
    EXPECT_FLOAT_EQ(area->Offset().y, 10) << "out of reach after 0.2 s";
    Seconds(0.8f);
    EXPECT_FALSE(Active(splash));
}

// ---- burning ------------------------------------------------------------------------------------

TEST_F(EffectSkillTest, IgnitingThePlayerBurnsItUntilTheBattleEnds) {
    model->currentHP = model->HP();
    AllSkill* s = Fire(2013, 0, 6, player);
    ASSERT_TRUE(Active(s));
    EXPECT_TRUE(player->isBurnt);
    // Leaves room for the ticks at one and two seconds and ends well before a third.
    Seconds(2.05f);
    const auto burns = log->Of("燃烧");
    ASSERT_EQ(burns.size(), 2u) << "one tick a second";
    EXPECT_FLOAT_EQ(burns[0].damage, 6);
    EXPECT_EQ(burns[0].type, DamageType::burn);
    EXPECT_EQ(burns[0].attacker.Get(), player);

    AllSkill* again = Fire(2013, 0, 6, player);
    // The refused fire must end without touching the first one or the burning flag, as the next
    // check on the old effect shows.
    EXPECT_FALSE(Active(again)) << "a burning fighter is not lit twice";
    EXPECT_TRUE(Active(s));
    Tarnwick::Interface().SendEvent(BattleEndEvent{});
    EXPECT_FALSE(Active(s));
    EXPECT_FALSE(player->isBurnt) << "the fire goes out with the battle";
    // Lighting is refused while the flag is set, so this cast succeeds only if the end of the
    // battle really cleared it.
    EXPECT_TRUE(Active(Fire(2013, 0, 6, player))) << "and can be lit again in the next";
}

TEST_F(EffectSkillTest, IgnitingAnEnemyBurnsItForThePlayerUntilItDies) {
    OtherCharacter* enemy = Fighter();
    ASSERT_NE(enemy, nullptr);
    model->ap = 20.f;
    AllSkill* s = Fire(2013, 0, 0, enemy);
    EXPECT_TRUE(enemy->isBurnt);
    // An enemy burns at the model's burn interval rather than once a second, so the wait is two of
    // those intervals.
    Seconds(model->BurnTime() * 2 + 0.05f);
    const auto burns = log->Of("燃烧");
    ASSERT_EQ(burns.size(), 2u);
    // The event carried 0 damage: on an enemy a tick takes its size from the player's AP plus 15,
    // whereas on the player it was the event's 6.
    EXPECT_FLOAT_EQ(burns[0].damage, model->AP() + 15);
    EXPECT_EQ(burns[0].type, DamageType::burn_orgin);
    EXPECT_EQ(burns[0].attacker.Get(), player);
    EXPECT_EQ(burns[0].sufferer.Get(), enemy);
    // Another's death leaves it burning.
    OtherCharacter* other = Fighter(CharacterType::enemy, 10, 3);
    // The event goes out to all fires, so each has to compare the dead fighter with its own before
    // it ends.
    Tarnwick::Interface().SendEvent(EnemyDieEvent{other});
    EXPECT_TRUE(Active(s));
    Tarnwick::Interface().SendEvent(EnemyDieEvent{enemy});
    EXPECT_FALSE(Active(s));
}

// The mend: a companion's death sends no EnemyDieEvent, so its fire ends with it in the pool.
TEST_F(EffectSkillTest, ABurningCompanionsFireEndsWhenItGoesBackToThePool) {
    OtherCharacter* companion = Fighter(CharacterType::friend_);
    ASSERT_NE(companion, nullptr);
    AllSkill* s = Fire(2013, 0, 0, companion);
    ASSERT_TRUE(Active(s));
    Pool().Return(companion->GetNode());
    // The fire learns of its fighter's return while the game runs on, so a frame has to pass
    // before the check.
    Frames(1);
    EXPECT_FALSE(Active(s));
    const std::size_t ticks = log->Of("燃烧").size();
    OtherCharacter* next = Fighter(CharacterType::friend_);
    // The same object comes back as a new companion. A fire that went by the pointer alone would
    // start ticking on it again.
    ASSERT_EQ(next, companion) << "the pool hands the same fighter out again";
    Seconds(model->BurnTime() * 2 + 0.05f);
    EXPECT_EQ(log->Of("燃烧").size(), ticks) << "the new companion does not burn";
}

// ---- the 3 s buff -------------------------------------------------------------------------------

TEST_F(EffectSkillTest, TheFrenzyBuffsForThreeSecondsAndNeverTurnsHitsIntoHeals) {
    struct Case {
        // The buff adds 20 to the damage reduction but stops at 100. Unchecked, 90 would become
        // 110, and a hit reduced by more than all of itself would turn into a heal.
        float guardBefore, guardDuring;
    } cases[] = {{0, 20}, {50, 70}, {90, 100}, {100, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guardBefore);
        OtherCharacter* f = Fighter(CharacterType::enemy, 100000, 9);
        ASSERT_NE(f, nullptr);
        f->ATK = 50;
        f->damageDesRate = c.guardBefore;
        const float speed = f->aimMoveSpeed;
        AllSkill* s = Fire(2014, 1, 0, f);
        EXPECT_EQ(s->GetNode().Layer(), layers::FriendEffect) << "an enemy's frenzy touches enemies";
        s->OnTriggerEnter2D(BodyOf(f));
        s->OnTriggerEnter2D(BodyOf(f));
        EXPECT_FLOAT_EQ(f->ATK, 65) << "once per fighter";
        EXPECT_FLOAT_EQ(f->aimMoveSpeed, speed + 1);
        EXPECT_FLOAT_EQ(f->damageDesRate, c.guardDuring);
        const float hp = f->currentHP.Value();
        damage->Damage(player, f, 100, DamageType::trueDamage, "测试");
        EXPECT_LE(f->currentHP.Value(), hp) << "a hit never heals";
        // The effect is gone after about a second while the buff runs on to three, so its end
        // can't depend on the effect's node. The two waits add up to 3.05 s.
        Seconds(1.05f);
        EXPECT_FALSE(Active(s));
        Seconds(2);
        EXPECT_FLOAT_EQ(f->ATK, 50);
        // What is taken back must be what was really added. From 90 only 10 fitted under the cap;
        // subtracting the full 20 would leave 80.
        EXPECT_FLOAT_EQ(f->damageDesRate, c.guardBefore);
        Pool().Return(f->GetNode());
    }
    // A fighter that stopped to reload meanwhile is not sent walking backwards.
    OtherCharacter* f = Fighter(CharacterType::enemy, 100000, 9);
    AllSkill* s = Fire(2014, 1, 0, f);
    s->OnTriggerEnter2D(BodyOf(f));
    // Taking back the buff's 1 from a speed that is now 0 would give -1.
    f->aimMoveSpeed = 0;
    Seconds(3.1f);
    EXPECT_FLOAT_EQ(f->aimMoveSpeed, 0);
}

TEST_F(EffectSkillTest, TheFrenzyIsNotTakenBackFromAFighterTheBuffedOneBecameInThePool) {
    OtherCharacter* f = Fighter();
    ASSERT_NE(f, nullptr);
    AllSkill* s = Fire(2014, 1, 0, f);
    s->OnTriggerEnter2D(BodyOf(f));
    Pool().Return(f->GetNode());
    OtherCharacter* next = Fighter();
    ASSERT_EQ(next, f);
    // The new fighter gets its own values during the old buff's time. Undoing the buff on it would
    // leave 40 - 15 = 25 attack and a reduction of -20.
    next->ATK = 40;
    next->damageDesRate = 0;
    Seconds(3.1f);
    EXPECT_FLOAT_EQ(next->ATK, 40);
    EXPECT_FLOAT_EQ(next->damageDesRate, 0);
}

// ---- explosions ---------------------------------------------------------------------------------

TEST_F(EffectSkillTest, ExplosionsBurnEachFighterOnceForThePlayer) {
    const std::pair<int, const char*> blasts[] = {{2015, "黯焰领域·爆炸"}, {2016, "爆燃剂"}};
    for (const auto& [id, label] : blasts) {
        SCOPED_TRACE(id);
        OtherCharacter* centre = Fighter();
        OtherCharacter* near = Fighter(CharacterType::enemy, 100000, 2.5f);
        ASSERT_TRUE(centre && near);
        AllSkill* s = Fire(id, 0, 80, centre);
        EXPECT_EQ(s->GetNode().Layer(), layers::FriendEffect);
        EXPECT_FLOAT_EQ(s->GetNode().LocalScale().x, 1);
        // Unlike the axe's splash, an explosion also hits the fighter it is centred on, so three
        // touches on two fighters give two hits.
        s->OnTriggerEnter2D(BodyOf(centre));
        s->OnTriggerEnter2D(BodyOf(near));
        s->OnTriggerEnter2D(BodyOf(near));
        const auto hits = log->Of(label);
        ASSERT_EQ(hits.size(), 2u);
        for (const auto& h : hits) {
            EXPECT_EQ(h.type, DamageType::burn);
            EXPECT_EQ(h.attacker.Get(), player);
            EXPECT_FLOAT_EQ(h.damage, 80);
        }
        auto* area = s->GetNode().GetComponent<engine::BoxCollider2D>();
        EXPECT_FLOAT_EQ(area->Offset().y, 0);
        // The box moves away after 0.2 s as with the splash, but the explosion's node stays
        // longer: the waits sum to 3.05 s before it must be back.
        Seconds(0.25f);
        EXPECT_FLOAT_EQ(area->Offset().y, 10);
        Seconds(2.8f);
        EXPECT_FALSE(Active(s));
    }
}

}  // namespace
}  // namespace tarnwick::testing
