#pragma once
#include <string>

#include "engine/scene/Routine.h"
#include "game/frame/IControllerExtension.h"

namespace tarnwick {

// The web-request check: when it first becomes active, and only with the setting TestServiceOn,
// it posts a Hero named "tarnwick-test" to "/player/500" on the test service and logs the Id of
// the Hero that comes back. Off by default, so the shipped game makes no network call.
class Test_Service : public IControllerExtension {
  public:
    static constexpr const char* kPath = "/player/500";
    static constexpr const char* kTestName = "tarnwick-test";

    void Start() override;
    // The endpoint from the settings ("http://host:port/player/500").
    std::string Endpoint() const;

  private:
    engine::Routine Check();
};

}  // namespace tarnwick
