#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/Pointer.h"

namespace engine {
class Node;
}

namespace engine::ui {

// An on/off switch. A tap flips it; onValueChanged runs only when the value really changes.
class Toggle : public Component, public IPointerClickHandler {
  public:
    Listeners<bool> onValueChanged;
    Node* checkmark = nullptr;  // shown while on
    bool interactable = true;

    bool IsOn() const { return on_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnEnable() override { ShowState(); }
    void Start() override { ShowState(); }
    void OnPointerClick(const PointerEventData& e) override;

  private:
    void ShowState();
    bool on_ = false;
};

}  // namespace engine::ui
