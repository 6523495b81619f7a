#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine::ui {

// The root of a tree of UI nodes. Its rect is the screen in canvas units: the reference
// resolution (1920 x 1080, landscape) scaled uniformly to fit the screen, with the spare room on
// the longer side added to the canvas, so anchored layouts stretch and nothing is cut off.
class Canvas : public Component {
  public:
    int sortingOrder = 0;  // canvases draw in this order, then in the order they became active

    Vec2 Size() const;    // canvas units
    float Scale() const;  // screen pixels per canvas unit

    void OnEnable() override;
    void OnDisable() override;

    std::uint64_t ActivationSerial() const { return serial_; }

  private:
    std::uint64_t serial_ = 0;
};

// Blends the alpha of everything below it and can make that part of the UI inert.
class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool interactable = true;    // controls below ignore presses when false
    bool blocksRaycasts = true;  // when false the pointer passes through everything below
};

// Clips the drawing of its children, and the pointer's hits on them, to its own rect.
class RectMask : public Component {};

}  // namespace engine::ui
