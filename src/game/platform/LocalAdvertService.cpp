#include "game/platform/LocalAdvertService.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/platform/AdvertStandIn.h"
#include "game/platform/ISettingsModel.h"

namespace tarnwick {

void LocalAdvertService::OnInit() {
    settings_ = GetModel<ISettingsModel>();
}

void LocalAdvertService::PreloadRewardedVideo(AdvertOrientation) {
    // The stand-in's card is drawn on the spot; there is nothing to fetch ahead.
    preloaded_ = true;
}

bool LocalAdvertService::ShowRewardedVideo() {
    // An advert whose scene was torn down can no longer end itself.
    if (session_ && !overlay_) End(false);
    if (session_) return false;
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) {
        engine::log::Error("advert: no scene to show it in");
        return false;
    }
    session_ = std::make_shared<Session>();
    session_->end = [this](bool verified) { End(verified); };
    const float seconds = settings_ ? settings_->settings.AdvertSeconds : PlatformSettings{}.AdvertSeconds;
    overlay_ = BuildAdvertStandIn(engine->Root(), seconds, session_);
    ++shown_;
    return true;
}

void LocalAdvertService::End(bool verified) {
    if (!session_) return;
    // Dropped before the listener runs, so a handler may ask for the next advert at once.
    session_.reset();
    overlay_ = {};
    if (verified && listener_.onRewardVerified) listener_.onRewardVerified();
    if (listener_.onClosed) listener_.onClosed();
}

}  // namespace tarnwick
