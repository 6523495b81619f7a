/*
 * Drives the skill bar in the booted scene: what the slots show, when a press casts, how
 * cool-downs run and are cut, and when automatic casting steps in. A cast makes its slot unusable
 * and shows the mask, while the bar runs from 1 down to 0 and then frees the slot again. The tests
 * prepare rows with EditRow or MakePlain, fill the slots with Hold, then tap, send events or let
 * time pass, and read the nodes back. Rows are rewritten before Hold fills the slots from them,
 * and a recorder is made before the action it should catch.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "SkillBarFixture.h"
#include "engine/ui/Button.h"
#include "game/frame/CombatEvents.h"
#include "game/frame/RunEvents.h"
#include "game/frame/SkillEvents.h"

namespace tarnwick {
namespace {

using testing::SkillBarTest;

// Skills with an MP cost in the shipped table; the tests rewrite their rows as they need.
constexpr int kA = 2, kB = 6, kC = 7, kD = 12;

// Below 1000 the fraction is cut and the unit stays empty. From 1000 on, the figure is divided by
// its unit and shown with three decimals, a thousandth above the plain quotient: 12345 / 1000 =
// 12.345 reads 12.346.
TEST(SkillWindowFormat, DamageUnitsAndTheirLimit) {
    struct Case {
        float damage;
        const char* number;
        const char* unit;
    };
    const Case cases[] = {
        {85, "85", ""},
        {999.9f, "999", ""},
        {12345, "12.346", "k"},
        {1000, "1.001", "k"},
        {2500000, "2.501", "m"},
        {1.5e9f, "1.501", "b"},
        // Past billions the unit stays "b" and the figure grows.
        {5e12f, "5000.001", "b"},
    };
    for (const Case& c : cases) {
        const auto label = SkillWindow::FormatDamage(c.damage);
        EXPECT_EQ(label.number, c.number) << c.damage;
        EXPECT_EQ(label.unit, c.unit) << c.damage;
    }
}

TEST_F(SkillBarTest, SlotShowsIconNameLevelCostAndDamage) {
    EditRow(kA, [](SkillDataRow& r) {
        r.MPSpend = 30;
        r.SpendSort = 0;
        r.BaseDamage = {12345};
        // With no change per level and no coefficients, the figure stays 12345 although the slot
        // is at level 2 and whatever the player's attributes are.
        r.BaseDamage_Change = {0};
        r.ADCoe = {0};
        r.APCoe = {0};
    });
    EditRow(kB, [](SkillDataRow& r) {
        r.MPSpend = 12.7f;
        // SpendSort 1 is a cost in hit points. The label cuts the fraction, so 12.7 reads 12.
        r.SpendSort = 1;
        r.BaseDamage = {85};
        r.BaseDamage_Change = {0};
        r.ADCoe = {0};
        r.APCoe = {0};
    });
    model->mPSpendDecrease = 10.f;
    Hold({kA, kB});
    model->GetSkill(kA);  // level 2
    Frames(2);

    ASSERT_TRUE(Slot(0)->ActiveSelf());
    ASSERT_TRUE(Slot(1)->ActiveSelf());
    EXPECT_FALSE(Slot(2)->ActiveSelf());
    EXPECT_EQ(TextOf(0, "Level"), "Lv.2");
    EXPECT_EQ(TextOf(0, "Name"), data->skillData()->GetValue(kA)->Name_Chinese);
    EXPECT_TRUE(Slot(0)->Find("Image")->GetComponent<engine::ui::Image>()->sprite);
    // MP costs show the reduction; HP costs show the row's whole amount.
    EXPECT_TRUE(Slot(0)->Find("Spend/MP")->ActiveSelf());
    EXPECT_FALSE(Slot(0)->Find("Spend/HP")->ActiveSelf());
    EXPECT_EQ(TextOf(0, "Spend/MP"), "20");
    EXPECT_TRUE(Slot(1)->Find("Spend/HP")->ActiveSelf());
    EXPECT_FALSE(Slot(1)->Find("Spend/MP")->ActiveSelf());
    EXPECT_EQ(TextOf(1, "Spend/HP"), "12");

    EXPECT_EQ(TextOf(0, "Damage/Num"), "12.346");
    EXPECT_TRUE(Slot(0)->Find("Damage/Unit")->ActiveSelf());
    EXPECT_EQ(TextOf(0, "Damage/Unit"), "k");
    EXPECT_EQ(TextOf(1, "Damage/Num"), "85");
    EXPECT_FALSE(Slot(1)->Find("Damage/Unit")->ActiveSelf());

    // A stat change refreshes the figures.
    model->SkillDamageRate = 200.f;
    // No frame has passed since the change, so the label must follow the model directly: 85 * 200
    // / 100 = 170.
    EXPECT_EQ(TextOf(1, "Damage/Num"), "170");
}

// The veil lies over a slot while current mana is below the reduced cost. Mana equal to the cost
// is enough to lift it, as 50 against 50 shows.
TEST_F(SkillBarTest, ManaOverlayFollowsTheCostAndCurrentMana) {
    EditRow(kA, [](SkillDataRow& r) {
        r.MPSpend = 50;
        r.SpendSort = 2;  // whatever the sort, the test is against mana
    });
    model->currentMP = 40.f;
    Hold({kA});
    engine::Node* veil = Slot(0)->FindChild("InMP");
    EXPECT_TRUE(veil->ActiveSelf());
    model->currentMP = 50.f;
    EXPECT_FALSE(veil->ActiveSelf());
    // Brings the cost down to 50 - 15 = 35, which the next two values enclose: 36 leaves the slot
    // clear, 34 covers it.
    model->mPSpendDecrease_OneBattle = 15.f;
    model->currentMP = 36.f;
    EXPECT_FALSE(veil->ActiveSelf());
    model->currentMP = 34.f;
    EXPECT_TRUE(veil->ActiveSelf());
}

// The bar loses 1/T per second. With T = 2 it stands at 0.5 after one second and at 0 after two,
// when the slot becomes usable and a new press casts again.
TEST_F(SkillBarTest, PressCastsOnceAndCoolsDownAtOneOverT) {
    MakePlain(kA, 4);
    model->cDDecrease = 100.f;  // half the cool-down: T = 2 s
    Hold({kA});
    auto casts = Record<PlayerUseSkillEvent>();

    ASSERT_TRUE(TapSlot(0));
    ASSERT_EQ(casts->size(), 1u);
    EXPECT_EQ(casts->back().pos, 0);
    EXPECT_FALSE(Usable(0));
    EXPECT_TRUE(MaskShown(0));
    ASSERT_TRUE(TapSlot(0));
    EXPECT_EQ(casts->size(), 1u) << "a press while cooling down does nothing";

    Seconds(1);
    // At 60 frames a second the bar moves by about 0.008 per frame, so the tolerance allows for
    // three frames or so.
    EXPECT_NEAR(Progress(0)->Value(), 0.5f, 0.03f);
    EXPECT_FALSE(Usable(0));
    Seconds(1.05f);
    EXPECT_FLOAT_EQ(Progress(0)->Value(), 0);
    EXPECT_TRUE(Usable(0));
    ASSERT_TRUE(TapSlot(0));
    EXPECT_EQ(casts->size(), 2u);
}

// A refused press must not start the cool-down, or the slot would be locked without having cast
// anything.
TEST_F(SkillBarTest, PressRefusedForLackOfManaLeavesTheSlotUsable) {
    EditRow(kA, [](SkillDataRow& r) {
        r.MPSpend = 50;
        r.SpendSort = 0;
    });
    model->currentMP = 10.f;
    Hold({kA});
    auto casts = Record<PlayerUseSkillEvent>();
    bar->PressSlot(0);
    EXPECT_TRUE(casts->empty());
    EXPECT_TRUE(Usable(0));
    EXPECT_FALSE(MaskShown(0));
    model->currentMP = 60.f;
    bar->PressSlot(0);
    EXPECT_EQ(casts->size(), 1u) << "the slot still casts once the mana is there";
}

// Slots past the owned skills are hidden and cannot be tapped, so PressSlot is called directly.
// Neither a cast nor a cool-down may start there.
TEST_F(SkillBarTest, PressOnASlotPastTheOwnedSkillsDoesNothing) {
    MakePlain(kA, 4);
    Hold({kA});
    auto casts = Record<PlayerUseSkillEvent>();
    bar->PressSlot(2);
    bar->PressSlot(3);
    EXPECT_TRUE(casts->empty());
    EXPECT_TRUE(Usable(2));
    EXPECT_FALSE(MaskShown(2));
    EXPECT_TRUE(Usable(3));
}

// Skills of type 0 wait one second after the battle starts and then go in slot order, 0.3 s apart:
// 1.0, 1.3 and 1.6. The cool-down of 100 s keeps any of them from casting twice in the two seconds
// watched.
TEST_F(SkillBarTest, ThreeAutoSkillsCastOneSecondAfterBattleStartThenEveryPointThree) {
    for (int id : {kA, kB, kC}) MakePlain(id, 100, 0);
    Hold({kA, kB, kC});
    Send(AutoSkill{true});
    auto casts = Record<PlayerUseSkillEvent>();
    std::vector<double> at;
    // Record keeps the events but not their times, so a second listener notes when each one came.
    auto handle = Tarnwick::Interface().RegisterEvent<PlayerUseSkillEvent>(
        [this, &at](PlayerUseSkillEvent) { at.push_back(Now()); });
    const double start = Now();
    Send(BattleStartEvent{});
    Seconds(2);
    handle.UnRegister();
    ASSERT_EQ(casts->size(), 3u);
    const double expected[] = {1.0, 1.3, 1.6};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ((*casts)[static_cast<std::size_t>(i)].pos, i);
        // The tolerance is one and a half frames at 60 a second, since a cast can only fall on a
        // frame.
        EXPECT_NEAR(at[static_cast<std::size_t>(i)] - start, expected[i], 1.5 / 60) << i;
    }
}

// PlayerReborn sets off the same kind of opening cast, but only once automatic casting is on.
TEST_F(SkillBarTest, AutoCastByType) {
    // Type 1 casts at once at battle start, type 3 and 2 wait for a hand.
    MakePlain(kA, 100, 1);
    MakePlain(kB, 100, 3);
    MakePlain(kC, 100, 2);
    Hold({kA, kB, kC});
    auto casts = Record<PlayerUseSkillEvent>();
    Send(PlayerReborn{});
    EXPECT_TRUE(casts->empty()) << "automatic casting is off";
    Send(AutoSkill{true});
    Send(PlayerReborn{});
    ASSERT_EQ(casts->size(), 1u);
    EXPECT_EQ(casts->back().skillID, kA);
    // The type 1 skill cast before any frame passed; the extra time shows that the other two do
    // not follow late.
    Seconds(2);
    EXPECT_EQ(casts->size(), 1u);
}

// A round takes 0.5 s of cool-down and 0.3 s of waiting, so by 0.9 s both skills have cast a
// second time, 2 + 2 = 4. The type 3 skill takes part too: it waits for a hand at the start but
// recasts once it has been used in battle.
TEST_F(SkillBarTest, ReadySkillsRecastInBattleButNotAnEmptiedSlot) {
    MakePlain(kA, 0.5f, 0);
    MakePlain(kB, 0.5f, 3);
    Hold({kA, kB});
    Send(AutoSkill{true});
    model->inBattle = true;
    auto casts = Record<PlayerUseSkillEvent>();
    ASSERT_TRUE(TapSlot(0));
    ASSERT_TRUE(TapSlot(1));
    ASSERT_EQ(casts->size(), 2u);
    // Both bars finish after 0.5 s and recast 0.3 s later.
    Seconds(0.9f);
    EXPECT_EQ(casts->size(), 4u);

    // The skill in slot 1 is forgotten between its bar finishing and the recast.
    ASSERT_TRUE(FramesUntil([&] { return Usable(1); }, 60));
    const std::size_t before = casts->size();
    model->ForgetSkill(kB);
    Seconds(0.4f);
    // Slot 0 may go on casting meanwhile, so only casts from slot 1 count as a failure.
    for (std::size_t i = before; i < casts->size(); ++i) EXPECT_NE((*casts)[i].pos, 1);
    EXPECT_TRUE(Usable(1));

    // Out of battle nothing recasts.
    model->inBattle = false;
    // The first second lets recasts that were already waiting run out; the count is then held
    // against a further second.
    Seconds(1);
    const std::size_t settled = casts->size();
    Seconds(1);
    EXPECT_EQ(casts->size(), settled);
}

// Taking 0.4 off a bar at 0.3 would go below 0. The bar stops at 0.001 instead, so the cool-down
// still ends in its normal way on the next frame.
TEST_F(SkillBarTest, FortyPercentOffABarAtPointThreeLeavesAThousandthThenReady) {
    MakePlain(kA, 1);
    Hold({kA});
    ASSERT_TRUE(TapSlot(0));
    ASSERT_TRUE(FramesUntil([&] { return Progress(0)->Value() <= 0.3f; }, 120));
    Send(DecreaseSomeSkillCDEvent{kA, 40});
    EXPECT_FLOAT_EQ(Progress(0)->Value(), 0.001f);
    EXPECT_FALSE(Usable(0));
    Frames(1);
    EXPECT_TRUE(Usable(0));
}

// The percentage is of the full bar, not of what is left: 25 percent off 0.8 leaves 0.55, not 0.6.
TEST_F(SkillBarTest, DecreaseTakesThePercentOffTheFullBar) {
    MakePlain(kA, 10);
    Hold({kA});
    ASSERT_TRUE(TapSlot(0));
    Seconds(2);  // 0.8 left
    const float before = Progress(0)->Value();
    Send(DecreaseSomeSkillCDEvent{kA, 25});
    EXPECT_NEAR(Progress(0)->Value(), before - 0.25f, 1e-4f);
    Send(DecreaseSomeSkillCDEvent{kB, 25});  // not owned: nothing
    EXPECT_NEAR(Progress(0)->Value(), before - 0.25f, 1e-4f);
}

// A full cut takes another path than a partial one: it frees the slot at once and leaves the bar
// alone, which is at about 0.9 after one of ten seconds. A press must work even while that bar is
// still running.
TEST_F(SkillBarTest, HundredPercentMakesTheSlotUsableAtOnce) {
    MakePlain(kA, 10);
    Hold({kA});
    auto casts = Record<PlayerUseSkillEvent>();
    ASSERT_TRUE(TapSlot(0));
    Seconds(1);
    Send(DecreaseSomeSkillCDEvent{kA, 100});
    EXPECT_TRUE(Usable(0));
    EXPECT_FALSE(MaskShown(0));
    EXPECT_GT(Progress(0)->Value(), 0.5f) << "the bar runs on undisturbed";
    ASSERT_TRUE(TapSlot(0));
    EXPECT_EQ(casts->size(), 2u);
}

TEST_F(SkillBarTest, RandomClearsConsiderOnlyOwnedTimedSlots) {
    MakePlain(kA, 10);
    MakePlain(kB, 10);
    EditRow(kC, [](SkillDataRow& r) {
        r.CoolDown = 9999;  // not timed
        r.MPSpend = 0;
    });
    Hold({kA, kB, kC});
    // All three start cooling; slot 2, not being timed, has to stay unusable through every clear
    // below.
    for (int i : {0, 1, 2}) ASSERT_TRUE(TapSlot(i));
    // A hidden slot's bar left part-way must not count as a running cool-down.
    Progress(3)->SetValue(0.5f);
    Seconds(1);

    Send(ClearSomeRandomSkillCDEvent{});
    Frames(2);
    // Either of the two timed slots may be picked, so the test counts the freed ones. The second
    // clear has just one candidate left, which makes its result certain.
    const int clearedOne = (Usable(0) ? 1 : 0) + (Usable(1) ? 1 : 0);
    EXPECT_EQ(clearedOne, 1);
    EXPECT_FALSE(Usable(2));
    Send(ClearSomeRandomSkillCDEvent{});
    Frames(2);
    EXPECT_TRUE(Usable(0));
    EXPECT_TRUE(Usable(1));
    EXPECT_FALSE(Usable(2));
    EXPECT_FLOAT_EQ(Progress(3)->Value(), 0.5f);

    // Both timed slots are set cooling again, so that the all-at-once form has more than one to
    // free.
    for (int i : {0, 1}) ASSERT_TRUE(TapSlot(i));
    Send(ClearAllRandomSkillCDEvent{});
    Frames(2);
    EXPECT_TRUE(Usable(0));
    EXPECT_TRUE(Usable(1));
    EXPECT_FALSE(Usable(2));
}

// Compares three ways to end cool-downs: by slot number, for all slots at once, and after a
// battle. The 10 s cool-downs cannot run out by themselves in the time that passes here.
TEST_F(SkillBarTest, ClearAllAndOneSlotAndAfterBattle) {
    MakePlain(kA, 10);
    MakePlain(kB, 10);
    Hold({kA, kB});
    ASSERT_TRUE(TapSlot(0));
    ASSERT_TRUE(TapSlot(1));
    Send(ClearPosSkillCD{1});
    Frames(2);
    EXPECT_FALSE(Usable(0));
    EXPECT_TRUE(Usable(1));
    Send(ClearAllSkillCD{});
    Frames(2);
    EXPECT_TRUE(Usable(0));

    ASSERT_TRUE(TapSlot(0));
    Send(BattleEndEvent{});
    // The end of a battle clears the slots after a delay: nothing has happened at 1.4 s, and by
    // 1.6 s it is done.
    Seconds(1.4f);
    EXPECT_FALSE(Usable(0));
    Seconds(0.2f);
    EXPECT_TRUE(Usable(0));
}

// Losing the last skill leaves an empty list, and the bar must still go through its slots then, or
// slot 0 would keep showing the forgotten skill.
TEST_F(SkillBarTest, ForgettingTheOnlySkillHidesSlotZero) {
    MakePlain(kA, 10);
    Hold({kA});
    ASSERT_TRUE(Slot(0)->ActiveSelf());
    model->ForgetSkill(kA);
    Frames(2);
    EXPECT_FALSE(Slot(0)->ActiveSelf());
    // Learning again shows it once more, ready.
    Hold({kB});
    EXPECT_TRUE(Slot(0)->ActiveSelf());
    EXPECT_EQ(TextOf(0, "Name"), data->skillData()->GetValue(kB)->Name_Chinese);
}

// Slot 0 is cooling down when the reset comes. The slots and the mask must go without a frame
// passing, and after GameStartEvent the slot is usable although its 10 s are not over.
TEST_F(SkillBarTest, ResetHidesEverySlotAndGameStartMakesThemUsable) {
    MakePlain(kA, 10);
    Hold({kA, kB});
    ASSERT_TRUE(TapSlot(0));
    model->ResetSkill();
    EXPECT_FALSE(Slot(0)->ActiveSelf());
    EXPECT_FALSE(Slot(1)->ActiveSelf());
    EXPECT_FALSE(MaskShown(0));
    Send(GameStartEvent{});
    EXPECT_TRUE(Usable(0));
}

// The incoming event names a slot and the outgoing one the skill in it, so slot 1 becomes the id
// of kB. Slots 2 and 3 hold nothing and must send nothing.
TEST_F(SkillBarTest, EatingASkillSendsItsIdAndSkipsEmptySlots) {
    Hold({kA, kB});
    auto eaten = Record<EatSomeSkillEvent>();
    Send(WillEatSomeSkillEvent{1});
    ASSERT_EQ(eaten->size(), 1u);
    EXPECT_EQ(eaten->back().skillID, kB);
    Frames(2);
    EXPECT_TRUE(Slot(0)->ActiveSelf()) << "rebuilt";
    Send(WillEatSomeSkillEvent{2});
    Send(WillEatSomeSkillEvent{3});
    EXPECT_EQ(eaten->size(), 1u);
    EXPECT_TRUE(Slot(1)->ActiveSelf()) << "an empty slot eats nothing and hides nothing";
}

// The Close buttons are visible from WillChangeSomeSkillEvent until FinishForgetSomeSkillEvent. A
// tap on one asks for the forget window and passes along the slot and its skill, with eatSkill
// false.
TEST_F(SkillBarTest, ForgetButtonsShowWhileASkillIsBeingReplaced) {
    Hold({kA, kB});
    engine::Node* close = Slot(1)->FindChild("Close");
    EXPECT_FALSE(close->ActiveSelf());
    Send(WillChangeSomeSkillEvent{kC, kC});
    EXPECT_TRUE(close->ActiveSelf());
    auto opened = Record<OpenForgetWindowEvent>();
    ASSERT_TRUE(TapNode(close));
    ASSERT_EQ(opened->size(), 1u);
    EXPECT_EQ(opened->back().pos, 1);
    EXPECT_EQ(opened->back().skillID, kB);
    EXPECT_FALSE(opened->back().eatSkill);
    Send(FinishForgetSomeSkillEvent{});
    EXPECT_FALSE(close->ActiveSelf());
}

// At 60 frames a second, 3 frames are 0.05 s and too short, while 9 are 0.15 s and past the 0.1 s
// limit. The next 30 frames show that holding on does not open the description again.
TEST_F(SkillBarTest, LongPressOpensTheDescription) {
    Hold({kA, kD});
    auto opened = Record<OpenSkillDesPanel>();
    const engine::Vec2 at = CentreOf(Slot(1)->FindChild("BG"));
    Pointer().PointerDown(at);
    Frames(3);
    EXPECT_TRUE(opened->empty()) << "not yet held 0.1 s";
    Frames(6);
    ASSERT_EQ(opened->size(), 1u);
    EXPECT_EQ(opened->back().skillID, kD);
    Frames(30);
    EXPECT_EQ(opened->size(), 1u) << "once per press";
    // The panel is examined after the release, so it has to stay open when the pointer goes up.
    Pointer().PointerUp(at);
    Frames(3);
    engine::Node* panel = Scene().Find("Canvas/Game/SkillDesPanel");
    ASSERT_TRUE(panel->ActiveSelf());
    const std::string name = panel->FindChild("Name")->GetComponent<engine::ui::Text>()->GetText();
    EXPECT_EQ(name, data->skillData()->GetValue(kD)->Name_Chinese + " <size=50>Lv.1</size>");
}

// A profile saved with automatic casting on, read at launch.
class SkillBarAutoProfileTest : public SkillBarTest {
  protected:
    // Runs before the game boots, because the setting is read at launch. The stream is a temporary
    // that closes at the end of its statement, so the file is complete by then.
    void BeforeBoot() override {
        std::filesystem::create_directories(DataDir());
        std::ofstream(DataDir() / "PlayerSave") << R"({"AutoSkill": true})";
    }
};

// No AutoSkill event is sent here, so the cast can only come from the saved setting. A type 1
// skill casts as the battle starts, which is why no time needs to pass.
TEST_F(SkillBarAutoProfileTest, TheProfileSettingStartsAutomaticCasting) {
    ASSERT_TRUE(bar->autoSkill);
    MakePlain(kA, 100, 1);
    Hold({kA});
    auto casts = Record<PlayerUseSkillEvent>();
    Send(BattleStartEvent{});
    EXPECT_EQ(casts->size(), 1u);
}

}  // namespace
}  // namespace tarnwick
