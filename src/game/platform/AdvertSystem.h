#pragma once
#include <optional>

#include "game/platform/IAdvertSystem.h"

namespace tarnwick {

class IAdvertService;
class IPlayerSaveModel;

class AdvertSystem : public IAdvertSystem {
  public:
    bool ShowRewardedVideo(AdvertAsker asker) override;
    bool IsPending(AdvertAsker asker) const override { return pending_ == asker; }
    bool IsRewardFor(AdvertAsker asker) const override { return rewarding_ == asker; }

  protected:
    void OnInit() override;

  private:
    void OnRewardVerified();
    void OnClosed();

    IAdvertService* service_ = nullptr;
    IPlayerSaveModel* profile_ = nullptr;
    // One advert shows at a time, so one asker waits at a time.
    std::optional<AdvertAsker> pending_;
    std::optional<AdvertAsker> rewarding_;
};

}  // namespace tarnwick
