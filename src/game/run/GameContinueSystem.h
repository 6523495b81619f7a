#pragma once
#include <string>

#include "game/run/IGameContinueSystem.h"

namespace tarnwick {

class IPlayerModel;
class IPlayerSaveModel;
class IProcessSystem;
class IHardLevelSystem;
class ILevelSystem;
class IEnemyUpgradeSystem;
class IPotionSystem;
class ICardSystem;
class IEquipmentFunctionSystem;
class IUpgradeSystem;
class IDataModel;
class ItemData;

class GameContinueSystem : public IGameContinueSystem {
  public:
    void SetNewSaveDataInGame() override;
    bool SaveGame() override;
    bool SaveWillGet() override;
    void ContinueGame() override;
    bool HasSavedRun() const override { return hasSavedRun_; }
    bool TrustSavedRun() override;

  protected:
    void OnInit() override;

  private:
    void SaveStep();
    // Why the saved run cannot be continued (a number no run reaches, or something the tables
    // cannot hold), or empty when it can; before the tables are loaded only the numbers are checked.
    std::string Untrusted(const PlayerSave_inGame& save) const;
    // Keeps the run file aside with why, and forgets the run (the continue button hides).
    void SetAside(const std::string& why);
    // Steps 3 to 16 of a continue, on a record known to hold a run.
    void Restore(PlayerSave_inGame save);
    // A continue without a usable run file goes on as a new run with the equipment of the profile.
    void StartOverFromProfile();

    IEnemyUpgradeSystem* enemyUpgradeSystem_ = nullptr;
    IPotionSystem* potionSystem_ = nullptr;
    IProcessSystem* processSystem_ = nullptr;
    IHardLevelSystem* hardLevelSystem_ = nullptr;
    ILevelSystem* levelSystem_ = nullptr;
    ICardSystem* cardSystem_ = nullptr;
    IEquipmentFunctionSystem* equipmentFunctionSystem_ = nullptr;
    IUpgradeSystem* upgradeSystem_ = nullptr;
    IPlayerSaveModel* playerSaveModel_ = nullptr;
    IPlayerModel* playerModel_ = nullptr;
    IDataModel* dataModel_ = nullptr;
    const ItemData* itemData_ = nullptr;
    bool hasSavedRun_ = false;
};

}  // namespace tarnwick
