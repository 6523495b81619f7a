#pragma once
#include "game/frame/IColorTool.h"

namespace tarnwick {

class ColorTool : public IColorTool {
protected:
    void OnInit() override;
};

}  // namespace tarnwick
