/*
 * Builds the game's container by registering each system and model under the interface that other
 * code asks for. The unique_ptr hands ownership to the container, so the pointers that systems
 * fetch with GetSystem or GetModel are borrowed. Systems such as CardSystem look up others that
 * stand further down this list, which works only when the lookup happens after those have been
 * registered.
 */
#include "game/frame/Tarnwick.h"

#include <memory>

#include "game/combat/DamageSystem.h"
#include "game/data/DataModel.h"
#include "game/frame/ColorTool.h"
#include "game/frame/TimeSystem.h"
#include "game/frame/UISystem.h"
#include "game/gear/CardSystem.h"
#include "game/gear/EquipmentFunctionSystem.h"
#include "game/gear/EquipmentSystem.h"
#include "game/gear/ItemSystem.h"
#include "game/gear/PotionSystem.h"
#include "game/gear/UpgradeSystem.h"
#include "game/platform/AdvertSystem.h"
#include "game/platform/LocalAdvertService.h"
#include "game/platform/LocalLoginService.h"
#include "game/platform/SettingsModel.h"
#include "game/player/PlayerModel.h"
#include "game/player/PlayerSaveModel.h"
#include "game/player/ProfessionalSystem.h"
#include "game/player/StatSystem.h"
#include "game/run/BattleSystem.h"
#include "game/run/CreatEnemySystem.h"
#include "game/run/EnemyPropSystem.h"
#include "game/run/EnemySystem.h"
#include "game/run/EnemyUpgradeSystem.h"
#include "game/run/GameContinueSystem.h"
#include "game/run/GameEventSystem.h"
#include "game/run/HardLevelSystem.h"
#include "game/run/LevelSystem.h"
#include "game/run/ProcessSystem.h"
#include "game/run/RunSeedSystem.h"
#include "game/run/SettlementSystem.h"
#include "game/skills/SkillSystem.h"
#include "game/skills/SkillWindowSystem.h"
#include "game/skills/UseSkillSystem.h"
#include "game/sound/SoundSystem.h"

namespace tarnwick {

// The order matters: handlers of one event run in this order, and models initialise before systems.
void Tarnwick::Init() {
    RegisterSystem<IEnemyPropSystem>(std::make_unique<EnemyPropSystem>());
    // Its OnInit fetches the time, profession, continue and process systems, all listed below, so
    // those have to be registered by the time it runs. It also subscribes to DataAlready there,
    // and this early place puts its handler ahead of those of the systems below.
    RegisterSystem<ICardSystem>(std::make_unique<CardSystem>());
    // Its OnInit tries to create a driver node in the running scene. With no scene it logs an
    // error, and the clock stands still until a later AddDelayTask finds a scene and makes the
    // node.
    RegisterSystem<ITimeSystem>(std::make_unique<TimeSystem>());
    RegisterSystem<ISettlementSystem>(std::make_unique<SettlementSystem>());
    RegisterSystem<IGameEventSystem>(std::make_unique<GameEventSystem>());
    RegisterSystem<ISkillSystem>(std::make_unique<SkillSystem>());
    RegisterSystem<IStatSystem>(std::make_unique<StatSystem>());
    RegisterSystem<IEnemySystem>(std::make_unique<EnemySystem>());
    RegisterSystem<IBattleSystem>(std::make_unique<BattleSystem>());
    RegisterSystem<ICreatEnemySystem>(std::make_unique<CreatEnemySystem>());
    // Takes the time system in its OnInit and uses it to delay panel openings; without one it
    // falls back to a tween delay.
    RegisterSystem<IUISystem>(std::make_unique<UISystem>());
    RegisterSystem<IItemSystem>(std::make_unique<ItemSystem>());
    RegisterSystem<ILevelSystem>(std::make_unique<LevelSystem>());
    RegisterSystem<IColorTool>(std::make_unique<ColorTool>());
    RegisterSystem<IProfessionalSystem>(std::make_unique<ProfessionalSystem>());
    RegisterSystem<IHardLevelSystem>(std::make_unique<HardLevelSystem>());
    RegisterSystem<IEquipmentSystem>(std::make_unique<EquipmentSystem>());
    RegisterSystem<IEquipmentFunctionSystem>(std::make_unique<EquipmentFunctionSystem>());
    RegisterSystem<IUseSkillSystem>(std::make_unique<UseSkillSystem>());
    RegisterSystem<IPotionSystem>(std::make_unique<PotionSystem>());
    // CardSystem relies on its run number to drop delayed items that belong to a run already left.
    RegisterSystem<IProcessSystem>(std::make_unique<ProcessSystem>());
    RegisterSystem<IGameContinueSystem>(std::make_unique<GameContinueSystem>());
    RegisterSystem<IUpgradeSystem>(std::make_unique<UpgradeSystem>());
    RegisterSystem<IEnemyUpgradeSystem>(std::make_unique<EnemyUpgradeSystem>());
    RegisterSystem<IDamageSystem>(std::make_unique<DamageSystem>());
    RegisterSystem<ISkillWindowSystem>(std::make_unique<SkillWindowSystem>());
    // Written after the systems but initialised before them, so a system's OnInit can already
    // fetch any model.
    RegisterModel<IPlayerSaveModel>(std::make_unique<PlayerSaveModel>());
    RegisterModel<IPlayerModel>(std::make_unique<PlayerModel>());
    // CardSystem keeps a pointer to this model from its OnInit but asks it for the event table
    // only on DataAlready, so the tables may load after initialisation.
    RegisterModel<IDataModel>(std::make_unique<DataModel>());
    // The platform services and their settings come after the fixed list, so the handlers of the
    // listed systems keep their order. A platform build registers its own services over the
    // local stand-ins.
    RegisterSystem<ILoginService>(std::make_unique<LocalLoginService>());
    RegisterSystem<IAdvertService>(std::make_unique<LocalAdvertService>());
    RegisterSystem<IAdvertSystem>(std::make_unique<AdvertSystem>());
    // Called by the run flow rather than by events, so its place in the list does not matter.
    RegisterSystem<IRunSeedSystem>(std::make_unique<RunSeedSystem>());
    // As a model it is still initialised ahead of the systems, in spite of its late place here.
    RegisterModel<ISettingsModel>(std::make_unique<SettingsModel>());
    // Last of the systems, so where it shares an event with others its handler runs after theirs.
    RegisterSystem<ISoundSystem>(std::make_unique<SoundSystem>());
}

}  // namespace tarnwick
