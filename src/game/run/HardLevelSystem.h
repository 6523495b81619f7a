/*
 * Reaches difficulty levels in PlayerSave_outGame through member pointers, so one Read and one
 * Write can serve both the chosen and the unlocked level.
 */
#pragma once
#include "game/run/IHardLevelSystem.h"

namespace tarnwick {

class IPlayerSaveModel;
class IProcessSystem;
struct PlayerSave_outGame;

class HardLevelSystem : public IHardLevelSystem {
  public:
    int HardLevel() const override;
    void SetHardLevel(int level) override;
    int UnlockHardLevel() const override;
    void SetUnlockHardLevel(int level) override;

  protected:
    void OnInit() override;

  private:
    using Field = int PlayerSave_outGame::*;
    // The caller names three candidate fields of the profile record, not a record.
    int Read(Field normal, Field hard, Field dlc1) const;
    void Write(Field normal, Field hard, Field dlc1, int level);

    IProcessSystem* processSystem_ = nullptr;
    IPlayerSaveModel* playerSaveModel_ = nullptr;
};

}  // namespace tarnwick
