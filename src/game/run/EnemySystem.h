/*
 * Declares the system that follows one battle at a time and owns no engine objects beyond its
 * templates. A battle counts as on only while its flag is set, its id is the latest and the run it
 * began in still lasts.
 */
#pragma once
#include "game/run/IEnemySystem.h"

namespace tarnwick {

class IPlayerModel;
class ITimeSystem;
class IProcessSystem;

class EnemySystem : public IEnemySystem {
  public:
    const engine::NodeTemplate* GetCharacter(int sort) const override;
    void EnemyClear(int count) override;
    int BeginBattle(int enemyCount) override;
    int BattleId() const override { return battleId_; }
    bool IsBattleOn(int battleId) const override;

  protected:
    void OnInit() override;

  private:
    void EndBattle() { battleOn_ = false; }
    void LoadTemplates();

    IPlayerModel* playerModel_ = nullptr;
    ITimeSystem* timeSystem_ = nullptr;
    IProcessSystem* processSystem_ = nullptr;
    int battleId_ = 0;
    int battleRun_ = 0;
    bool battleOn_ = false;
    bool clearScheduled_ = false;
};

}  // namespace tarnwick
