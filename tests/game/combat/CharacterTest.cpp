/*
 * Checks the behaviour of single fighters: damage numbers, buffs, death, looks, poses, setup from
 * the pool and healing over time. A test usually spawns a fighter, lets two frames pass so that
 * its pictures arrive, calls its methods directly and then steps game time to see the delayed
 * effects. Results are read from the fighter's fields, its child nodes, its sprites and the events
 * it sends. Timed checks come in pairs just before and just after the expected moment, so the
 * lengths passed to Seconds add up within a test.
 */
#include "CombatFixture.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace tarnwick::testing {
namespace {

engine::render::SpriteRenderer* RendererOf(engine::Node* n) {
    return n ? n->GetComponent<engine::render::SpriteRenderer>() : nullptr;
}
// A missing node, a missing renderer and an empty renderer all give the same empty string, so
// comparing with "" cannot tell them apart.
std::string SpriteAddress(engine::Node* n) {
    auto* r = RendererOf(n);
    return r && r->sprite ? r->sprite->address : std::string();
}

class CharacterTest : public CombatTest {
  protected:
    // The large default keeps the fighter alive through the hits of a test; tests about death or
    // healing pass a small value.
    OtherCharacter* Enemy(float hp = 100000) {
        OtherCharacter* e = Spawn(Prop(1, hp));
        Frames(2);  // Start, and the looks arrive
        return e;
    }
};

TEST_F(CharacterTest, FloatingNumbersByDamageType) {
    struct Case {
        float damage;
        DamageType type;
        bool crit;
        bool floats;
        const char* text;
        int channel;
    };
    // 123.9 floats as 123, cut off and not rounded, with "!" added for a crit. A dodge floats its
    // word although its damage is 0, so the below 1 rule does not cover it. The two _orgin types
    // float nothing even at 50.
    const Case cases[] = {
        {0.7f, DamageType::normal, false, false, "", 0},  // below 1: nothing floats
        {1, DamageType::normal, false, true, "-1", 0},
        {123.9f, DamageType::attack, true, true, "-123!", 0},
        {0, DamageType::dodge, false, true, "闪避", 3},
        {37, DamageType::trueDamage, false, true, "-37", 2},
        {50, DamageType::posion_orgin, false, false, "", 0},
        {50, DamageType::burn_orgin, false, false, "", 0},
        {50, DamageType::posion, false, true, "-50", 0},
    };
    OtherCharacter* e = Enemy();
    auto* text = Emitter(*e, "FloatText/Damage");
    ASSERT_NE(text, nullptr);
    for (const Case& c : cases) {
        // No time passes between the cases, so earlier texts are still floating. Only the
        // difference in count shows what this hit added.
        const std::size_t before = Floating(text);
        e->Damaged1(c.damage, c.type, c.crit);
        EXPECT_EQ(Floating(text) - before, c.floats ? 1u : 0u) << c.damage;
        if (c.floats) {
            EXPECT_EQ(text->Floating().back().text, c.text);
            EXPECT_EQ(text->Floating().back().channel, c.channel);
            EXPECT_EQ(text->Floating().back().emphasis, c.crit) << "crits stand out";
        }
        // Every hit tints the body, even one that floats nothing.
        EXPECT_EQ(RendererOf(e->body_sprite)->color, e->hittedColor);
    }
    // The tint is temporary: after 0.6 s both body and weapon are back to white.
    Seconds(0.6);
    EXPECT_EQ(RendererOf(e->body_sprite)->color, engine::Color::White());
    EXPECT_EQ(RendererOf(e->weapon)->color, engine::Color::White());
}

TEST_F(CharacterTest, PoisonStacksShareOneLoopThatTicksEverySecond) {
    OtherCharacter* e = Enemy(1000);
    Sent<SomeoneBePosioned> poisoned;
    // Three calls of one stack each add up to 3, yet they must not start three loops; the event
    // counts below would show it.
    for (int i = 0; i < 3; ++i) e->GetBuff(BuffType::Posion, 1);
    EXPECT_EQ(e->posionCount, 3);
    EXPECT_TRUE(e->isPosioned);
    EXPECT_TRUE(e->GetNode().Find("Buff")->Child(5)->ActiveSelf());
    EXPECT_EQ(e->posionCountShowOut->GetText(), "3");
    // At 0.9 s no tick has come, so the weakness is still at 100 although the stacks are already
    // held. The next 0.2 s crosses the one second mark.
    Seconds(0.9);
    EXPECT_EQ(poisoned.size(), 0u);
    EXPECT_FLOAT_EQ(e->charactorProp._posionWeak, 100);
    Seconds(0.2);
    // One tick: once from the damage pipeline, once from the loop itself.
    ASSERT_EQ(poisoned.size(), 2u);
    // 1000 hit points * 0.001 * 3 stacks is 3, plus 4 gives 7. The event is sent twice, but the
    // hit points drop by 7 only once, to 993.
    EXPECT_FLOAT_EQ(poisoned.last().damage, 1000 * 0.001f * 3 + 4);
    EXPECT_FLOAT_EQ(e->currentHP.Value(), 1000 - 7);
    // The expected values fit 2700 / (30 + stacks): 3 stacks give about 81.82, and the 10 stacks
    // reached further down give 67.5.
    EXPECT_NEAR(e->charactorProp._posionWeak, 2700.f / 33, 1e-4);
    EXPECT_EQ(damage->DamageFor_enemy().Get("毒"), 7);
    Seconds(1);
    EXPECT_EQ(poisoned.size(), 4u);

    e->GetBuff(BuffType::Posion, 7);
    Seconds(1);
    EXPECT_FLOAT_EQ(e->charactorProp._posionWeak, 67.5f);
}

TEST_F(CharacterTest, BuffIconsByIndexAndInitClearsThem) {
    OtherCharacter* e = Enemy();
    engine::Node* buffs = e->GetNode().Find("Buff");
    // Lists the active icons by child index in rising order, whatever the order in which the buffs
    // were given.
    auto shown = [buffs] {
        std::vector<int> on;
        for (std::size_t i = 0; i < buffs->ChildCount(); ++i)
            if (buffs->Child(i)->ActiveSelf()) on.push_back(static_cast<int>(i));
        return on;
    };
    // These four types light no icon and leave the burnt flag and the poison count alone, even
    // with an amount of 3.
    e->GetBuff(BuffType::Burn, 3);
    e->GetBuff(BuffType::Weak, 3);
    e->GetBuff(BuffType::Sleep, 3);
    e->GetBuff(BuffType::PowerUP, 3);
    EXPECT_TRUE(shown().empty());
    EXPECT_FALSE(e->isBurnt);
    EXPECT_EQ(e->posionCount, 0);
    // An amount of 0 is enough for these three; they light icons 0, 1 and 3.
    e->GetBuff(BuffType::Blind, 0);
    e->GetBuff(BuffType::Silence, 0);
    e->GetBuff(BuffType::Blood, 0);
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 3}));
    EXPECT_TRUE(e->isSlience);
    e->GetBuff(BuffType::Init, 0);
    EXPECT_TRUE(shown().empty());
    EXPECT_FALSE(e->isSlience);
    // With canGetBuff off, the call is ignored and no stack is added.
    e->canGetBuff = false;
    e->GetBuff(BuffType::Posion, 2);
    EXPECT_EQ(e->posionCount, 0);
}

TEST_F(CharacterTest, DeathStopsTheBodyShowsTheDiePoseFor15Seconds) {
    OtherCharacter* e = Enemy(10);
    e->ChangeActive(CharacterActive::Walking);
    ASSERT_TRUE(e->WalkingAnimation().IsPlaying());
    e->GetHitted(1);  // asks for the idle pose 0.3 s later
    // 50 damage against 10 hit points kills at once, while the idle pose asked for by GetHitted is
    // still pending.
    e->Damaged1(50, DamageType::normal, false);
    EXPECT_FALSE(e->isAlive);
    EXPECT_FALSE(e->WalkingAnimation().IsPlaying());
    EXPECT_FALSE(e->StandingAnimation().IsPlaying());
    // Death is final until the next Init: requests for another activity leave currentActive at Die
    // and start no animation.
    e->ChangeActive(CharacterActive::Walking);
    e->ChangeActive(CharacterActive::Idle);
    EXPECT_EQ(e->currentActive, CharacterActive::Die);
    EXPECT_FALSE(e->WalkingAnimation().IsPlaying());
    EXPECT_EQ(e->GetNode().Layer(), 15);
    EXPECT_EQ(e->GetNode().Find("Body")->Layer(), 15);
    EXPECT_EQ(e->GetNode().Find("Body/AttackArea")->Layer(), 15);

    // One second is past the 0.3 s of the pending idle pose, so this also shows that the late
    // request did not replace the die pose.
    Seconds(1);
    EXPECT_TRUE(e->die->ActiveSelf());
    EXPECT_FALSE(e->footCenter->ActiveSelf());
    EXPECT_EQ(SpriteAddress(e->die), "test/image104");
    // 1 + 13.8 = 14.8 s after death the node is still taken and visible; 0.4 s later, at 15.2 s,
    // it is back in the pool.
    Seconds(13.8);
    EXPECT_TRUE(Pool().IsTaken(e->GetNode()));
    EXPECT_TRUE(e->GetNode().ActiveInHierarchy());
    Seconds(0.4);
    EXPECT_FALSE(Pool().IsTaken(e->GetNode()));
}

TEST_F(CharacterTest, LooksComeFromTheTablesAndLateLoadsAreDropped) {
    OtherCharacter* e = Enemy();
    // Look 1 has idle picture 101, weapon 1003 (picture 120) and armour 2001 (picture 130). Its
    // row sets no hair picture, so the hair node is off.
    EXPECT_EQ(SpriteAddress(e->body_sprite), "test/image101");
    EXPECT_EQ(SpriteAddress(e->weapon), "test/image120");
    EXPECT_EQ(SpriteAddress(e->armor), "test/image130");
    EXPECT_FALSE(e->hair->ActiveSelf());
    EXPECT_TRUE(e->weapon->ActiveSelf());
    EXPECT_FALSE(e->shield->ActiveSelf());
    EXPECT_EQ(e->weapon->LocalPosition(), (engine::Vec2{0.1f, 0.2f}));
    EXPECT_EQ(e->HandR_pos_attack, (engine::Vec3{0.4f, 0.5f, 0}));
    EXPECT_EQ(e->HandR_rot_attack.z, -60);

    // A new look asked for before the old one's pictures arrived: only the new one shows.
    look::SetSprite(e->weapon, nullptr);
    e->PerformUpdate(1003, 2001, 1);
    // No frame runs between the two calls, so the first is overtaken. Gear 1006 has EquipType 1
    // and shows on the shield node, not the weapon node; look 7 is the row with hair.
    e->PerformUpdate(1006, 2001, 7);
    Frames(2);
    EXPECT_EQ(SpriteAddress(e->weapon), "");
    EXPECT_EQ(SpriteAddress(e->shield), "test/image122");
    EXPECT_TRUE(e->shield->ActiveSelf());
    EXPECT_FALSE(e->weapon->ActiveSelf());
    EXPECT_TRUE(e->hair->ActiveSelf());
    EXPECT_EQ(e->hair->LocalPosition(), (engine::Vec2{0.05f, 1.05f}));
    EXPECT_EQ(SpriteAddress(e->hair), "test/image110");
}

TEST_F(CharacterTest, PosesMoveTheHands) {
    OtherCharacter* e = Enemy();
    e->ChangePerform(CharacterState::Attack);
    EXPECT_EQ(SpriteAddress(e->body_sprite), "test/image102");
    Seconds(0.3);  // the swing of this weapon takes 0.2 s
    EXPECT_NEAR(e->hand_R->LocalPosition().x, 0.4f, 1e-4);
    EXPECT_NEAR(e->hand_R->LocalRotation(), -60, 1e-3);
    e->ChangePerform(CharacterState::Hit);
    // The hit pose applies within the call, with no frame in between, and it also undoes the -60
    // degree turn left by the attack.
    EXPECT_EQ(SpriteAddress(e->body_sprite), "test/image103");
    EXPECT_EQ(e->hand_R->LocalPosition(), (engine::Vec2{0.1f, 0.4f}));
    EXPECT_EQ(e->hand_R->LocalRotation(), 0);
    e->ChangePerform(CharacterState::Idle);
    EXPECT_EQ(e->hand_L->LocalPosition(), (engine::Vec2{-0.2f, 0.45f}));
    EXPECT_EQ(SpriteAddress(e->body_sprite), "test/image101");
}

TEST_F(CharacterTest, InitSidesAndAttackArea) {
    OtherCharacter* enemy = Enemy();
    OtherCharacter* friendOne = SpawnCompanion();
    Frames(1);
    struct Expect {
        OtherCharacter* f;
        WhichCamp camp;
        float footScale, bodyScale;
        int layer, areaLayer;
    };
    // Enemies are mirrored by an x scale of -1 and use layers 7 and 8; companions keep 1 and use 9
    // and 10.
    for (const Expect& x : {Expect{enemy, WhichCamp::enemy, -1, -1, 7, 8},
                            Expect{friendOne, WhichCamp::friend_, 1, 1, 9, 10}}) {
        EXPECT_EQ(x.f->myCamp, x.camp);
        EXPECT_EQ(x.f->footCenter->LocalScale().x, x.footScale);
        EXPECT_EQ(x.f->GetNode().Find("Body")->LocalScale().x, x.bodyScale);
        EXPECT_EQ(x.f->GetNode().Layer(), x.layer);
        EXPECT_EQ(x.f->GetNode().Find("Body")->Layer(), x.layer);
        EXPECT_EQ(x.f->GetNode().Find("Body/AttackArea")->Layer(), x.areaLayer);
        auto* box = x.f->GetNode().Find("Body/AttackArea")->GetComponent<engine::BoxCollider2D>();
        EXPECT_NEAR(box->Size().x, 0.9f, 1e-5);  // the weapon's range plus 0.1
        // The offset is half the width, 0.9 / 2 = 0.45, so the box starts at the fighter and
        // reaches forward only.
        EXPECT_NEAR(box->Offset().x, 0.45f, 1e-5);
        EXPECT_FLOAT_EQ(x.f->attacktime, 0.2f);
        EXPECT_FALSE(x.f->isRange);
    }
    EXPECT_NEAR(enemy->GetNode().LocalPosition().x, 10, 0.2);
}

TEST_F(CharacterTest, EveryInitStartsFromAFreshRecord) {
    OtherCharacter* c = SpawnCompanion();
    Frames(1);
    // Spoils the record and adds stacks before the fighter dies, so that anything Init fails to
    // reset would show in its next life.
    c->charactorProp._posionWeak = 40;
    c->charactorProp._weapon01Weak = 10;
    c->GetBuff(BuffType::Posion, 5);
    c->Damaged1(1000, DamageType::normal, false);
    Seconds(15.2);
    ASSERT_FALSE(Pool().IsTaken(c->GetNode()));
    OtherCharacter* again = SpawnCompanion();
    EXPECT_EQ(again, c);  // the pool hands back the same fighter
    EXPECT_FLOAT_EQ(again->charactorProp._posionWeak, 100);
    EXPECT_FLOAT_EQ(again->charactorProp._weapon01Weak, 100);
    EXPECT_EQ(again->posionCount, 0);
    EXPECT_TRUE(again->isAlive);
    EXPECT_EQ(again->GetNode().Layer(), 9);
}

TEST_F(CharacterTest, AMissingTableRowSendsTheFighterBackToThePool) {
    for (int look : {99, 55}) {  // 99 names a weapon that does not exist; 55 is no row at all
        // Capture and Sent live for one pass of the loop, so each look is judged by its own log
        // and its own events.
        engine::log::Capture log;
        Sent<AddBattleEndAward> awards;
        OtherCharacter* e = Spawn(Prop(look));
        Frames(2);
        EXPECT_TRUE(log.Contains("goes back to the pool")) << look;
        EXPECT_FALSE(Pool().IsTaken(e->GetNode())) << look;
        EXPECT_FALSE(e->isAlive);
        // The fighter leaves without being alive, but this is no kill: no award may be sent.
        EXPECT_EQ(awards.size(), 0u);
    }
}

TEST_F(CharacterTest, KeepRestoreHPFloatsEveryHalfSecond) {
    OtherCharacter* e = Enemy(100);
    e->Damaged1(50, DamageType::normal, false);
    auto* heal = Emitter(*e, "FloatText/Heal");
    // Three heals of 10, the first at once and the others 0.5 s apart: 50 becomes 60, then 70,
    // then 80. Another second later it is still 80, so the healing has stopped.
    e->KeepRestoreHP(10, 3);
    EXPECT_EQ(Floating(heal), 1u);
    EXPECT_FLOAT_EQ(e->currentHP.Value(), 60);
    Seconds(0.55);
    EXPECT_EQ(Floating(heal), 2u);
    EXPECT_EQ(LastFloated(heal), "+10");
    Seconds(0.65);
    EXPECT_FLOAT_EQ(e->currentHP.Value(), 80);
    Seconds(1);
    EXPECT_FLOAT_EQ(e->currentHP.Value(), 80);
}

}  // namespace
}  // namespace tarnwick::testing
