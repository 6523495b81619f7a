/*
 * Drives the locker panel by taps on a booted game and compares three places that must agree: the
 * nodes on screen, the save in memory and the PlayerSave file. A test gives the player items
 * first, opens the locker, then taps tabs and tiles; one tap on a tile selects it and a second one
 * equips it. Starting profiles and changed tables have to be set up before the base SetUp, because
 * that is where the game boots. The text conversion for descriptions is tested by itself, without
 * a game.
 */
#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"
#include "game/frame/GearEvents.h"
#include "game/home/HomeGear.h"
#include "game/home/LockerFixture.h"

namespace tarnwick::testing {
namespace {

namespace fs = std::filesystem;

TEST_F(LockerTest, HomeButtonOpensTheLockerOnOwnedWeaponsWithTheEquippedMarked) {
    Own(1005);
    // Recording starts before the button is pressed, so the event sent while the panel opens is
    // counted.
    auto opened = Record<EquipPanelOpen>();
    OpenLocker();
    ASSERT_TRUE(Shown(kLocker));
    EXPECT_EQ(opened->size(), 1u);
    // Locker tiles count from 1: the starting weapon 1003 is on tile 1 and the added 1005 on tile
    // 2.
    EXPECT_EQ(LockerPictures(), PicturesOf({1003, 1005}));
    EXPECT_TRUE(Shown(LockerTile(1) + "/EquipedMark"));
    EXPECT_FALSE(Shown(LockerTile(2) + "/EquipedMark"));
    // An owned item counts one: no star.
    for (int s = 0; s < 3; ++s)
        EXPECT_FALSE(Shown(LockerTile(1) + "/StarField/Star (" + std::to_string(s) + ")"));
}

TEST_F(LockerTest, EachTabShowsOnlyTheOwnedItemsOfItsKind) {
    Own(2004);
    Own(3004);
    // 1002 is added after the starting 1003 but expected before it, so the tiles do not follow the
    // order in which items were obtained.
    Own(1002);
    OpenLocker();
    struct Case {
        int tab;
        std::vector<int> shown;
        engine::Vec2 pictureSize;
    };
    // Tab 0 is where the locker opens, so it comes last here and its tap is a real switch back
    // from another tab.
    for (const Case& c : {Case{1, {2001, 2004}, {150, 120}}, Case{3, {3004}, {100, 100}},
                          Case{0, {1002, 1003}, {150, 270}}}) {
        ASSERT_TRUE(Tap(Tab(kLocker, c.tab)));
        EXPECT_EQ(LockerPictures(), PicturesOf(c.shown)) << "tab " << c.tab;
        // The same tiles serve each kind, so a switch has to resize the picture too: 150x120 for
        // armour, 100x100 for potions, 150x270 for weapons.
        EXPECT_EQ(At(LockerTile(1) + "/Mask/Image")->EnsureRect().sizeDelta, c.pictureSize)
            << "tab " << c.tab;
    }
    // The tab without a kind is not offered.
    EXPECT_FALSE(Shown(Tab(kLocker, 2)));
}

TEST_F(LockerTest, FirstTapSelectsAndShowsDetailsSecondTapEquipsEachKind) {
    Own(1004);
    Own(2002);
    Own(3001);
    struct Case {
        int tab;
        int item;
        int tile;
        // A pointer to the save's member lets one loop read whichever slot the case is about.
        int PlayerSave_outGame::*field;
    };
    OpenLocker();
    // 1003 and 2001 hold tile 1 of their tabs, which puts the added weapon and armour on tile 2;
    // 3001 is the sole potion and so on tile 1.
    for (const Case& c : {Case{0, 1004, 2, &PlayerSave_outGame::EquipedItem_weapon},
                          Case{1, 2002, 2, &PlayerSave_outGame::EquipedItem_armor},
                          Case{3, 3001, 1, &PlayerSave_outGame::EquipedItem_potion}}) {
        SCOPED_TRACE(c.item);
        ASSERT_TRUE(Tap(Tab(kLocker, c.tab)));
        const int before = Save().*c.field;
        ASSERT_TRUE(Tap(LockerTile(c.tile)));
        EXPECT_EQ(Save().*c.field, before);
        // Searching backwards from position 0 can match only at the start, so 0 means the text
        // begins with the item's name, a colon and a line break; anything else gives npos.
        EXPECT_EQ(
            TextAt(kLocker + std::string("/ItemPanel/DesPanel/Des"))
                .rfind(C().GetModel<IDataModel>()->inventoryItemData()->Find(c.item)->Name_Chinese + ":\n",
                       0),
            0u);
        EXPECT_EQ(PictureAt(kLocker + std::string("/ItemPanel/DesPanel/ShowOut/Mask/Image")),
                  PictureOf(c.item));
        ASSERT_TRUE(Tap(LockerTile(c.tile)));
        EXPECT_EQ(Save().*c.field, c.item);
        // The file is read while the locker is still open: equipping has to save at once, not on
        // closing.
        EXPECT_EQ(ProfileFile()[c.field == &PlayerSave_outGame::EquipedItem_weapon  ? "EquipedItem_weapon"
                                : c.field == &PlayerSave_outGame::EquipedItem_armor ? "EquipedItem_armor"
                                                                                    : "EquipedItem_potion"],
                  c.item);
        EXPECT_TRUE(Shown(LockerTile(c.tile) + "/EquipedMark"));
        // For the potion, tile 1 is the tile just equipped, so the check that the former item lost
        // its mark applies to the other two kinds.
        if (c.tile == 2) {
            EXPECT_FALSE(Shown(LockerTile(1) + "/EquipedMark"));
        }
    }
    // The worn potion tapped again comes off.
    ASSERT_TRUE(Tap(LockerTile(1)));
    // The loop ended with 3001 both selected and worn, so a single tap was enough to take it off.
    // An empty slot is saved as 0.
    EXPECT_EQ(Save().EquipedItem_potion, 0);
    EXPECT_FALSE(Shown(LockerTile(1) + "/EquipedMark"));
    EXPECT_EQ(ProfileFile()["EquipedItem_potion"], 0);
}

TEST_F(LockerTest, ASelectionDoesNotCarryOverToAnotherTabOrOpening) {
    Own(1004);
    Own(2002);
    OpenLocker();
    ASSERT_TRUE(Tap(LockerTile(2)));  // the second weapon selected
    ASSERT_TRUE(Tap(Tab(kLocker, 1)));
    ASSERT_TRUE(Tap(LockerTile(2)));  // the same tile, now the second armour: selected only
    // Had the selection been kept by tile number, that tap would have counted as the second one
    // and put on 2002.
    EXPECT_EQ(Save().EquipedItem_armor, 2001);
    ASSERT_TRUE(Tap(kLocker + std::string("/Button/Close")));
    Frames(40);
    OpenLocker();
    ASSERT_TRUE(Tap(Tab(kLocker, 1)));
    ASSERT_TRUE(Tap(LockerTile(2)));
    EXPECT_EQ(Save().EquipedItem_armor, 2001) << "a tile selected before closing equipped on one tap";
    ASSERT_TRUE(Tap(LockerTile(2)));
    // The second tap within one opening does equip, which shows that the taps above were taken as
    // selections and not ignored.
    EXPECT_EQ(Save().EquipedItem_armor, 2002);
}

TEST_F(LockerTest, TheBodyToggleWritesTheLookAndRedrawsBothFighters) {
    auto redraws = Record<UpdateEquipmentPerformance>();
    OpenLocker();
    const std::string body = kLocker + std::string("/Character/Body");
    EXPECT_EQ(PictureAt(body), PictureOf(4001));
    struct Case {
        int body;
        int item;
    };
    // On is the female look, as the caption says; a second tap goes back.
    for (const Case& c : {Case{7, 4002}, Case{6, 4001}}) {
        // The saved look and the item that pictures it have different numbers: 7 goes with 4002,
        // and 6 with 4001.
        ASSERT_TRUE(Tap(kLocker + std::string("/SexToggle")));
        Frames(2);
        EXPECT_EQ(Save().EquipedItem_body, c.body);
        EXPECT_EQ(ProfileFile()["EquipedItem_body"], c.body);
        EXPECT_EQ(PictureAt(body), PictureOf(c.item));
    }
    // One redraw for each tap. The recorder was running before the locker opened, so opening it
    // must not send one.
    EXPECT_EQ(redraws->size(), 2u);
}

class FemaleProfileTest : public LockerTest {
  protected:
    void SetUp() override {
        // The profile must be handed over before the base SetUp, which writes it to disk and then
        // boots; set later, it would not reach the game. Its items leave out 1003 and 2001.
        StartWithProfile(R"({"Exchanged": true, "EquipedItem_body": 7, "items": [1004]})");
        LockerTest::SetUp();
    }
};

TEST_F(FemaleProfileTest, TheStartingPairIsOwnedAndTheSavedLookShown) {
    // A profile that lost the starting weapon and armour owns them again.
    EXPECT_NE(std::find(Save().items.begin(), Save().items.end(), 1003), Save().items.end());
    EXPECT_NE(std::find(Save().items.begin(), Save().items.end(), 2001), Save().items.end());
    OpenLocker();
    EXPECT_EQ(LockerPictures(), PicturesOf({1003, 1004}));
    ASSERT_TRUE(Tap(Tab(kLocker, 1)));
    EXPECT_EQ(LockerPictures(), PicturesOf({2001}));
    // The toggle has to start from the saved look; otherwise the first tap would not switch away
    // from what is shown.
    EXPECT_TRUE(At(kLocker + std::string("/SexToggle"))->GetComponent<engine::ui::Toggle>()->IsOn());
    EXPECT_EQ(PictureAt(kLocker + std::string("/Character/Body")), PictureOf(4002));
}

TEST_F(LockerTest, TheDetailTextBreaksLinesWhereTheTableSaysSo) {
    // The starting weapon's description holds a backslash and n.
    const std::string shown = TextAt(kLocker + std::string("/ItemPanel/DesPanel/Des"));
    // The C++ literal here is two characters, a backslash and an n, which must not reach the
    // label. The next check wants a real line break after a Chinese full stop.
    EXPECT_EQ(shown.find("\\n"), std::string::npos);
    EXPECT_NE(shown.find("。\n"), std::string::npos) << shown;
}

TEST_F(LockerTest, ALateLoadForAnEarlierChoiceDoesNotReplaceTheLatestPicture) {
    Own(1004);
    OpenLocker();
    const auto dagger = At(LockerTile(1) + "/Mask/Image")->GetComponent<engine::ui::Image>()->sprite;
    ASSERT_NE(dagger, nullptr);
    const std::string shown = kLocker + std::string("/ItemPanel/DesPanel/ShowOut/Mask/Image");
    // A tile whose picture has not arrived is chosen, then at once one whose picture has.
    Send(ItemChoosed{1004, nullptr, At(LockerTile(2))});
    // The events are sent directly because Tap runs two frames afterwards, in which the picture of
    // 1004 could arrive. The frames that follow both events give that load time to finish.
    Send(ItemChoosed{1003, dagger, At(LockerTile(1))});
    Frames(3);
    EXPECT_EQ(PictureAt(shown), PictureOf(1003));
}

TEST(TableText, EscapedBracesAndLineBreaks) {
    struct Case {
        const char* in;
        const char* out;
    };
    // The first input has four characters and comes out as three. Doubled braces shrink pair by
    // pair, so four become two, while a lone brace or a backslash at the very end stays as it is.
    for (const Case& c : {Case{"a\\nb", "a\nb"}, Case{"{{0}}", "{0}"}, Case{"{{{{", "{{"},
                          Case{"one { stray } brace", "one { stray } brace"},
                          Case{"ends with {", "ends with {"}, Case{"\\", "\\"}}) {
        EXPECT_EQ(home::TableText(c.in), c.out) << c.in;
    }
}

// The equipment table with placements of their own for 1004 and 2003, and none for 1005.
class PlacementTest : public LockerTest {
  protected:
    // Runs inside the base SetUp, before the boot. It starts from the shipped table and changes
    // three rows, so the rest of the equipment keeps its data.
    Tables Replacements() override {
        auto rows =
            nlohmann::json::parse(ReadFile(fs::path(TARNWICK_SOURCE_CONTENT) / "tables/EquipmentData.json"));
        for (auto& row : rows) {
            if (row["ID"] == 1004) row["sizeAndOffset"] = nlohmann::json::array({5, 60, 180, 300});
            if (row["ID"] == 2003) row["sizeAndOffset"] = nlohmann::json::array({-4, -70, 480, 380});
            if (row["ID"] == 1005) row["sizeAndOffset"] = nlohmann::json::array({0, 40});
        }
        return {{"EquipmentData", rows.dump()}};
    }
};

TEST_F(PlacementTest, ThePreviewWearsWhatIsEquipped) {
    Own(1004);
    Own(2003);
    OpenLocker();
    const std::string preview = kLocker + std::string("/Character");
    // Reads the position anew at each call, since equipping another weapon moves the hand.
    auto hand = [&] { return At(preview + "/Hand_R")->EnsureRect().anchoredPosition; };
    EXPECT_EQ(PictureAt(preview + "/Hand_R/Weapon"), PictureOf(1003));
    EXPECT_EQ(PictureAt(preview + "/Armor"), PictureOf(2001));
    EXPECT_EQ(hand(), (engine::Vec2{90, -50}));
    // 1004 is a ranged weapon: the hand is held higher and further out.
    ASSERT_TRUE(Tap(LockerTile(2)));
    ASSERT_TRUE(Tap(LockerTile(2)));
    Frames(2);
    EXPECT_EQ(PictureAt(preview + "/Hand_R/Weapon"), PictureOf(1004));
    EXPECT_EQ(hand(), (engine::Vec2{100, -60}));
    // Placed and sized by the equipment row: offset first, then size.
    const auto* gear = C().GetModel<IDataModel>()->equipmentData();
    const auto& place = gear->Find(1004)->sizeAndOffset;
    const auto& weapon = At(preview + "/Hand_R/Weapon")->EnsureRect();
    // For 1004 the row is 5, 60, 180, 300: position (5, 60) and size 180x300.
    EXPECT_EQ(weapon.anchoredPosition, (engine::Vec2{place[0], place[1]}));
    EXPECT_EQ(weapon.sizeDelta, (engine::Vec2{place[2], place[3]}));
    ASSERT_TRUE(Tap(Tab(kLocker, 1)));
    ASSERT_TRUE(Tap(LockerTile(2)));
    ASSERT_TRUE(Tap(LockerTile(2)));
    Frames(2);
    EXPECT_EQ(PictureAt(preview + "/Armor"), PictureOf(2003));
    const auto& armour = gear->Find(2003)->sizeAndOffset;
    EXPECT_EQ(At(preview + "/Armor")->EnsureRect().anchoredPosition, (engine::Vec2{armour[0], armour[1]}));
    EXPECT_EQ(At(preview + "/Armor")->EnsureRect().sizeDelta, (engine::Vec2{armour[2], armour[3]}));
    EXPECT_EQ(PictureAt(preview + "/Hand_R/Weapon"), PictureOf(1004));
}

TEST_F(PlacementTest, AWeaponWithoutItsPlacementKeepsTheLastOne) {
    Own(1004);
    Own(1005);
    OpenLocker();
    engine::log::Capture log;
    // Selects and equips 1004, then 1005, so that the placement of 1004 is the last valid one when
    // the row with two numbers is used.
    for (int tile : {2, 2, 3, 3}) ASSERT_TRUE(Tap(LockerTile(tile)));
    Frames(2);
    EXPECT_EQ(Save().EquipedItem_weapon, 1005);
    EXPECT_TRUE(log.Contains("sizeAndOffset needs 4 numbers"));
    EXPECT_EQ(PictureAt(kLocker + std::string("/Character/Hand_R/Weapon")), PictureOf(1005));
    // The picture changes to 1005 but the size stays 180x300, as 1004 left it.
    EXPECT_EQ(At(kLocker + std::string("/Character/Hand_R/Weapon"))->EnsureRect().sizeDelta,
              (engine::Vec2{180, 300}));
}

}  // namespace
}  // namespace tarnwick::testing
