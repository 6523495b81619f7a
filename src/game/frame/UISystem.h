#pragma once
#include "game/frame/IUISystem.h"

namespace tarnwick {

class UISystem : public IUISystem {
protected:
    void OnInit() override;
};

}  // namespace tarnwick
