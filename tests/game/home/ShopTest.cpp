#include <filesystem>

#include "engine/core/Log.h"
#include "game/home/LockerFixture.h"

namespace tarnwick::testing {
namespace {

namespace fs = std::filesystem;

bool Has(const std::vector<int>& items, int id) {
    return std::find(items.begin(), items.end(), id) != items.end();
}

TEST_F(LockerTest, HomeButtonOpensTheShopOnWeaponsUnownedFirst) {
    OpenShop();
    ASSERT_TRUE(Shown(kShop));
    // Weapons in table order with the two owned ones (the starting weapon, then one bought) last.
    Frames(2);
    EXPECT_EQ(ShopPictures(), PicturesOf({1001, 1002, 1004, 1005, 1006, 1007, 1008, 1003}));
    EXPECT_TRUE(Shown(ShopTile(7) + "/ShowOut/Button/Have"));
    EXPECT_FALSE(Shown(ShopTile(0) + "/ShowOut/Button/Have"));
    EXPECT_EQ(TextAt(ShopTile(0) + "/ShowOut/Button/Havent/Price"), "300");
}

TEST_F(LockerTest, EachTabListsItsKindWithOwnedItemsLast) {
    Own(1005);
    Own(2003);
    Own(3001);
    OpenShop();
    struct Case {
        int tab;
        std::vector<int> order;
    };
    for (const Case& c : {Case{1, {2002, 2004, 2005, 2006, 2007, 2008, 2001, 2003}}, Case{3, {3004, 3001}},
                          Case{0, {1001, 1002, 1004, 1006, 1007, 1008, 1003, 1005}}}) {
        ASSERT_TRUE(Tap(Tab(kShop, c.tab))) << c.tab;
        Frames(2);
        EXPECT_EQ(ShopPictures(), PicturesOf(c.order)) << "tab " << c.tab;
    }
}

TEST_F(LockerTest, BuyingPaysAndOwnsInOneSaveOnlyWithEnoughSuperGold) {
    struct Case {
        int gold;
        bool bought;
    };
    // Tile 0 of the weapons is 1001 at 300.
    for (const Case& c : {Case{299, false}, Case{300, true}}) {
        SCOPED_TRACE(c.gold);
        Profile()->SuperGold = c.gold;
        OpenShop();
        ASSERT_TRUE(Tap(ShopTile(0) + "/ShowOut/Button"));
        EXPECT_EQ(Profile()->SuperGold.Value(), c.bought ? 0 : c.gold);
        EXPECT_EQ(Has(Save().items, 1001), c.bought);
        EXPECT_EQ(Gear()->inventory[1001], c.bought ? 1 : 0);
        const auto file = ProfileFile();
        EXPECT_EQ(file["SuperGold"], c.bought ? 0 : c.gold);
        EXPECT_EQ(Has(file["items"].get<std::vector<int>>(), 1001), c.bought);
        // The bought tile turns owned at once; it moves to the owned group the next time.
        EXPECT_EQ(Shown(ShopTile(0) + "/ShowOut/Button/Have"), c.bought);
        EXPECT_EQ(Shown(ShopTile(0) + "/ShowOut/Button/Havent"), !c.bought);
        EXPECT_EQ(PictureAt(ShopTile(0) + "/ShowOut/Mask/Image"), PictureOf(1001));
        ASSERT_TRUE(Tap(kShop + std::string("/Button/Close")));
        Frames(40);
    }
    // A second press on the owned tile's button charges nothing.
    Profile()->SuperGold = 1000;
    OpenShop();
    EXPECT_EQ(ShopPictures(), PicturesOf({1002, 1004, 1005, 1006, 1007, 1008, 1001, 1003}));
    ASSERT_TRUE(Tap(ShopTile(6) + "/ShowOut/Button"));
    EXPECT_EQ(Profile()->SuperGold.Value(), 1000);
    EXPECT_FALSE(Gear()->BuyAnItem(1001));
    EXPECT_EQ(Profile()->SuperGold.Value(), 1000);
}

TEST_F(LockerTest, APurchaseWhoseSaveFailsChangesNothing) {
    Profile()->SuperGold = 500;
    OpenShop();
    const std::string before = ReadFile(DataDir() / "PlayerSave");
    fs::create_directory(DataDir() / "PlayerSave.tmp");  // the profile cannot be written now
    {
        engine::log::Capture log;
        ASSERT_TRUE(Tap(ShopTile(0) + "/ShowOut/Button"));
        EXPECT_GE(log.ErrorCount(), 1u);
    }
    EXPECT_EQ(Profile()->SuperGold.Value(), 500);
    EXPECT_EQ(Save().SuperGold, 500);
    EXPECT_FALSE(Has(Save().items, 1001));
    EXPECT_EQ(Gear()->inventory[1001], 0);
    EXPECT_TRUE(Shown(ShopTile(0) + "/ShowOut/Button/Havent"));
    EXPECT_EQ(ReadFile(DataDir() / "PlayerSave"), before);

    // Once the profile can be written again the same press buys.
    fs::remove(DataDir() / "PlayerSave.tmp");
    ASSERT_TRUE(Tap(ShopTile(0) + "/ShowOut/Button"));
    EXPECT_EQ(Profile()->SuperGold.Value(), 200);
    Relaunch();
    EXPECT_EQ(C().GetModel<IPlayerSaveModel>()->SuperGold.Value(), 200);
    EXPECT_EQ(C().GetSystem<IEquipmentSystem>()->inventory[1001], 1);
}

// Inventory items changed in the table: 1001 priced below zero, and a ninth weapon.
class ChangedItemsTest : public LockerTest {
  protected:
    Tables Replacements() override {
        auto items = nlohmann::json::parse(
            ReadFile(fs::path(TARNWICK_SOURCE_CONTENT) / "tables/InventoryItemData.json"));
        for (auto& row : items)
            if (row["ID"] == 1001) row["Price"] = -50;
        auto extra = items[0];
        extra["ID"] = 1009;
        extra["Price"] = 10;
        items.push_back(extra);
        return {{"InventoryItemData", items.dump()}};
    }
};

TEST_F(ChangedItemsTest, APriceBelowZeroIsNotSoldAndANinthItemIsLeftOff) {
    Profile()->SuperGold = 100;
    engine::log::Capture log;
    OpenShop();
    // Eight tiles only; the ninth weapon is named in the log rather than overrunning the tiles.
    EXPECT_EQ(ShopPictures().size(), 8u);
    EXPECT_TRUE(log.Contains("shop: 9 items of one kind"));
    ASSERT_EQ(PictureAt(ShopTile(0) + "/ShowOut/Mask/Image"), PictureOf(1001));
    ASSERT_TRUE(Tap(ShopTile(0) + "/ShowOut/Button"));
    EXPECT_EQ(Profile()->SuperGold.Value(), 100);
    EXPECT_FALSE(Has(Save().items, 1001));
    EXPECT_TRUE(log.Contains("price below zero"));
}

}  // namespace
}  // namespace tarnwick::testing
