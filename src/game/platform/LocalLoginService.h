#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "game/platform/ILoginService.h"

namespace tarnwick {

class ITimeSystem;
class ISettingsModel;

// The login stand-in shipped with the game: it answers each start up, one frame later, with the
// next code of the setting LoginCodes, and with 500 once the list is used up, so a list such as
// 1001, 500 walks through the other results without starting up for ever.
class LocalLoginService : public ILoginService {
  public:
    void Initialise(const std::string& clientId, const LoginFlags& flags, std::function<void(LoginResult)> onResult,
                    std::function<void(const std::string&)> onError) override;
    void StartUp(bool usePlatformLogin, const std::string& playerId) override;
    void EnterGame() override;

    // What the service was asked, for tests and the log.
    const std::string& ClientId() const { return clientId_; }
    bool Initialised() const { return initialised_; }
    const std::vector<std::string>& StartUps() const { return startUps_; }
    int EnterGameCount() const { return enterGame_; }

  protected:
    void OnInit() override;

  private:
    ITimeSystem* time_ = nullptr;
    ISettingsModel* settings_ = nullptr;
    std::function<void(LoginResult)> onResult_;
    std::string clientId_;
    bool initialised_ = false;
    std::vector<std::string> startUps_;
    std::size_t nextCode_ = 0;
    int enterGame_ = 0;
};

}  // namespace tarnwick
