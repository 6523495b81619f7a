#pragma once
#include "game/gear/IEquipmentFunctionSystem.h"

namespace tarnwick {

class EquipmentFunctionSystem : public IEquipmentFunctionSystem {
  public:
    void EquipmentFunction(int equipmentID) override;
    void ClearFunction() override;
    void EatSkillFunc(int skillID, int skillLevel) override;
    void EatSkillAndSaveFunc(int skillID, int skillLevel) override;

  protected:
    void OnInit() override;
};

}  // namespace tarnwick
