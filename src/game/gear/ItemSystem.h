#pragma once
#include "game/gear/IItemSystem.h"

namespace tarnwick {

class ItemSystem : public IItemSystem {
protected:
    void OnInit() override;
};

}  // namespace tarnwick
