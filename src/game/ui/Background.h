#pragma once
#include <memory>

#include "engine/scene/Tween.h"
#include "game/frame/IControllerExtension.h"

namespace engine::render {
class Material;
}

namespace tarnwick {

class IPlayerModel;

// The scrolling backdrop: the far layer drifts on its own, the others move with the fighter's
// walking speed, each at its own rate; the far layer takes the colours of the game type.
class Background : public IControllerExtension {
  public:
    std::shared_ptr<engine::render::Material> farBackground, nearBackground_1, nearBackground_2, ground;
    // Texture widths per second: the far layer's constant drift, and the common and per-layer
    // factors of the walking speed for "Back 2", "Back 1" and "Back 0".
    float speedScale_Cloud = 0.004f;
    float speedScale = 0.045f;
    float scale_1 = 0.25f;
    float scale_2 = 0.5f;
    float scale_3 = 1.f;

    // Takes the layers' materials (made where a layer has none); Awake does it when not done yet.
    void FindLayers();
    void Awake() override;
    void Start() override;
    void FixedUpdate(float dt) override;
    void ChangeBackground(int gameType);

  private:
    IPlayerModel* playerModel_ = nullptr;
    engine::TweenHandle recolour_;
};

}  // namespace tarnwick
