/*
 * Declares the blessing system, whose purchase, replay and plain apply calls share one table
 * lookup.
 */
#pragma once
#include "game/gear/IUpgradeSystem.h"

namespace tarnwick {

class IDataModel;
class IEquipmentFunctionSystem;
class IGameContinueSystem;
class IPlayerModel;
class UpgradeData;

class UpgradeSystem : public IUpgradeSystem {
  public:
    void TriggerUpgradeAndSave(int upgradeID) override;
    void TriggerUpgrade(int upgradeID) override;
    void ContinueUpgrade(int upgradeID) override;

  protected:
    void OnInit() override;

  private:
    // Must run before any ContinueUpgrade of a run, or the replayed counts would be wiped.
    void ResetLevels();

    IEquipmentFunctionSystem* equipmentFunctionSystem = nullptr;
    IPlayerModel* playerModel = nullptr;
    IGameContinueSystem* gameContinueSystem = nullptr;
    IDataModel* dataModel = nullptr;
    // Null until DataAlready or the first TriggerUpgrade fetches it.
    const UpgradeData* upgradeData = nullptr;
};

}  // namespace tarnwick
