/*
 * Casts skills in the booted game and follows each effect from the pool to the caster's body and
 * back. A cast takes an instance from the pool, puts it under the caster's "Body" with its damage
 * and layer, and leaves it there until something recycles it, so the tests look effects up among
 * the body's children. Most of the checks use one skill that stays put, which leaves the ends
 * (battle end, game reset, the fighter's own return) to the test. A probe effect measures the
 * repeating hit gate, and the last test shoots and throws effects for both camps.
 */
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/FighterTemplates.h"
#include "game/frame/RunEvents.h"
#include "game/skills/SkillFixture.h"

namespace tarnwick::testing {
namespace {

// Skill 11 stays until something returns it, and touches nothing.
constexpr int kIdle = 11;

// Lists the direct children of the body that are switched on, in child order. An effect that was
// recycled, or that moved to another parent as a projectile does, drops out of the list. The
// caster must have a "Body" child, since the lookup is used without a check.
std::vector<AllSkill*> ActiveEffects(Character* caster) {
    std::vector<AllSkill*> out;
    for (const auto& child : caster->GetNode().FindChild("Body")->Children())
        if (auto* s = child->GetComponent<AllSkill>(); s && child->ActiveSelf()) out.push_back(s);
    return out;
}

// Child order is cast order here, so the cast with 10 comes first and the one with 20 second. A
// shared instance would give a list of one, and the later damage would overwrite the earlier.
TEST_F(SkillTest, TwoCastsGiveTwoInstances) {
    skills->UseSkill(kIdle, 10.f, player);
    skills->UseSkill(kIdle, 20.f, player);
    auto effects = ActiveEffects(player);
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_NE(effects[0], effects[1]);
    EXPECT_EQ(effects[0]->skillDamage, 10.f);
    EXPECT_EQ(effects[1]->skillDamage, 20.f);
    EXPECT_EQ(effects[1]->skillID, kIdle);
    EXPECT_EQ(effects[1]->user(), player);
}

// The wish to be recycled at battle end belongs to a single cast. If it outlived the trip through
// the pool, the next cast on the same object would vanish at a battle end it never asked for.
TEST_F(SkillTest, ARecycledInstanceIgnoresALaterBattleEnd) {
    skills->UseSkill(kIdle, 10.f, player);
    AllSkill* first = LatestEffect(player);
    ASSERT_NE(first, nullptr);
    first->RecycleEndBattle();
    first->Recycle();
    // Recycling takes effect within the call: the node is already off and no longer taken before
    // another frame runs.
    EXPECT_FALSE(first->GetNode().ActiveSelf());
    EXPECT_FALSE(Pool().IsTaken(first->GetNode()));
    Frames(1);
    // The pool hands the same object out again, for a cast that asked for no battle end.
    skills->UseSkill(kIdle, 10.f, player);
    AllSkill* again = LatestEffect(player);
    ASSERT_EQ(again, first);
    // Sent before the second cast asks for a battle end, so the effect must stay. The same event
    // is sent again after the request and must then recycle it.
    Tarnwick::Interface().SendEvent(BattleEndEvent{});
    EXPECT_TRUE(again->GetNode().ActiveSelf());
    again->RecycleEndBattle();
    Tarnwick::Interface().SendEvent(BattleEndEvent{});
    EXPECT_FALSE(again->GetNode().ActiveSelf());
}

TEST_F(SkillTest, GameResetRecyclesEveryInstance) {
    Character* enemy = MakeFighter(WhichCamp::enemy);
    skills->UseSkill(kIdle, 1.f, player);
    skills->UseSkill(kIdle, 1.f, player);
    // A different skill and a different caster, so the reset has to reach beyond the player's body
    // and beyond one template.
    skills->UseSkill(2, 1.f, enemy);
    ASSERT_EQ(ActiveEffects(player).size() + ActiveEffects(enemy).size(), 3u);
    Tarnwick::Interface().SendEvent(GameResetEvent{});
    EXPECT_EQ(ActiveEffects(player).size() + ActiveEffects(enemy).size(), 0u);
    // Leaving the body is not enough; the instances must be back for reuse. Two idle casts give 2
    // free instances and the enemy's single cast gives 1.
    EXPECT_EQ(Pool().FreeCount(SkillTemplateAddress(kIdle)), 2u);
    EXPECT_EQ(Pool().FreeCount(SkillTemplateAddress(2)), 1u);
}

// With the switch on and the rate at 100, the player's 10 becomes 10 * 1.5 = 15. The companion's
// cast stays at 10 under the same settings, so being of the friend_ camp does not earn the crit,
// and with the switch off the player's own cast stays at 10 too.
TEST_F(SkillTest, SkillCritOnlyOnThePlayersCasts) {
    model->skillCrit = true;
    model->critRate = 100.f;
    Character* enemy = MakeFighter(WhichCamp::enemy);
    Character* companion = MakeFighter(WhichCamp::friend_);
    struct Case {
        Character* caster;
        bool skillCrit;
        float damage;
    } cases[] = {{player, true, 15}, {enemy, true, 10}, {companion, true, 10}, {player, false, 10}};
    for (const Case& c : cases) {
        model->skillCrit = c.skillCrit;
        skills->UseSkill(kIdle, 10.f, c.caster);
        AllSkill* s = LatestEffect(c.caster);
        ASSERT_NE(s, nullptr);
        EXPECT_FLOAT_EQ(s->skillDamage, c.damage) << "camp " << static_cast<int>(c.caster->myCamp);
        // The player casts in the first and the last case. Returning the effect keeps the 15 of
        // the first from being found under the body in the last.
        s->Recycle();
    }
}

// The layer follows the camp and the mirroring follows the caster's scale, each without regard to
// the other. The effect's scale is local: under a caster of -1 its own -1 multiplies out to 1, so
// it is not mirrored in the world.
TEST_F(SkillTest, CampLayerAndMirroring) {
    struct Case {
        WhichCamp camp;
        float scaleX;
        int layer;
        float effectScaleX;
    } cases[] = {{WhichCamp::enemy, -1, layers::EnemyEffect, -1},
                 {WhichCamp::enemy, 1, layers::EnemyEffect, 1},
                 {WhichCamp::friend_, -1, layers::FriendEffect, -1},
                 {WhichCamp::friend_, 1, layers::FriendEffect, 1}};
    for (const Case& c : cases) {
        Character* caster = MakeFighter(c.camp, c.scaleX);
        skills->UseSkill(kIdle, 1.f, caster);
        AllSkill* s = LatestEffect(caster);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->GetNode().Layer(), c.layer);
        EXPECT_EQ(s->GetNode().LocalScale().x, c.effectScaleX) << "caster scale " << c.scaleX;
        EXPECT_EQ(s->GetNode().LocalPosition().x, 0);
        // Reused by the next case: it must start unmirrored again.
        s->Recycle();
        Frames(1);
    }
}

TEST_F(SkillTest, ACastWithoutATemplateIsDropped) {
    // The row is missing and gets added, so the skill has data and lacks just an effect template
    // to build from.
    EditRow(3000, [](SkillDataRow& r) { r.Name = "Skill 3000"; });
    // Compares the plain child count instead of the active effects, so a half-made node left under
    // the body would show.
    const std::size_t children = player->GetNode().FindChild("Body")->ChildCount();
    engine::log::Capture log;
    skills->UseSkill(3000, 5.f, player);
    EXPECT_TRUE(log.Contains("3000")) << "the dropped cast is logged";
    EXPECT_EQ(player->GetNode().FindChild("Body")->ChildCount(), children);
}

// A pooled fighter must take its effects back with it, wherever they hang by then. Otherwise the
// next user of the fighter node would start with effects of the previous one, and a projectile
// would fly on for a caster that is gone.
TEST_F(SkillTest, EffectsGoBackWithTheirPooledFighter) {
    engine::Node* ground = Scene().FindWithTag("GroundLevel");
    ASSERT_NE(ground, nullptr);
    auto make = [] { return BuildFighterNode(false); };
    engine::Node* node = Pool().Take("test enemy", make, *ground);
    auto* enemy = node->GetComponent<Character>();
    enemy->myCamp = WhichCamp::enemy;
    skills->UseSkill(kIdle, 1.f, enemy);
    AllSkill* attached = LatestEffect(enemy);
    skills->UseSkill(kIdle, 2.f, enemy);
    AllSkill* movedAway = LatestEffect(enemy);
    ASSERT_NE(attached, nullptr);
    ASSERT_NE(movedAway, attached);
    // As a shot projectile does: it leaves the caster for the ground.
    movedAway->GetNode().SetParent(ground, true);

    Pool().Return(*node);
    EXPECT_FALSE(Pool().IsTaken(attached->GetNode()));
    EXPECT_FALSE(Pool().IsTaken(movedAway->GetNode()));
    Frames(1);
    // The pool must hand out the same node, or the enemy pointer used below would not describe the
    // fighter just taken.
    ASSERT_EQ(Pool().Take("test enemy", make, *ground), node);
    EXPECT_TRUE(ActiveEffects(enemy).empty());
    EXPECT_FALSE(movedAway->GetNode().ActiveSelf());
}

// Hits the player's fighter through a gate that opens again after 1 s.
class GateProbe : public AllSkill {
  public:
    int hits = 0;
    Character* target = nullptr;
    // The base handler runs before _suffer() is read. The target is compared before PassGate, so
    // touching some other collider never reaches the gate and cannot use up its opening.
    void OnTriggerStay2D(engine::Collider2D& other) override {
        AllSkill::OnTriggerStay2D(other);
        if (_suffer() == target && PassGate(other, 1)) ++hits;
    }
};

// The gate opens at once and then again after each second of contact, so 2.5 s hold hits at about
// 0, 1 and 2 s: three in all.
TEST_F(SkillTest, ARepeatingGateHitsOnceASecond) {
    engine::Node* n = Scene().CreateNode("gate probe");
    // Without gravity the probe stays where it is put, so the contact lasts for the whole
    // measurement.
    n->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
    auto* box = n->AddComponent<engine::BoxCollider2D>();
    box->SetTrigger(true);
    box->SetSize({1, 1});
    auto* probe = n->AddComponent<GateProbe>();
    probe->target = player;
    // The probe does not come from a cast, so it is initialised by hand, with an enemy as its user
    // to make the player an opponent.
    probe->Init(kIdle, 1, 1, {}, WhichCamp::enemy, MakeFighter(WhichCamp::enemy));
    const engine::Vec2 at = player->GetNode().WorldPosition();
    n->SetLocalPosition({at.x, at.y + 0.6f});
    const double start = Scene().GetTime().time;
    ASSERT_TRUE(FramesUntil([&] { return Scene().GetTime().time - start >= 2.5; }, 400));
    EXPECT_EQ(probe->hits, 3);
}

// The effect keeps 0.5 above the living fighter. Once the fighter is dead the link must be cut,
// because its node may still be moved, here from x 3 to x 6, and the effect must not jump along.
TEST_F(SkillTest, FollowingStopsWhenTheFighterDies) {
    skills->UseSkill(kIdle, 1.f, player);
    AllSkill* s = LatestEffect(player);
    ASSERT_NE(s, nullptr);
    Character* enemy = MakeFighter(WhichCamp::enemy);
    enemy->GetNode().SetLocalPosition({3, 1});
    s->FollowCharacter(&enemy->GetNode(), 0.5f);
    Frames(3);
    // Fighters drift with the ground, so the effect is checked against where the fighter is now.
    EXPECT_NEAR(s->GetNode().WorldPosition().x, enemy->GetNode().WorldPosition().x, 0.05f);
    EXPECT_NEAR(s->GetNode().WorldPosition().y, enemy->GetNode().WorldPosition().y + 0.5f, 0.05f);
    enemy->isAlive = false;
    // Gives the effect time to notice the death before its resting place is recorded.
    Frames(2);
    const engine::Vec2 left = s->GetNode().WorldPosition();
    enemy->GetNode().SetLocalPosition({6, 1});
    Frames(3);
    EXPECT_NEAR(s->GetNode().WorldPosition().x, left.x, 1e-4);
    EXPECT_NEAR(s->GetNode().WorldPosition().y, left.y, 1e-4);
}

TEST_F(SkillTest, ProjectilesFlyTowardsTheOtherSide) {
    engine::Node* ground = Scene().FindWithTag("GroundLevel");
    ASSERT_NE(ground, nullptr);
    struct Case {
        WhichCamp camp;
        bool thrown;
        int layer;
        float direction;
    } cases[] = {{WhichCamp::enemy, false, layers::EnemyEffect, -1},
                 {WhichCamp::friend_, false, layers::FriendEffect, 1},
                 {WhichCamp::enemy, true, layers::EnemyThrown, -1},
                 {WhichCamp::friend_, true, layers::FriendThrown, 1}};
    for (const Case& c : cases) {
        // The shooter hangs under the ground instead of the scene's root, as the parent of the
        // caster is where a shot is expected to go.
        engine::Node* node = ground->CreateChild("shooter");
        node->CreateChild("Body");
        node->SetLocalPosition({2, 0});
        auto* caster = node->AddComponent<Character>();
        caster->myCamp = c.camp;
        skills->UseSkill(kIdle, 1.f, caster);
        AllSkill* s = LatestEffect(caster);
        ASSERT_NE(s, nullptr);
        if (c.thrown)
            s->ThrowBullet();
        else
            s->ShootBullet(5);
        // A shot leaves for the node that holds the caster (3 up), a throw for the caster's root
        // (2 up); either starts half a unit in front of the caster's local position.
        EXPECT_EQ(s->GetNode().Parent(), c.thrown ? node : ground);
        EXPECT_EQ(s->GetNode().Layer(), c.layer);
        // A throw also carries a blast area, which must move to the thrown layer together with the
        // projectile, and the projectile is mirrored to its direction of flight.
        if (c.thrown) {
            ASSERT_NE(s->aoeArea.Get(), nullptr);
            EXPECT_EQ(s->aoeArea->Layer(), c.layer);
            EXPECT_EQ(s->GetNode().LocalScale().x, c.direction);
        }
        // With the caster at x 2, an enemy's projectile starts at 2 - 0.5 = 1.5 and a friend's at
        // 2 + 0.5 = 2.5.
        EXPECT_FLOAT_EQ(s->GetNode().LocalPosition().x, node->LocalPosition().x + 0.5f * c.direction);
        const float x0 = s->GetNode().WorldPosition().x;
        Frames(3);
        // Multiplying by the direction turns a flight to the left into a positive distance, so one
        // comparison serves both camps.
        EXPECT_GT((s->GetNode().WorldPosition().x - x0) * c.direction, 0)
            << "camp " << static_cast<int>(c.camp);
        s->Recycle();
    }
}

}  // namespace
}  // namespace tarnwick::testing
