#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/Pointer.h"

namespace engine::ui {

// Fires once per press that is held longer than threshold seconds of real time.
class LongPress : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    float threshold = 0.5f;
    Listeners<> onLongPress;

    bool Holding() const { return holding_; }

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnDisable() override { holding_ = false; }
    void Update(float dt) override;

  private:
    bool holding_ = false;
    double heldFor_ = 0;
};

}  // namespace engine::ui
