/*
 * Settles on a player identifier, hands the login service a result callback and then starts the
 * login with that identifier. An identifier already in the profile is reused; a new one is stored
 * and saved before the service receives it. Results come back to OnResult, which logs the codes it
 * knows and restarts the login for two of them.
 */
#include "game/platform/SDK_Init.h"

#include "engine/core/Log.h"
#include "engine/scene/Weak.h"
#include "game/platform/ILoginService.h"
#include "game/platform/ISettingsModel.h"
#include "game/platform/PlayerIdentifier.h"
#include "game/player/IPlayerSaveModel.h"

namespace tarnwick {

void SDK_Init::Start() {
    login_ = GetSystem<ILoginService>();
    profile_ = GetModel<IPlayerSaveModel>();
    if (!login_ || !profile_) return;
    std::string id = profile_->playerSave_OutGame.GamePlayerID;
    if (id.empty()) id = NewPlayerIdentifier();

    const auto* settings = GetModel<ISettingsModel>();
    // The callback holds a weak handle, so a result that arrives after this controller is gone is
    // dropped.
    engine::Weak<SDK_Init> self(this);
    login_->Initialise(
        settings ? settings->settings.ClientId : PlatformSettings{}.ClientId, LoginFlags{true, true, true},
        [self](LoginResult r) {
            if (SDK_Init* s = self.Get()) s->OnResult(r);
        },
        [](const std::string&) {});
    login_->StartUp(true, id);
}

// The returned reference points into the profile, so a later call changes what it reads.
const std::string& SDK_Init::NewPlayerIdentifier() {
    profile_->playerSave_OutGame.GamePlayerID = MakePlayerIdentifier();
    profile_->SaveGame();
    return profile_->playerSave_OutGame.GamePlayerID;
}

void SDK_Init::OnResult(const LoginResult& result) {
    switch (result.code) {
        case 500:
            engine::log::Info("玩家登录后判断当前玩家可以进行游戏");
            break;
        case 1000:
            engine::log::Info("退出账号");
            break;
        case 1001:
            engine::log::Info("点击切换账号按钮（v1.0.2 新增）");
            login_->StartUp(true, NewPlayerIdentifier());
            break;
        case 1030:
            engine::log::Info("未成年玩家当前无法进行游戏");
            break;
        case 1095:
            engine::log::Info("未成年允许游戏弹窗");
            break;
        case 9002:
            engine::log::Info("实名过程中点击了关闭实名窗");
            // Unlike 1001, which starts over under a fresh identifier, this repeats the login with
            // the stored one.
            login_->StartUp(true, profile_->playerSave_OutGame.GamePlayerID);
            break;
        default:
            break;
    }
    login_->EnterGame();
}

}  // namespace tarnwick
