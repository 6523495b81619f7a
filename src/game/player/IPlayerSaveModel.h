#pragma once
#include "kit/Architecture.h"

namespace tarnwick {

class IPlayerSaveModel : public kit::IModel {
public:
};

}  // namespace tarnwick
