#pragma once
#include "kit/Architecture.h"

namespace tarnwick {

class IColorTool : public kit::ISystem {
public:
};

}  // namespace tarnwick
