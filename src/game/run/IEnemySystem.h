#pragma once
#include <map>
#include <memory>
#include <vector>

#include "kit/Architecture.h"
#include "kit/ObservableValue.h"

namespace engine {
struct NodeTemplate;
}

namespace tarnwick {

// The live enemy count of a battle and the detection of a cleared battle.
class IEnemySystem : public kit::ISystem {
  public:
    // Enemies of the current battle not yet dead.
    kit::ObservableValue<int> EnemyCount{0};
    // The fighter-template keys: 0 "Character 0" (enemies), 1 "Character 1" (companions).
    std::vector<int> enemySortLists{0, 1};
    std::map<int, std::shared_ptr<engine::NodeTemplate>> EnemyList;

    // The template with that key, or nullptr while it is not loaded.
    virtual const engine::NodeTemplate* GetCharacter(int sort) const = 0;
    // The battle-clear test, run with every new EnemyCount: with no enemy left and the player
    // alive, the battle ends 1.5 s later (LevelStepEnd, then BattleEndEvent), once per battle.
    virtual void EnemyClear(int count) = 0;

    // A battle's identity: a new one for every battle the spawner starts; it ends with the battle,
    // the run or the next battle, and work started for it (the spawner, the clear task) stops then.
    virtual int BeginBattle(int enemyCount) = 0;
    virtual int BattleId() const = 0;
    virtual bool IsBattleOn(int battleId) const = 0;
};

}  // namespace tarnwick
