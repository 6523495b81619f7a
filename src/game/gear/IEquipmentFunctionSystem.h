#pragma once
#include "kit/Architecture.h"
#include "kit/ObservableValue.h"

namespace tarnwick {

// The special behaviour of gear, professions, item passives, three blessings and eaten skills:
// small reactions to combat events, all removed together when a run starts.
class IEquipmentFunctionSystem : public kit::ISystem {
  public:
    // Installs the reactions of a weapon or armour.
    virtual void EquipmentFunction(int equipmentID) = 0;
    // The one-shot effect of a potion.
    virtual void PotionFunction(int potionID) = 0;
    // A profession's passive.
    virtual void OtherFunction(int ID) = 0;
    // An item's passive: ID = 10000 + the item's effect type, value = the item's value.
    virtual void OtherFunction(int ID, float value) = 0;
    // The passive of blessings 13, 17 and 19.
    virtual void UpgradeFunction(int ID, float value) = 0;
    // Removes every installed reaction (every run start, and every reset of a run).
    virtual void ClearFunction() = 0;
    // An eaten skill that casts itself every battle.
    virtual void EatSkillFunc(int skillID, int skillLevel) = 0;
    // The same, recorded in the run save so a continued run eats it again.
    virtual void EatSkillAndSaveFunc(int skillID, int skillLevel) = 0;

    // Armour 2002 is worn: the rest stop offers summoning.
    kit::ObservableValue<bool> canSummonSnake{false};
    // Weapon 1006 is worn: the rest stop offers an attack bonus.
    kit::ObservableValue<bool> restAddATK{false};
};

}  // namespace tarnwick
