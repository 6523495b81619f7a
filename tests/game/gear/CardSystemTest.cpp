/*
 * Boots the game with a generated card table, triggers cards and compares snapshots of the
 * player's numbers taken before and after. FreshRun comes before the snapshot, so that what the
 * start of a run changes is not counted as the card's work. Effects that are not plain numbers are
 * checked separately: items dealt over time, skill levels, the profession, the calls recorded by
 * the function spy and the lists in the run save. Cards that cannot act, for lack of a row, an
 * item or a learned skill, must log a message and change nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/IDataModel.h"
#include "game/data/ItemData.h"
#include "game/data/RuleIds.h"
#include "game/frame/GearEvents.h"
#include "game/frame/RunEvents.h"
#include "game/gear/ItemCardFixture.h"
#include "game/run/IGameContinueSystem.h"

namespace tarnwick {
namespace {

using testing::Changes;
using testing::ExpectChanges;
using testing::ItemCardTest;
using testing::Is;
using testing::Plus;

// Builds one table row as JSON text. The tier in Ter decides whether the card can be drawn: the
// tests use 1 for offered cards and 0 for the others.
std::string CardRow(int id, int ter, float value = 1, int weight = 10) {
    return "{\"ID\": " + std::to_string(id) + ", \"Name\": \"测试\", \"Description_Chinese\": \"{0}\", " +
           "\"Icon\": 10001, \"Weight\": " + std::to_string(weight) +
           ", \"Value\": " + std::to_string(value) + ", \"MaxLevel\": 5, \"Ter\": " + std::to_string(ter) +
           "}";
}

// Cards 1 to 12 offered, 20 a card without an effect, the professions and the closed path.
std::string CardTable(std::vector<int> offered = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
    std::string s = "[";
    // The text starts as the single character "[", so a size above 1 means a row is already there
    // and a comma is due before the next one.
    const auto add = [&](int id, int ter) { s += (s.size() > 1 ? ",\n" : "") + CardRow(id, ter); };
    // Cards left out of the offered list still get a row, with tier 0. They can be triggered by id
    // but are not drawn.
    for (int id = 1; id <= 12; ++id)
        add(id, std::find(offered.begin(), offered.end(), id) != offered.end() ? 1 : 0);
    add(20, 0);
    for (const ProfessionCard& p : ProfessionCards) add(p.card, 0);
    add(ClosedProfessionCard, 0);
    return s + "]";
}

// Adds up the levels of the learned skills, so a test can count level-ups without knowing which
// skill received them.
int SkillLevels(IPlayerModel& p) {
    int sum = 0;
    for (const auto& e : p.skillList) sum += e.at("skillLevel");
    return sum;
}

// Boots with a chosen set of offered cards and puts a recording spy in the place where cards pass
// on their passive functions.
class CardTest : public ItemCardTest {
  protected:
    void Boot(std::vector<int> offered = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
        // The shipped items: card 11 deals from quality 0 and the professions give emblems.
        BootRun({{"EventData", CardTable(offered)},
                 {"ItemData",
                  ReadFile(std::filesystem::path(TARNWICK_SOURCE_CONTENT) / "tables" / "ItemData.json")}});
        spy_ = InstallFunctionSpy();
    }
    // Returns a reference into the running game's save, so a read after a trigger shows what that
    // trigger wrote.
    PlayerSave_inGame& Save() { return C().GetSystem<IGameContinueSystem>()->playerSave_InGame; }
    testing::FunctionSpy* spy_ = nullptr;
};

TEST_F(CardTest, TheOfferableCardsAreThoseOfTierOneInKeyOrder) {
    Boot({2, 5, 9});
    EXPECT_EQ(Cards()->CardCanGet, (std::vector<int>{2, 5, 9}));
    EXPECT_EQ(Cards()->cardList.size(), 12u + 1 + ProfessionCards.size() + 1);
    std::set<int> drawn;
    // No card has id 0, so the first draw cannot count as a repeat.
    int repeats = 0, previous = 0;
    for (int i = 0; i < 60; ++i) {
        const int card = Cards()->GetACard();
        drawn.insert(card);
        repeats += card == previous;
        previous = card;
    }
    // The rows carry equal weights. If the three cards are equally likely, 60 draws miss one of
    // them with a chance of about 3 * (2/3)^60, or 1 in 10^10.
    EXPECT_EQ(drawn, (std::set<int>{2, 5, 9}));
    EXPECT_GT(repeats, 0);  // a draw takes nothing away
}

// An empty offer must give the NoCard value and a log message, so callers have to check for NoCard
// before they use the result as an id.
TEST_F(CardTest, WithNoOfferableCardNothingIsDrawn) {
    Boot({});
    engine::log::Capture log;
    EXPECT_EQ(Cards()->GetACard(), ICardSystem::NoCard);
    EXPECT_TRUE(log.Contains("no card may be offered"));
}

// A card, the value it is triggered with and the numbers expected to move. An empty change list
// means that nothing may move.
struct CardCase {
    int card;
    float value;
    Changes changes;
};

TEST_F(CardTest, EachAttributeCardChangesItsStatAtOnce) {
    Boot();
    // Some stats take the whole part of the value: 4.9 raises atk and dodge by 4, and 120.9 gives
    // 120 gold. Others keep the fraction, such as def with 4.9 and critRate with 7.5. Cards 3 and
    // 9 raise the maximum and the current amount together.
    const CardCase cases[] = {
        {1, 4.9f, {{"def", Plus(4.9)}}},
        {2, 24, {{"ap", Plus(24)}}},
        {3, 50, {{"mP", Plus(50)}, {"currentMP", Plus(50)}}},
        {4, 8, {{"cDDecrease", Plus(8)}}},
        {5, 4.9f, {{"atk", Plus(4)}}},
        {6, 7.5f, {{"critRate", Plus(7.5)}}},
        {7, 4.9f, {{"dodge", Plus(4)}}},
        {8, 4.5f, {{"steal", Plus(4.5)}}},
        {9, 70, {{"HP_normal", Plus(70)}, {"currentHP", Plus(70)}}},
        {10, 120.9f, {{"Gold", Plus(120)}}},
        {20, 9, {}},
        {ClosedProfessionCard, 9, {}},
    };
    for (const CardCase& c : cases) {
        const std::string what = "card " + std::to_string(c.card);
        // A new run empties the saved lists of the previous case, and the spy is cleared after it,
        // so the checks below see one card each.
        FreshRun();
        spy_->calls.clear();
        const auto before = Numbers();
        // Level 2 is passed for each card, yet the changes equal the bare value: the level is
        // saved but does not multiply the effect.
        Cards()->TriggerACardAndSave(c.card, 2, c.value);
        ExpectChanges(before, Numbers(), c.changes, what);
        EXPECT_TRUE(spy_->calls.empty()) << what;
        EXPECT_TRUE(Model()->itemList.empty()) << what;
        // Id, level and value sit at the same index of three parallel lists. Cards without an
        // effect are recorded too.
        EXPECT_EQ(Save().cardsID_inGame, std::vector<int>{c.card}) << what;
        EXPECT_EQ(Save().cardsLevel_inGame, std::vector<int>{2}) << what;
        EXPECT_EQ(Save().cardsValue_inGame, std::vector<float>{c.value}) << what;
    }
}

TEST_F(CardTest, TheTreasureCardGivesOneItemPerLevelHalfASecondApart) {
    Boot();
    FreshRun();
    std::vector<double> at;
    // Registered after FreshRun, so the times belong to the items of this card. The first one
    // arrives inside the trigger call itself.
    C().RegisterEvent<UpdateItemEvent>([&](UpdateItemEvent) { at.push_back(Now()); });
    const double start = Now();
    Cards()->TriggerACardAndSave(ItemCard, 3, 3);
    ASSERT_EQ(Model()->itemList.size(), 1u);  // the first at once
    Frames(90);
    ASSERT_EQ(at.size(), 3u);
    // The tolerance is one and a half frames at 60 per second, or 0.025 s. With level 3 the items
    // come at 0, 0.5 and 1.0 s.
    EXPECT_NEAR(at[1] - start, 0.5, 1.5 / 60);
    EXPECT_NEAR(at[2] - start, 1.0, 1.5 / 60);
    for (int id : Model()->itemList)
        EXPECT_EQ(C().GetModel<IDataModel>()->itemData()->Find(id)->Quality, ItemCardPool) << id;
}

TEST_F(CardTest, ARunLeftBeforeTheTreasureIsInGetsNoneOfTheRest) {
    Boot();
    FreshRun();
    Cards()->TriggerACardAndSave(ItemCard, 3, 3);
    // One item is already in and two are pending when the run is left. The new run must start
    // empty, and the pending ones, due at 0.5 and 1.0 s, must not reach it.
    LeaveFromSettings();
    FreshRun();
    Frames(90);
    EXPECT_TRUE(Model()->itemList.empty());
}

TEST_F(CardTest, TheTreasureCardWithNoItemToDealGivesNothing) {
    // With an empty item table each of the two levels makes its own attempt, so the message
    // appears twice: at once and half a second later.
    BootRun({{"EventData", CardTable()}, {"ItemData", "[]"}});
    FreshRun();
    engine::log::Capture log;
    Cards()->TriggerACardAndSave(ItemCard, 2, 2);
    Frames(60);
    EXPECT_TRUE(Model()->itemList.empty());
    EXPECT_EQ(log.Count("nothing is given"), 2u);
}

TEST_F(CardTest, TheInsightCardLevelsUpLearnedSkillsAsOftenAsItsLevel) {
    Boot();
    FreshRun();
    Model()->ResetSkill();  // what the starting armour taught
    Model()->GetSkill(3);
    Model()->GetSkill(5);
    Cards()->TriggerACardAndSave(SkillLevelCard, 2, 2);
    // Two skills at level 1 add up to 2, and the card's level of 2 adds two more. Which skill is
    // raised is left open, but the list must not grow.
    EXPECT_EQ(SkillLevels(*Model()), 4);
    EXPECT_EQ(Model()->skillList.size(), 2u);

    // With no skill learned the card must not teach one; it logs the reason and leaves the list
    // empty.
    FreshRun();
    Model()->ResetSkill();
    engine::log::Capture log;
    Cards()->TriggerACardAndSave(SkillLevelCard, 2, 2);
    EXPECT_TRUE(Model()->skillList.empty());
    EXPECT_TRUE(log.Contains("no skill learned to level up"));
}

// Expected effects of a profession card. The passive flag tells whether the card's id is also
// handed to the equipment functions.
struct ProfessionCase {
    int card;
    Changes changes;  // besides the hit points, which ProfessionCards lists
    bool passive;
};

TEST_F(CardTest, EachProfessionCardRaisesHealsSetsTheProfessionAndGivesItsEmblem) {
    Boot();
    // Plus is a difference from the snapshot, while Is names the final value: card 2002 adds 20 to
    // cDDecrease but sets cDDecrease_Rate to 2.
    const ProfessionCase cases[] = {
        {1000, {{"damageRelease_Range_Rate", Plus(30)}}, true},
        {1001, {{"cDDecrease", Plus(20)}}, true},
        {1002, {{"critRate", Plus(20)}}, true},
        {1003, {{"damageDesRate", Plus(10)}}, true},
        {2000, {}, true},
        {2001,
         {{"ap", Plus(100)}, {"mPSpendDecrease", Plus(-20)}, {"skills.RestoreMPEndBattle", Plus(40)}},
         false},
        {2002, {{"cDDecrease", Plus(20)}, {"cDDecrease_Rate", Is(2)}}, false},
        {2003, {{"SkillDamageRate", Plus(20)}}, true},
    };
    for (const ProfessionCase& c : cases) {
        const std::string what = "card " + std::to_string(c.card);
        const ProfessionCard* p = FindProfessionCard(c.card);
        ASSERT_TRUE(p) << what;
        FreshRun();
        spy_->calls.clear();
        auto chosen = Record<ChooseProfessionalEvent>();
        Changes changes = c.changes;
        // The raise of the maximum and the healing come from separate fields of the profession's
        // row, because they can differ, as for card 2002 in the next test.
        changes.push_back({"HP_normal", Plus(p->raiseHP)});
        changes.push_back({"currentHP", Plus(p->healHP)});
        const auto before = Numbers();
        Cards()->TriggerACardAndSave(c.card, 1, 0);
        ExpectChanges(before, Numbers(), changes, what);
        EXPECT_EQ(Profession()->Player_Professional.Value(), p->profession) << what;
        EXPECT_EQ(Model()->itemList, std::vector<int>{p->emblem}) << what;
        // A passive card must make exactly one call, with its own id and the value 0; for the
        // others the expected list stays empty.
        std::vector<testing::FunctionSpy::Call> passive;
        if (c.passive) passive.push_back({c.card, 0, false});
        EXPECT_EQ(spy_->calls, passive) << what;
        // Asserted before front() is used below, which needs a non-empty list.
        ASSERT_EQ(chosen->size(), p->announces ? 1u : 0u) << what;
        if (p->announces) {
            EXPECT_EQ(chosen->front().professional, p->profession) << what;
        }
    }
    // The two first choices announce the two paths.
    EXPECT_TRUE(FindProfessionCard(1000)->announces && FindProfessionCard(2000)->announces);
}

TEST_F(CardTest, ProfessionTwoThousandTwoRaisesAThousandButHealsEightHundred) {
    Boot();
    FreshRun();
    const float hp = Model()->HP_normal.Value();
    Cards()->TriggerACardAndSave(2002, 1, 0);
    EXPECT_FLOAT_EQ(Model()->HP_normal.Value(), hp + 1000);
    // A fresh run starts at 100 current hit points, so the result is 900: the healing follows its
    // own figure, not the raise of 1000.
    EXPECT_FLOAT_EQ(Model()->currentHP.Value(), 100 + 800);
}

TEST_F(CardTest, ACardWithoutARowIsLoggedSkippedAndNotSaved) {
    Boot();
    FreshRun();
    engine::log::Capture log;
    const auto before = Numbers();
    // Ids 13 and 14 lie in the gap between the generated cards 12 and 20. Both entry points are
    // tried, with and without saving, and the save must stay empty so that a continued run does
    // not meet an unknown card.
    Cards()->TriggerACardAndSave(13, 1, 5);
    Cards()->TriggerACard(14, 1, 5);
    ExpectChanges(before, Numbers(), {}, "cards 13 and 14");
    EXPECT_TRUE(Save().cardsID_inGame.empty());
    EXPECT_TRUE(log.Contains("no row for card 13"));
    EXPECT_TRUE(log.Contains("no row for card 14"));
}

}  // namespace
}  // namespace tarnwick
