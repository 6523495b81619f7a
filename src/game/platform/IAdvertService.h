#pragma once
#include <functional>

#include "kit/Architecture.h"

namespace tarnwick {

enum class AdvertOrientation { Vertical, Horizontal };

// The platform's advertising package: rewarded videos. The game ships a local stand-in; a platform
// build registers its own implementation under this interface.
class IAdvertService : public kit::ISystem {
  public:
    // What the service reports about the advert being shown: a verified reward (only for one
    // watched to the end), then its closing (always, rewarded or not).
    struct Listener {
        std::function<void()> onRewardVerified;
        std::function<void()> onClosed;
    };
    virtual void SetListener(Listener listener) = 0;

    virtual void PreloadRewardedVideo(AdvertOrientation orientation) = 0;
    // False when no advert can be shown now (one is already showing); nothing is reported then.
    virtual bool ShowRewardedVideo() = 0;
    virtual bool Showing() const = 0;
};

}  // namespace tarnwick
