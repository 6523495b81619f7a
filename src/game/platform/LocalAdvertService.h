#pragma once
#include <memory>

#include "engine/scene/Weak.h"
#include "game/platform/IAdvertService.h"

namespace engine {
class Node;
}

namespace tarnwick {

class ISettingsModel;

// The advert stand-in shipped with the game: a full-screen advert of its own over everything
// (AdvertCanvas), a short animated card with a countdown and a close button. Played to the end it
// verifies the reward and closes itself; closed early it reports only its closing. It counts on
// the frame loop's unscaled time, so a paused game does not stop it and a headless run, on its
// fixed frames, gets through it in AdvertSeconds.
class LocalAdvertService : public IAdvertService {
  public:
    // Shared with the advert on screen, which ends it once; the service drops it when it ends.
    struct Session {
        std::function<void(bool verified)> end;
    };

    void SetListener(Listener listener) override { listener_ = std::move(listener); }
    void PreloadRewardedVideo(AdvertOrientation orientation) override;
    bool ShowRewardedVideo() override;
    bool Showing() const override { return session_ && overlay_; }

    bool Preloaded() const { return preloaded_; }
    int ShownCount() const { return shown_; }

  protected:
    void OnInit() override;

  private:
    void End(bool verified);

    ISettingsModel* settings_ = nullptr;
    Listener listener_;
    std::shared_ptr<Session> session_;
    engine::Weak<engine::Node> overlay_;
    bool preloaded_ = false;
    int shown_ = 0;
};

}  // namespace tarnwick
