#pragma once
#include "game/run/IEnemyUpgradeSystem.h"

namespace tarnwick {

class IGameContinueSystem;
class IEnemyPropSystem;
class EnemyUpgradeData;
class EnemyData;

class EnemyUpgradeSystem : public IEnemyUpgradeSystem {
  public:
    std::vector<EnemyUpgradeChoice> GetSomeUpgradeChoose() override;
    void GetAnUpgrade(int group, int index) override;
    void GetAnUpgradeAndSave(int group, int index) override;
    CharactorProp GetPropAfterUpgrade(int enemyID, int enemyLevel) override;
    const std::vector<int>& MyEnemyUpgrades(int group) const override;
    void ClearAllUpgrade() override;

  protected:
    void OnInit() override;

  private:
    void Load();
    // False (after a line naming it) for an omen the tables do not have.
    bool Exists(int group, int index) const;

    IGameContinueSystem* gameContinueSystem_ = nullptr;
    IEnemyPropSystem* enemyPropSystem_ = nullptr;
    const EnemyUpgradeData* enemyUpgradeData_ = nullptr;
    const EnemyData* enemyData_ = nullptr;

    // Work lists of the last offer.
    std::map<int, std::vector<int>> upgradesCanGet;
    std::map<int, std::vector<int>> upgradesCanWillGet;
    std::vector<EnemyUpgradeChoice> upgradesWillGet;
};

}  // namespace tarnwick
