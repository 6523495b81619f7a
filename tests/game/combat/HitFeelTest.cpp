/*
 * Checks the reaction to heavy hits: the struck fighter's sprites hold their picture for a moment
 * and the screen shakes, while game time runs on. Hits go straight into the fighter's Damaged1,
 * and the tests then read the hold from the sprites and the shake from the engine's screen
 * feedback module. Both outlast the hit by some frames, so a test must let them end before it
 * judges another hit.
 */
#include <array>

#include "CombatFixture.h"
#include "engine/render/ScreenFeedback.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/HitFeel.h"
#include "game/frame/ITimeSystem.h"

namespace tarnwick::testing {
namespace {

using engine::render::ScreenFeedback;
using engine::render::SpriteRenderer;

class HitFeelTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        ground->AddComponent<HitFeel>();
        enemy = Spawn(Prop(1, 1000));
        Frames(2);
    }
    SpriteRenderer* Body() { return enemy->body_sprite->GetComponent<SpriteRenderer>(); }
    ScreenFeedback& Feedback() { return engine_->Module<ScreenFeedback>(); }
    OtherCharacter* enemy = nullptr;
};

TEST_F(HitFeelTest, OnlyCritsAndBigSharesOfTheHitPointsAreHeavy) {
    struct Case {
        float damage;
        bool crit;
        bool heavy;
    };
    // 1000 HP: the line is at 12 %.
    const Case cases[] = {
        {5, false, false},     {119, false, false}, {121, false, true},
        {5, true, true},       {0.9f, true, false},  // below 1 shows no number, so no feel either
    };
    for (const Case& c : cases) {
        // Without this a hold or shake left by the previous heavy case would make a light hit look
        // heavy.
        Body()->ReleaseHold();
        Frames(30);  // the last shake has died away
        ASSERT_FALSE(Feedback().Active());
        enemy->Damaged1(c.damage, DamageType::normal, c.crit);
        EXPECT_EQ(Body()->Held(), c.heavy) << c.damage << (c.crit ? " crit" : "");
        EXPECT_EQ(Feedback().Active(), c.heavy) << c.damage;
    }
}

TEST_F(HitFeelTest, ADodgeOrATickNeverStopsTheDrawing) {
    for (DamageType t : {DamageType::dodge, DamageType::posion_orgin, DamageType::burn_orgin}) {
        // 900 of 1000 hit points and a crit would be heavy twice over; the damage type alone has
        // to rule it out.
        enemy->Damaged1(900, t, true);
        EXPECT_FALSE(Body()->Held());
        EXPECT_FALSE(Feedback().Active());
    }
}

TEST_F(HitFeelTest, TheStopIsDrawnOnlyAndEndsOnRealTimeWithTheShakeBackAtZero) {
    // This system may be absent, in which case its clock is not checked.
    auto* time = Tarnwick::Interface().GetSystem<ITimeSystem>();
    // A speed other than 1 shows whether the stop touches the time scale: five frames must still
    // advance game time by 5 x 2.5 frame lengths.
    engine_->SetTimeScale(2.5f);
    const double gameBefore = engine_->GetTime().time;
    const double timerBefore = time ? time->CurrentSeconds() : 0;
    enemy->Damaged1(50, DamageType::attack, true);
    ASSERT_TRUE(Body()->Held());
    // A few frames: the hold is over, time ran on at the speed it was set to.
    Frames(5);
    EXPECT_FALSE(Body()->Held());
    EXPECT_FLOAT_EQ(engine_->TimeScale(), 2.5f);
    EXPECT_NEAR(engine_->GetTime().time - gameBefore, 5 * kDt * 2.5, 1e-4);
    if (time) {
        EXPECT_NEAR(time->CurrentSeconds() - timerBefore, 5 * kDt * 2.5, 1e-3);
    }
    Frames(20);
    EXPECT_FALSE(Feedback().Active());
    EXPECT_EQ(Feedback().ShakeOffset(), (engine::Vec2{0, 0})) << "exactly back, not nearly";
}

TEST_F(HitFeelTest, EveryPartOfTheStruckFighterHoldsAndNoOneElse) {
    OtherCharacter* other = Spawn(Prop(1, 1000));
    Frames(2);
    // Half the hit points without a crit, so the size of the hit alone makes it heavy.
    enemy->Damaged1(500, DamageType::normal, false);
    // These are drawn by separate renderers; one left out would keep moving while the rest of the
    // fighter stands still.
    const std::array<engine::Node*, 4> struck{enemy->body_sprite, enemy->weapon, enemy->armor, enemy->hand_L};
    for (engine::Node* n : struck) EXPECT_TRUE(n->GetComponent<SpriteRenderer>()->Held()) << n->Name();
    EXPECT_FALSE(other->body_sprite->GetComponent<SpriteRenderer>()->Held());
}

}  // namespace
}  // namespace tarnwick::testing
