#pragma once
#include "game/combat/OtherObject.h"

namespace tarnwick {

// A map object that drifts with the ground and does nothing else; none is placed in a run.
class Merchant : public OtherObject {};

}  // namespace tarnwick
