#pragma once
#include <map>
#include <vector>

#include "game/combat/CharactorProp.h"
#include "kit/Architecture.h"

namespace tarnwick {

// One omen: a group (an EnemyUpgradeData key) and the index of one of its changes (1 to UP_Count).
struct EnemyUpgradeChoice {
    int group = 0;
    int index = 0;
    bool operator==(const EnemyUpgradeChoice&) const = default;
};

// Omens: strengthenings of the enemies taken during a run. Group 0 applies to every enemy, and
// every enemy also gets the omens of its own group (EnemyData.UpgradeType).
class IEnemyUpgradeSystem : public kit::ISystem {
  public:
    // Every group's indices 1 to UP_Count, and the indices taken this run in the order taken.
    std::map<int, std::vector<int>> allUpgrades;
    std::map<int, std::vector<int>> enemyUpgrades;
    // The group keys in row order.
    std::vector<int> enemyTypeList;

    // Up to three different omens, each one of the three lowest untaken indices of a group among
    // the groups that are ever offered.
    virtual std::vector<EnemyUpgradeChoice> GetSomeUpgradeChoose() = 0;
    virtual void GetAnUpgrade(int group, int index) = 0;
    // GetAnUpgrade, then the omen goes into the run save and EnemyUpgradeEvent is sent.
    virtual void GetAnUpgradeAndSave(int group, int index) = 0;
    // The enemy's stats at that level with every omen that concerns it.
    virtual CharactorProp GetPropAfterUpgrade(int enemyID, int enemyLevel) = 0;
    // The indices taken in a group (empty for a group that does not exist).
    virtual const std::vector<int>& MyEnemyUpgrades(int group) const = 0;
    virtual void ClearAllUpgrade() = 0;
};

}  // namespace tarnwick
