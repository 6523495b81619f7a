#pragma once
#include "kit/Architecture.h"

namespace tarnwick {

class IEquipmentFunctionSystem : public kit::ISystem {
  public:
    // Installs the reactions of a weapon or armour.
    virtual void EquipmentFunction(int equipmentID) = 0;
    // Removes every installed reaction (every run start).
    virtual void ClearFunction() = 0;
    // An eaten skill that casts itself every battle.
    virtual void EatSkillFunc(int skillID, int skillLevel) = 0;
    // The same, kept in the run save so that a continued run has it too.
    virtual void EatSkillAndSaveFunc(int skillID, int skillLevel) = 0;
};

}  // namespace tarnwick
