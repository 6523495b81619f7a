/*
 * Declares the system that spends the run's potion before applying its effect, using two systems
 * looked up once in OnInit.
 */
#pragma once
#include "game/gear/IPotionSystem.h"

namespace tarnwick {

class IGameContinueSystem;
class IEquipmentFunctionSystem;

class PotionSystem : public IPotionSystem {
  public:
    void UsePotion() override;

  protected:
    void OnInit() override;

  private:
    IGameContinueSystem* gameContinueSystem = nullptr;
    IEquipmentFunctionSystem* equipmentFunctionSystem = nullptr;
};

}  // namespace tarnwick
