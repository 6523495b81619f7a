#pragma once
#include "kit/Architecture.h"

namespace tarnwick {

// The advertising service as the defeat panel needs it. A verified reward comes back later as
// ADComplete; an advert closed early never does.
class IRewardedAdvert : public kit::ISystem {
  public:
    virtual void ShowRewardedVideo() = 0;
};

}  // namespace tarnwick
