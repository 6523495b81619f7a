// The card window: the draw of three different cards and what is saved of it, card levels by level
// number, the pick, the profession cards, and the free redraw of the first level.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "RewardPanelsFixture.h"
#include "game/frame/TextFormat.h"
#include "game/gear/ICardSystem.h"
#include "game/player/IProfessionalSystem.h"
#include "game/run/ILevelSystem.h"
#include "game/ui/PanelText.h"

namespace tarnwick::testing {
namespace {

// Card 1's text also names the card's level, as a card text may.
constexpr const char* kShipped = "护甲+{0}\"";
// The closing quote of the JSON string is part of both texts, so the search matches only where the
// card text ends right after {0}, and the edited table stays valid JSON.
constexpr const char* kWithLevel = "护甲+{0}（{1}级）\"";

class CardWindowTest : public RewardPanelsTest {
  protected:
    // Edits the shipped table as raw text, which leaves every other card as it is. If the phrase
    // is no longer in the table the expectation fails and the table is handed on unchanged. The
    // base fixture's replacements are kept, with EventData set on top.
    Tables Replacements() override {
        std::string cards = ReadFile(std::filesystem::path(TARNWICK_SOURCE_CONTENT) / "tables" / "EventData.json");
        const auto at = cards.find(kShipped);
        EXPECT_NE(at, std::string::npos);
        if (at != std::string::npos) cards.replace(at, std::string(kShipped).size(), kWithLevel);
        Tables tables = RewardPanelsTest::Replacements();
        tables["EventData"] = cards;
        return tables;
    }
    void SetLevel(int level) { C().GetSystem<ILevelSystem>()->Level = level; }
    void SetProfession(int id) { C().GetSystem<IProfessionalSystem>()->Player_Professional = id; }
    ICardSystem* CardSystem() { return C().GetSystem<ICardSystem>(); }
    const EventDataRow* Card(int id) { return data->eventData()->Find(id); }
};

TEST_F(CardWindowTest, ThreeDifferentOfferableCardsAreDrawnSavedAndShownAfterAPause) {
    SetLevel(1);
    Send(GetNormalCard{});
    // The two waits bracket the pause: the window is still closed after 0.6 s and open by 1.4 s.
    Seconds(0.6f);
    EXPECT_FALSE(Shown("CardWindow"));
    Seconds(0.8f);
    ASSERT_TRUE(Shown("CardWindow"));
    const std::vector<int> offer = Cards()->cardID;
    ASSERT_EQ(offer.size(), 3u);
    // A set drops duplicates, so three entries mean three different cards.
    EXPECT_EQ(std::set<int>(offer.begin(), offer.end()).size(), 3u);
    const auto& canGet = CardSystem()->CardCanGet;
    for (int id : offer) EXPECT_NE(std::find(canGet.begin(), canGet.end(), id), canGet.end()) << id;
    EXPECT_EQ(RunSave()->willGet_InGame.card_willGet, offer);
    EXPECT_NE(SavedFile("WillGetDataInGame").find(std::to_string(offer[2])), std::string::npos);
    EXPECT_TRUE(Shown("CardWindow/Update"));
}

TEST_F(CardWindowTest, CardLevelsFollowTheLevelNumberAndTheCardsLimit) {
    struct Case {
        int level;
        int card;
        // The lowest and highest card level that must turn up over all the draws, both exactly. At
        // level 20, card 1 ranges from 2 to 5, while card 12 is held to 1 and 2 by its own limit.
        int lowest, highest;
    };
    // Card 1 may reach level 5, card 12 level 2, card 11 level 3.
    const Case cases[] = {{1, 1, 1, 1}, {3, 1, 1, 1}, {8, 1, 1, 2}, {20, 1, 2, 5}, {20, 12, 1, 2}, {20, 11, 1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " card " << c.card);
        SetLevel(c.level);
        std::set<int> seen;
        // The second id switches between 1 and 2 so that the three stay different: card 1 gives
        // {1, 2, 3} and card 12 gives {12, 1, 3}.
        const std::vector<int> saved{c.card, c.card == 1 ? 2 : 1, 3};
        // The saved offer fixes the cards but not their levels, which are rolled anew each time.
        // Forty rolls give both ends of the range a chance to appear.
        for (int draw = 0; draw < 40; ++draw) {
            Send(GetNormalCard{&saved});
            const int lv = Cards()->cardLevel[0];
            seen.insert(lv);
            // A card's value is its table value times the rolled level, set as soon as the event
            // has been handled, so there is no need to wait for the window.
            EXPECT_FLOAT_EQ(Cards()->cardValue[0], Card(c.card)->Value * lv);
        }
        // The set is ordered, so its first and last entries are the lowest and highest levels
        // seen.
        EXPECT_EQ(*seen.begin(), c.lowest);
        EXPECT_EQ(*seen.rbegin(), c.highest);
    }
}

TEST_F(CardWindowTest, ACardShowsItsNameByLevelAndItsTextWithValueAndLevel) {
    SetLevel(20);
    const std::vector<int> saved{1, 2, 3};
    for (int draw = 0; draw < 20; ++draw) {
        Send(GetNormalCard{&saved});
        const int lv = Cards()->cardLevel[0];
        const float value = Cards()->cardValue[0];
        // One plus sign for each level above the first: level 1 shows the bare name, level 3 the
        // name followed by ++.
        EXPECT_EQ(CardText(0, "Name"), Card(1)->Name + std::string(static_cast<std::size_t>(lv - 1), '+'));
        EXPECT_EQ(CardText(0, "Des"), "护甲+" + paneltext::Number(value) + "（" + std::to_string(lv) + "级）");
    }
}

TEST_F(CardWindowTest, APickAppliesAndSavesTheCardAndEndsTheStepOnce) {
    SetLevel(9);
    const std::vector<int> saved{5, 2, 3};
    OfferCards(&saved);
    ASSERT_TRUE(Shown("CardWindow"));
    auto ends = Record<LevelStepEnd>();
    const int lv = Cards()->cardLevel[0];
    // Read before the pick, since the attack check below compares against the value without the
    // card.
    const int atk = Model()->atk.Value();
    ASSERT_TRUE(TapCard(0));
    // The second card is pressed without asking whether the tap landed; the saved lists and the
    // single step end show that it gave nothing.
    TapCard(1);
    EXPECT_EQ(RunSave()->playerSave_InGame.cardsID_inGame, std::vector<int>{5});
    EXPECT_EQ(RunSave()->playerSave_InGame.cardsLevel_inGame, std::vector<int>{lv});
    // Attack is an integer, so the product of value and level is truncated before it is added.
    EXPECT_EQ(Model()->atk.Value(), atk + static_cast<int>(Card(5)->Value * lv));
    ASSERT_EQ(ends->size(), 1u);
    EXPECT_EQ(ends->front().des, FillFormat("获得属性 {0}等级{1}", {Card(5)->Name, std::to_string(lv)}));
    Seconds(1);
    EXPECT_FALSE(Shown("CardWindow"));
}

TEST_F(CardWindowTest, ProfessionCardsFollowTheProfessionAndTheClosedRoadCannotBeTaken) {
    struct Case {
        int profession;
        std::vector<int> cards;
    };
    for (const Case& c : {Case{0, {1000, 2000, 3000}}, Case{1, {1001, 1002, 1003}}, Case{2, {2001, 2002, 2003}}}) {
        SCOPED_TRACE(c.profession);
        SetProfession(c.profession);
        Send(ExchangeProfess{});
        // Checked without letting time pass: the offer is set and saved when the event is handled,
        // before the window appears.
        EXPECT_EQ(Cards()->cardID, c.cards);
        EXPECT_EQ(RunSave()->willGet_InGame.card_willGet, c.cards);
    }
    SetProfession(0);
    // On level 1 an attribute offer does show the redraw button, so its absence below must come
    // from the kind of offer and not from the level.
    SetLevel(1);
    Send(ExchangeProfess{});
    Seconds(1.4f);
    ASSERT_TRUE(Shown("CardWindow"));
    EXPECT_FALSE(Shown("CardWindow/Update")) << "the free redraw is for attribute cards";
    auto ends = Record<LevelStepEnd>();
    // Slot 2 holds card 3000, the closed road. The press lands but ends no step, and canChoose
    // stays true so that another card can still be taken.
    ASSERT_TRUE(TapCard(2));
    EXPECT_TRUE(ends->empty());
    EXPECT_TRUE(Cards()->canChoose);
    ASSERT_TRUE(TapCard(0));
    EXPECT_EQ(ends->size(), 1u);
}

TEST_F(CardWindowTest, AProfessionAtTheEndOfItsRoadEndsTheStepAtOnce) {
    for (int profession : {11, 23}) {
        SetProfession(profession);
        // A new recorder for each pass, so each profession must end its step exactly once by
        // itself.
        auto ends = Record<LevelStepEnd>();
        Send(ExchangeProfess{});
        EXPECT_EQ(ends->size(), 1u) << profession;
        // As long as the other tests wait for the window to open, so a late opening would be
        // caught.
        Seconds(1.4f);
        EXPECT_FALSE(Shown("CardWindow"));
    }
}

TEST_F(CardWindowTest, TheFreeRedrawIsOnlyOnTheFirstLevel) {
    SetLevel(2);
    OfferCards();
    EXPECT_FALSE(Shown("CardWindow/Update"));
    // Hidden by hand, so that the level 1 offer starts from a closed window.
    At("CardWindow")->SetActive(false);

    SetLevel(1);
    OfferCards();
    ASSERT_TRUE(Shown("CardWindow/Update"));
    // Collects the first offer and five redraws. Single repeats are allowed, as the draw is
    // random, but the six together must hold at least two different offers.
    std::set<std::vector<int>> offers{Cards()->cardID};
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(Tap("CardWindow/Update"));
        EXPECT_EQ(RunSave()->willGet_InGame.card_willGet, Cards()->cardID);
        offers.insert(Cards()->cardID);
    }
    EXPECT_GT(offers.size(), 1u);
    EXPECT_TRUE(Shown("CardWindow"));
}

TEST_F(CardWindowTest, ARestoredOfferThatDoesNotFitIsDrawnAfresh) {
    // The same three misfits as for item rewards: empty, too short, and an id that the card table
    // does not have.
    for (const std::vector<int>& saved : {std::vector<int>{}, {1, 2}, {1, 2, 99999}}) {
        SCOPED_TRACE(::testing::PrintToString(saved));
        Send(GetNormalCard{&saved});
        ASSERT_EQ(Cards()->cardID.size(), 3u);
        for (int id : Cards()->cardID) EXPECT_NE(Card(id), nullptr);
        EXPECT_EQ(RunSave()->willGet_InGame.card_willGet, Cards()->cardID);
    }
}

}  // namespace
}  // namespace tarnwick::testing
