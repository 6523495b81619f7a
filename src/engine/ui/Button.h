#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/Pointer.h"

namespace engine::ui {

// A pressable control. Its look (the tint of its graphic) follows its state: normal, pressed while
// the pointer holds it, greyed out when not interactable.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
  public:
    Listeners<> onClick;
    Listeners<> onDown;  // the press starts (also when not interactable: nothing is sent then)
    Listeners<> onUp;

    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    Graphic* targetGraphic = nullptr;  // default: the graphic on the button's node

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v);
    // Interactable here and not made inert by a canvas group above.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    // As if tapped: runs the click listeners when the button is active and interactable.
    void Click();

    void OnEnable() override { ApplyLook(); }
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;

  private:
    void ApplyLook();
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace engine::ui
