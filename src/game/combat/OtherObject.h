#pragma once
#include "game/frame/IControllerExtension.h"

namespace tarnwick {

class IPlayerModel;

// Anything that drifts with the ground. The ground does not scroll under the player: every such
// object moves towards the player each physics step by the player's move speed times its scale.
class OtherObject : public IControllerExtension {
  public:
    // Share of the player's move speed at which the object drifts.
    float scale = 0.15f;

    void FixedUpdate(float dt) override;

  protected:
    // The drift alone, for subclasses that add their own per-step work.
    void Drift(float dt);
    IPlayerModel* DriftModel();

  private:
    IPlayerModel* driftModel_ = nullptr;
};

}  // namespace tarnwick
