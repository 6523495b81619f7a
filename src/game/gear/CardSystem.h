#pragma once
#include "game/gear/ICardSystem.h"

namespace tarnwick {

class CardSystem : public ICardSystem {
protected:
    void OnInit() override;
};

}  // namespace tarnwick
