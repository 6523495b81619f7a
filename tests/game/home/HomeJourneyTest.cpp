// A player's way through the home screen with the pointer alone: buy a weapon in the shop, wear it
// from the locker, choose the second game type and difficulty 1, start, and find all of it in the run.
#include "engine/ui/ScrollList.h"
#include "engine/ui/UIGeometry.h"
#include "game/home/LockerFixture.h"
#include "game/run/IProcessSystem.h"

namespace tarnwick::testing {
namespace {

class HomeJourneyTest : public LockerTest {
  protected:
    void SetUp() override {
        StartWithProfile(R"({"SuperGold": 1000, "UnlockHardLevel_Normal": 30, "UnlockHardLevel_Hard": 1})");
        LockerTest::SetUp();
    }
    // The finger drags the game-type list up and rests before it lets go.
    void DragListUp(float by) {
        auto& ui = Scene().Module<engine::ui::UIModule>();
        engine::Node* list = At("GameTypeList/List");
        ASSERT_NE(list, nullptr);
        const engine::Vec2 at = engine::ui::GeometryOf(*list)->CanvasCenter();
        ui.PointerDown(at);
        Frames(1);
        for (int i = 1; i <= 10; ++i) {
            ui.PointerMove({at.x, at.y + by * static_cast<float>(i) / 10});
            Frames(1);
        }
        for (int i = 0; i < 20; ++i) {
            ui.PointerMove({at.x, at.y + by});
            Frames(1);
        }
        ui.PointerUp({at.x, at.y + by});
        Frames(2);
    }
    bool TapNode(engine::Node* n) {
        if (!n || !Scene().Module<engine::ui::UIModule>().Tap(*n)) return false;
        Frames(2);
        return true;
    }
};

TEST_F(HomeJourneyTest, BuyWearChooseTheHardModeAtOneAndStart) {
    // The shop: the first unowned weapon, 1001 at 300.
    OpenShop();
    ASSERT_TRUE(Tap(ShopTile(0) + "/ShowOut/Button"));
    ASSERT_TRUE(Tap(kShop + std::string("/Button/Close")));
    Frames(40);
    EXPECT_EQ(Profile()->SuperGold.Value(), 700);

    // The locker: owned weapons in table order, 1001 first; a second tap wears it.
    OpenLocker();
    ASSERT_EQ(LockerPictures(), PicturesOf({1001, 1003}));
    ASSERT_TRUE(Tap(LockerTile(1)));
    ASSERT_TRUE(Tap(LockerTile(1)));
    EXPECT_EQ(Save().EquipedItem_weapon, 1001);
    ASSERT_TRUE(Tap(kLocker + std::string("/Button/Close")));
    Frames(40);

    // The game-type list from its plate; the hard mode's card is brought into sight.
    ASSERT_TRUE(Tap("ChooseGamePanel"));
    auto* scroller = At("GameTypeList")->GetComponentInChildren<engine::ui::ScrollList>(true);
    ASSERT_NE(scroller, nullptr);
    auto card = [&] {
        engine::Node* view = scroller->ViewOf(1);
        return view ? view->FindChild("Card") : nullptr;
    };
    for (int i = 0; i < 3 && !(card() && Scene().Module<engine::ui::UIModule>().Reachable(*card())); ++i)
        DragListUp(300);
    ASSERT_TRUE(TapNode(card()));
    ASSERT_TRUE(Tap("ChooseGamePanel"));
    ASSERT_TRUE(Tap("HardLevel/Right"));
    ASSERT_TRUE(Tap("HardLevel/Right"));  // the unlocked level is the last one offered

    auto starts = Record<GameStartEvent>();
    ASSERT_TRUE(Tap("Game/Game_Normal/Image/Button"));
    ASSERT_EQ(starts->size(), 1u);
    EXPECT_EQ(starts->front().gameType, 1);
    EXPECT_EQ(Process()->GameType, 1);
    EXPECT_EQ(C().GetSystem<IHardLevelSystem>()->HardLevel(), 1);
    EXPECT_TRUE(Model()->InGame.Value());
    // The run wears what the locker put on, and says so in its save at the first step.
    ASSERT_TRUE(FramesUntil([&] { return Model()->inBattle; }, 240));
    EXPECT_EQ(RunSave()->playerSave_InGame.equipments_inGame.front(), 1001);
    EXPECT_EQ(ProfileFile()["SuperGold"], 700);
}

}  // namespace
}  // namespace tarnwick::testing
