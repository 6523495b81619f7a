/*
 * Plays the login service locally by answering start ups with scripted result codes. Initialise
 * must come first, as it stores the callback that StartUp answers through; an earlier StartUp is
 * logged and dropped without using up a code.
 */
#include "game/platform/LocalLoginService.h"

#include "engine/core/Log.h"
#include "game/frame/ITimeSystem.h"
#include "game/platform/ISettingsModel.h"

namespace tarnwick {

namespace {
constexpr int kPlayable = 500;
}

void LocalLoginService::OnInit() {
    time_ = GetSystem<ITimeSystem>();
    settings_ = GetModel<ISettingsModel>();
}

void LocalLoginService::Initialise(const std::string& clientId, const LoginFlags&,
                                   std::function<void(LoginResult)> onResult,
                                   std::function<void(const std::string&)>) {
    clientId_ = clientId;
    onResult_ = std::move(onResult);
    initialised_ = true;
}

void LocalLoginService::StartUp(bool, const std::string& playerId) {
    if (!initialised_) {
        engine::log::Error("login: start up before initialise; ignored");
        return;
    }
    startUps_.push_back(playerId);
    int code = kPlayable;
    // With LoginCodes {1001}, the first start up takes 1001 and moves nextCode_ to 1; the second
    // finds 1 < 1 false and keeps 500.
    if (settings_ && nextCode_ < settings_->settings.LoginCodes.size())
        code = settings_->settings.LoginCodes[nextCode_++];
    // A real service answers later, from its own screens; so does the stand-in, never inside the call.
    auto answer = [this, code] {
        // The code was fixed at start up, but the callback is looked up when the answer runs.
        if (onResult_) onResult_(LoginResult{code});
    };
    if (time_)
        time_->AddDelayTask(0, answer);
    else
        answer();
}

void LocalLoginService::EnterGame() {
    ++enterGame_;
}

}  // namespace tarnwick
