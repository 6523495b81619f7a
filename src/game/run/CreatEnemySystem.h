#pragma once
#include <memory>

#include "engine/scene/Weak.h"
#include "game/run/ICreatEnemySystem.h"

namespace engine {
struct NodeTemplate;
}

namespace tarnwick {

class IPlayerModel;
class IProcessSystem;
class IEnemyUpgradeSystem;
class Character;
class EnemyData;
class EnemyLevelData;
class HardLevelData;
class GameTypeData;

class CreatEnemySystem : public ICreatEnemySystem {
  public:
    engine::Node* CreatSomeone(int enemyID, int characterType, int enemyPropID, int enemyType) override;
    engine::Node* CreatSomeone(int enemyID, int characterType, int level, int enemyType, float hp, float atk,
                               float def) override;

  protected:
    void OnInit() override;

  private:
    // A fighter of the template for characterType (0 enemy, 1 companion) under the ground, or
    // nullptr after a line saying why.
    Character* TakeFighter(int characterType);

    // The ground of the current scene, found again once a scene built anew has replaced it.
    engine::Node* GroundLevel();

    engine::Weak<engine::Node> groundLevel_;
    IPlayerModel* playerModel_ = nullptr;
    IProcessSystem* processSystem_ = nullptr;
    IEnemyUpgradeSystem* enemyUpgradeSystem_ = nullptr;
    std::shared_ptr<engine::NodeTemplate> enemyTemplate_;
    std::shared_ptr<engine::NodeTemplate> friendTemplate_;
    const EnemyData* enemyData_ = nullptr;
    const EnemyLevelData* enemyLevelData_ = nullptr;
    const HardLevelData* hardLevelData_ = nullptr;
    const GameTypeData* gameTypeData_ = nullptr;
};

}  // namespace tarnwick
