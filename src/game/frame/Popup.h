#pragma once
#include "engine/scene/Math.h"
#include "game/frame/IControllerExtension.h"

namespace engine {
class Animator;
class Node;
}  // namespace engine

namespace tarnwick {

class IUISystem;

// The behaviour of every pop-up panel: it opens over one dimmed background shared by all open
// pop-ups and closes through its animator's "Close" state. Pop-ups are deactivated, never
// destroyed, and reused. The node gets the usual pop-up animation when it has no animator.
class Popup : public IControllerExtension {
  public:
    engine::Color backgroundColor{10.f / 255.f, 10.f / 255.f, 10.f / 255.f, 0.6f};
    float destroyTime = 0.5f;
    bool isOpen = false;          // set each time the node becomes active
    bool needBackground = false;  // set by Open; makes Close release the background

    // Brings the pop-up to the front over the shared background and activates it.
    void Open(bool unused);
    // Plays "Close", lets go of the background when it was the last pop-up opened through Open,
    // and deactivates the node destroyTime - 0.2 s later.
    void Close(bool unused);
    // Forms no code calls (scene buttons may): the first only adds the shared background; the
    // second closes, fades the background out and destroys the background and this pop-up.
    void Open();
    void Close();

    engine::Animator* GetAnimator();
    // Between Close and the deactivation it leads to; the panel's buttons ignore presses then.
    bool IsClosing() const { return closing_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    IUISystem* UI();
    void AddBackground();
    void RemoveBackground();
    IUISystem* ui_ = nullptr;
    unsigned openings_ = 0;  // a pending deactivation is dropped when the pop-up opens again
    bool closing_ = false;
};

}  // namespace tarnwick
