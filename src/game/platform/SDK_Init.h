#pragma once
#include "game/frame/IControllerExtension.h"

namespace tarnwick {

class ILoginService;
class IPlayerSaveModel;
struct LoginResult;

// The start-up controller: the first time it is active it makes sure the profile has a player
// identifier, then initialises the login service and starts it up. The game never stops or
// locks itself on a result; the service's own screens do any gating.
class SDK_Init : public IControllerExtension {
  public:
    void Start() override;

  private:
    void OnResult(const LoginResult& result);
    // A new identifier, stored in the profile and saved.
    const std::string& NewPlayerIdentifier();

    ILoginService* login_ = nullptr;
    IPlayerSaveModel* profile_ = nullptr;
};

}  // namespace tarnwick
