#pragma once
#include "engine/scene/Weak.h"
#include "game/frame/IControllerExtension.h"

namespace engine {
class Node;
}

namespace tarnwick {

// A notice with two buttons that both dismiss it; while it is up, dlcButton (a button elsewhere
// on the screen that the notice is about) is hidden.
class TalkToPlayer : public IControllerExtension {
  public:
    engine::Weak<engine::Node> dlcButton;

    void OnEnable() override;

  private:
    void Dismiss();
    bool wired_ = false;
};

}  // namespace tarnwick
