/*
 * Sends one test request when the settings allow it and logs the outcome. The request runs in a
 * routine, which is suspended until the answer is there.
 */
#include "game/platform/Test_Service.h"

#include "engine/core/Log.h"
#include "game/platform/HeroJson.h"
#include "game/platform/HttpClient.h"
#include "game/platform/ISettingsModel.h"

namespace tarnwick {

void Test_Service::Start() {
    const auto* settings = GetModel<ISettingsModel>();
    if (!settings || !settings->settings.TestServiceOn) return;
    StartRoutine(Check());
}

std::string Test_Service::Endpoint() const {
    const auto* settings = GetModel<ISettingsModel>();
    // Without a settings model the address is built from the defaults of PlatformSettings.
    const PlatformSettings s = settings ? settings->settings : PlatformSettings{};
    return "http://" + s.TestServiceHost + ":" + std::to_string(s.TestServicePort) + kPath;
}

engine::Routine Test_Service::Check() {
    Hero hero;
    hero.SetName(kTestName);
    auto answer = HttpClient::Post<Hero>(Endpoint(), hero);
    co_await answer.Wait();
    // A null Value means that no Hero came back, and the reason is then read from Error.
    if (const Hero* h = answer.Value())
        engine::log::Info("测试服务返回的 Id：" + std::to_string(h->Id()));
    else
        engine::log::Error("test service: " + answer.Error());
}

}  // namespace tarnwick
