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
    // Installs the passive of a profession (the profession cards).
    virtual void OtherFunction(int ID) { (void)ID; }
    // Installs an item's passive: ID is 10000 + the item's effect type, value the item's value.
    virtual void OtherFunction(int ID, float value) {
        (void)ID;
        (void)value;
    }
};

}  // namespace tarnwick
