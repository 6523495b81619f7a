#pragma once
#include "game/gear/IItemSystem.h"

namespace tarnwick {

class ItemSystem : public IItemSystem {
  public:
    int GetAnItem(int ter) override;

  protected:
    void OnInit() override;
};

}  // namespace tarnwick
