#pragma once
#include <functional>
#include <string>

#include "kit/Architecture.h"

namespace tarnwick {

// What the login service reports after a start up; only the code is read.
struct LoginResult {
    int code = 0;
};

struct LoginFlags {
    bool timeLimit = true;
    bool paymentLimit = true;
    bool showAccountSwitching = true;
};

// The login and age-compliance service of the distribution platform. The game ships a local
// stand-in; a platform build registers its own implementation under this interface.
class ILoginService : public kit::ISystem {
  public:
    virtual void Initialise(const std::string& clientId, const LoginFlags& flags,
                            std::function<void(LoginResult)> onResult,
                            std::function<void(const std::string&)> onError) = 0;
    virtual void StartUp(bool usePlatformLogin, const std::string& playerId) = 0;
    virtual void EnterGame() = 0;
};

}  // namespace tarnwick
