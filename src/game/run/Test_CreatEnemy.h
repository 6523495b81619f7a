#pragma once
#include <vector>

#include "engine/scene/Routine.h"
#include "game/frame/IControllerExtension.h"

namespace tarnwick {

class IPlayerModel;
class IProcessSystem;
class IHardLevelSystem;
class ILevelSystem;
class IEnemySystem;
class ICreatEnemySystem;
class IDataModel;

// The battle spawner on "GameControllerMgr": one enemy per second of game time, first the normal
// ones, then the special ones, the elites and the bosses, with kinds and grades from the level row.
class Test_CreatEnemy : public IControllerExtension {
  public:
    void CreatEnemy();

    static constexpr float SpawnInterval = 1.f;

  private:
    struct Wave {
        std::vector<int> kinds;
        int count = 0;
        int enemyType = 0;
    };
    engine::Routine Spawn(std::vector<Wave> waves, int gradeMin, int gradeMax, int battle);
    void Fetch();

    IPlayerModel* playerModel_ = nullptr;
    IProcessSystem* processSystem_ = nullptr;
    IHardLevelSystem* hardLevelSystem_ = nullptr;
    ILevelSystem* levelSystem_ = nullptr;
    IEnemySystem* enemySystem_ = nullptr;
    ICreatEnemySystem* creatEnemySystem_ = nullptr;
    IDataModel* dataModel_ = nullptr;
};

}  // namespace tarnwick
