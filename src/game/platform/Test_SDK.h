#pragma once
#include "game/frame/IControllerExtension.h"

namespace tarnwick {

class IAdvertService;
class IAdvertSystem;
class ITimeSystem;

// The test advert button: preloads a vertical rewarded video when it first becomes active; ShowAD
// asks for an advert and then ignores presses for 20 s of game time. A button on its node calls
// ShowAD.
class Test_SDK : public IControllerExtension {
  public:
    static constexpr float kGuardSeconds = 20;

    bool canWatchAD = true;

    void ShowAD();
    void Start() override;

  private:
    IAdvertSystem* adverts_ = nullptr;
    ITimeSystem* time_ = nullptr;
    bool started_ = false;
};

}  // namespace tarnwick
