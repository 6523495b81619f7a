#pragma once
#include "game/platform/AdvertAsker.h"
#include "kit/Architecture.h"

namespace tarnwick {

// The game's side of rewarded adverts. A verified reward is answered by the log line "广告ok了",
// one more advert in the profile's WatchADTime (saved), and ADComplete. Every handler of
// ADComplete sees the event; a panel acts on it only when IsRewardFor(its asker) holds.
class IAdvertSystem : public kit::ISystem {
  public:
    // Asks the advertising service for a rewarded video for asker. False, with nothing asked, while
    // another advert is showing or the service cannot show one.
    virtual bool ShowRewardedVideo(AdvertAsker asker) = 0;
    // Whether asker has an advert showing that it asked for.
    virtual bool IsPending(AdvertAsker asker) const = 0;
    // True only during the ADComplete of the advert asker asked for.
    virtual bool IsRewardFor(AdvertAsker asker) const = 0;
};

}  // namespace tarnwick
