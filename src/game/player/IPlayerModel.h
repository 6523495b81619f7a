#pragma once
#include "kit/Architecture.h"

namespace tarnwick {

class IPlayerModel : public kit::IModel {
public:
};

}  // namespace tarnwick
