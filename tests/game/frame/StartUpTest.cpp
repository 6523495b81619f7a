/*
 * Boots the whole game and checks two things: the order in which systems and models are
 * registered, and what one press of the start button sets off. The button tests share one path:
 * boot, wait until the tables are loaded, add the button to the scene, register a handler for
 * GameStartEvent, then press. The handlers are registered after Boot, so they run behind those the
 * systems registered during it, and the last two tests rely on that order. Checks placed inside a
 * handler see the state at the moment a controller hears the start, not the state after the press
 * returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "game/combat/DamageSystem.h"
#include "game/data/DataModel.h"
#include "game/data/IDataModel.h"
#include "game/frame/ColorTool.h"
#include "game/frame/GameStartButtom.h"
#include "game/frame/RunEvents.h"
#include "game/frame/TimeSystem.h"
#include "game/frame/UISystem.h"
#include "game/gear/CardSystem.h"
#include "game/gear/EquipmentFunctionSystem.h"
#include "game/gear/EquipmentSystem.h"
#include "game/gear/ItemSystem.h"
#include "game/gear/PotionSystem.h"
#include "game/gear/UpgradeSystem.h"
#include "game/player/IPlayerModel.h"
#include "game/player/PlayerModel.h"
#include "game/player/PlayerSaveModel.h"
#include "game/player/ProfessionalSystem.h"
#include "game/player/StatSystem.h"
#include "game/run/BattleSystem.h"
#include "game/run/CreatEnemySystem.h"
#include "game/run/EnemyPropSystem.h"
#include "game/run/EnemySystem.h"
#include "game/platform/AdvertSystem.h"
#include "game/platform/LocalAdvertService.h"
#include "game/platform/LocalLoginService.h"
#include "game/platform/SettingsModel.h"
#include "game/run/EnemyUpgradeSystem.h"
#include "game/run/GameContinueSystem.h"
#include "game/run/GameEventSystem.h"
#include "game/run/HardLevelSystem.h"
#include "game/run/IBattleSystem.h"
#include "game/run/IEnemyUpgradeSystem.h"
#include "game/run/IGameContinueSystem.h"
#include "game/run/IProcessSystem.h"
#include "game/run/LevelSystem.h"
#include "game/run/ProcessSystem.h"
#include "game/run/RunSeedSystem.h"
#include "game/run/SettlementSystem.h"
#include "game/skills/SkillSystem.h"
#include "game/skills/SkillWindowSystem.h"
#include "game/skills/UseSkillSystem.h"
#include "game/sound/SoundSystem.h"
#include "support/GameTestFixture.h"

namespace tarnwick {
namespace {

using testing::GameTest;

// Expands the type list into one typeid name per type, in the order written. The names are
// implementation-defined, so they are good for comparing with other typeid names of the same build
// and not for comparing with literals.
template <class... T>
std::vector<std::string> Names() {
    return {typeid(T).name()...};
}

class StartUpTest : public GameTest {};

// Dereferencing the pointer inside typeid gives the dynamic type, so the lists hold the concrete
// classes even though the container hands out base pointers. A system registered earlier or later
// than before fails here, which matters because handlers run in registration order.
TEST_F(StartUpTest, RegistersTheSystemsThenTheModelsInTheirFixedOrder) {
    auto& c = Boot();
    std::vector<std::string> systems, models;
    for (auto* s : c.SystemsInOrder()) systems.push_back(typeid(*s).name());
    for (auto* m : c.ModelsInOrder()) models.push_back(typeid(*m).name());
    // The extra parentheses around Names<...>() keep the commas of the template list from being
    // read as separators of macro arguments.
    EXPECT_EQ(systems,
              (Names<EnemyPropSystem, CardSystem, TimeSystem, SettlementSystem, GameEventSystem, SkillSystem,
                     StatSystem, EnemySystem, BattleSystem, CreatEnemySystem, UISystem, ItemSystem,
                     LevelSystem, ColorTool, ProfessionalSystem, HardLevelSystem, EquipmentSystem,
                     EquipmentFunctionSystem, UseSkillSystem, PotionSystem, ProcessSystem, GameContinueSystem,
                     UpgradeSystem, EnemyUpgradeSystem, DamageSystem, SkillWindowSystem,
                     // the platform services, the run seed and the sound, after the fixed list
                     LocalLoginService, LocalAdvertService, AdvertSystem, RunSeedSystem, SoundSystem>()));
    EXPECT_EQ(models, (Names<PlayerSaveModel, PlayerModel, DataModel, SettingsModel>()));
    EXPECT_TRUE(c.Initialized());
}

class StartButtonTest : public GameTest {
  protected:
    // Needs a booted game, because the one frame run here lets the component look up its systems
    // before a test presses it.
    GameStartButtom* MakeButton() {
        auto* node = Scene().CreateNode("StartButton");
        auto* b = node->AddComponent<GameStartButtom>();
        Frames(1);  // its start step fetches the systems
        return b;
    }
};

TEST_F(StartButtonTest, PressedTwiceStartsOneRunAndBackHomeReArmsIt) {
    auto& c = Boot();
    // Without this wait the presses would be ignored, as the next test shows, and starts would
    // stay at 0.
    ASSERT_TRUE(FramesUntil([&] { return c.GetModel<IDataModel>()->Loaded(); }));
    auto* button = MakeButton();
    int starts = 0;
    c.RegisterEvent<GameStartEvent>([&](GameStartEvent e) {
        ++starts;
        EXPECT_FALSE(e.isContinue);
    });
    // The first press starts the run and clears canClick; the second press and the continue then
    // find it false and send nothing, so starts stays at 1.
    button->GameStartNow();
    button->GameStartNow();
    button->GameContinue();
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(button->canClick);
    // Coming home sets canClick again, which is what lets the next press bring the count to 2.
    c.SendEvent(BackToHomeEvent{});
    EXPECT_TRUE(button->canClick);
    button->GameStartNow();
    EXPECT_EQ(starts, 2);
}

TEST_F(StartButtonTest, PressesBeforeTheTablesAreLoadedAreIgnored) {
    auto& c = Boot();
    auto* button = MakeButton();
    int starts = 0;
    c.RegisterEvent<GameStartEvent>([&](GameStartEvent) { ++starts; });
    // The frame run by MakeButton can be enough to finish loading. The situation under test then
    // no longer exists, so the test is skipped instead of failing.
    if (c.GetModel<IDataModel>()->Loaded()) GTEST_SKIP() << "tables loaded within one frame";
    button->GameStartNow();
    EXPECT_EQ(starts, 0);
    // An ignored press must not use up canClick, or the button would stay dead once the tables are
    // in.
    EXPECT_TRUE(button->canClick);
}

TEST_F(StartButtonTest, ContinueSwitchesToTheSavedGameTypeBeforeTheRunStarts) {
    auto& c = Boot();
    ASSERT_TRUE(FramesUntil([&] { return c.GetModel<IDataModel>()->Loaded(); }));
    auto* button = MakeButton();
    auto* process = c.GetSystem<IProcessSystem>();
    // The current type is 0 and the saved one 2, so a 2 in the event can come only from the save.
    process->GameType = 0;
    c.GetSystem<IGameContinueSystem>()->playerSave_InGame.GameType_inGame = 2;
    std::vector<int> seen;
    c.RegisterEvent<GameStartEvent>([&](GameStartEvent e) {
        seen.push_back(e.gameType);
        EXPECT_TRUE(e.isContinue);
        // Systems' handlers ran before this controller-side one.
        EXPECT_EQ(process->levelStep, 0);
    });
    // A leftover step of 4 makes the check for 0 in the handler meaningful: the reset has to
    // happen between the press and the handler.
    process->levelStep = 4;
    button->GameContinue();
    EXPECT_EQ(seen, (std::vector<int>{2}));
    EXPECT_EQ(process->GameType, 2);
}

TEST_F(StartButtonTest, EverySystemHasResetTheRunBeforeAControllerHearsTheStart) {
    auto& c = Boot();
    ASSERT_TRUE(FramesUntil([&] { return c.GetModel<IDataModel>()->Loaded(); }));
    auto* battle = c.GetSystem<IBattleSystem>();
    auto* omens = c.GetSystem<IEnemyUpgradeSystem>();
    auto* model = c.GetModel<IPlayerModel>();
    // Gold of 40 and a level step of 3 stand for a run that was left behind, so the zeros expected
    // in the handler cannot pass on start values.
    battle->goldGet = 40;
    omens->GetAnUpgrade(0, 1);
    c.GetSystem<IProcessSystem>()->levelStep = 3;
    bool heard = false;
    // A controller registers in its start step, after every system's initialisation.
    auto* button = MakeButton();
    c.RegisterEvent<GameStartEvent>([&](GameStartEvent) {
        heard = true;
        EXPECT_EQ(battle->goldGet.Value(), 0);                   // battle system
        EXPECT_TRUE(model->InGame.Value());                      // process system: run reset
        EXPECT_EQ(c.GetSystem<IProcessSystem>()->levelStep, 0);  // process system: step counter
        EXPECT_TRUE(c.GetSystem<IGameContinueSystem>()->playerSave_InGame.hasInGameFile);  // run save
        EXPECT_TRUE(omens->MyEnemyUpgrades(0).empty());                                    // omen system
    });
    // The event is delivered before the press returns, so heard can be read right away. Without
    // that flag, a start that was not sent would skip the handler's checks and pass.
    button->GameStartNow();
    EXPECT_TRUE(heard);
}

}  // namespace
}  // namespace tarnwick
