#pragma once
#include "game/run/IEnemyPropSystem.h"

namespace tarnwick {

class ILevelSystem;
class IProcessSystem;
class IHardLevelSystem;
class EnemyLevelData;
class HardLevelData;
class GameTypeData;
struct EnemyLevelDataRow;

class EnemyPropSystem : public IEnemyPropSystem {
  public:
    int GetATK(int enemyPropID, int enemyID) const override;
    int GetHP(int enemyPropID, int enemyID) const override;
    int GetDEF(int enemyPropID, int enemyID) const override;
    int GetLevel(int enemyPropID) const override;

    // base * (growth * level / (level + 60) / 100 + 1), truncated toward zero, computed exactly:
    // growth (a table decimal, kept to four places) and the level make a fraction of integers, so
    // no cell lands one below the formula as float or double rounding would make some.
    static int Grown(int base, float growth, int level);

  protected:
    void OnInit() override;

  private:
    enum class Offset { FirstHardLevel, FirstEnemyID };
    // 1 + growth × L / (L + 60) / 100, with the growth of the difficulty row found with that offset.
    int DifficultyKey(Offset offset) const;
    const EnemyLevelDataRow* Row(int enemyPropID) const;

    ILevelSystem* levelSystem_ = nullptr;
    IProcessSystem* processSystem_ = nullptr;
    IHardLevelSystem* hardLevelSystem_ = nullptr;
    const EnemyLevelData* enemyLevelData_ = nullptr;
    const HardLevelData* hardLevelData_ = nullptr;
    const GameTypeData* gameTypeData_ = nullptr;
};

}  // namespace tarnwick
