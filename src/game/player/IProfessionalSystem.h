#pragma once
#include "kit/Architecture.h"

namespace tarnwick {

class IProfessionalSystem : public kit::ISystem {
public:
};

}  // namespace tarnwick
