/*
 * Declares the system that settles battle rewards; it borrows both models, which are null until
 * OnInit.
 */
#pragma once
#include "game/run/IBattleSystem.h"

namespace tarnwick {

class IPlayerModel;
class IPlayerSaveModel;

class BattleSystem : public IBattleSystem {
  protected:
    void OnInit() override;

  private:
    void Settle();

    IPlayerModel* playerModel_ = nullptr;
    IPlayerSaveModel* playerSaveModel_ = nullptr;
};

}  // namespace tarnwick
