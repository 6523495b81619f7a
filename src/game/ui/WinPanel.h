#pragma once
#include "game/frame/IControllerExtension.h"

namespace tarnwick {

class IDataModel;
class IColorTool;

// The battle settlement pop-up on "Game/EndGame": the gold, SuperGold and item a battle paid.
// Nothing in a run opens it; its buttons lead on to the skill offer.
class WinPanel : public IControllerExtension {
  public:
    // Once, by the interface root.
    void Init();
    void Settle(const struct BattlementEndSettlement& e);

  private:
    bool init_ = false;
    IDataModel* data_ = nullptr;
    IColorTool* colorTool_ = nullptr;
};

}  // namespace tarnwick
