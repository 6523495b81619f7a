/*
 * Lets one asker at a time request a rewarded advert, and turns the service's callbacks into a
 * counted, saved and announced reward. pending_ holds the asker from the request until the reward
 * or the closing.
 */
#include "game/platform/AdvertSystem.h"

#include "engine/core/Log.h"
#include "game/frame/UIEvents.h"
#include "game/platform/IAdvertService.h"
#include "game/player/IPlayerSaveModel.h"

namespace tarnwick {

void AdvertSystem::OnInit() {
    service_ = GetSystem<IAdvertService>();
    profile_ = GetModel<IPlayerSaveModel>();
    if (service_) service_->SetListener({[this] { OnRewardVerified(); }, [this] { OnClosed(); }});
}

bool AdvertSystem::ShowRewardedVideo(AdvertAsker asker) {
    if (!service_ || pending_ || service_->Showing()) {
        engine::log::Warn("advert: one is already showing; this request is dropped");
        return false;
    }
    // Set before the service is called, so a callback arriving during that call already finds its
    // asker.
    pending_ = asker;
    if (!service_->ShowRewardedVideo()) {
        pending_.reset();
        return false;
    }
    return true;
}

void AdvertSystem::OnRewardVerified() {
    engine::log::Info("广告ok了");
    // Counted here rather than by a counter on screen, so an advert is counted once, shown or not.
    if (profile_) {
        ++profile_->playerSave_OutGame.WatchADTime;
        profile_->SaveGame();
    }
    // The asker moves over before the event, because IsRewardFor must hold while handlers of
    // ADComplete run.
    rewarding_ = pending_;
    pending_.reset();
    SendEvent(ADComplete{});
    rewarding_.reset();
}

void AdvertSystem::OnClosed() {
    pending_.reset();
}

}  // namespace tarnwick
