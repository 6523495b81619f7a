/*
 * Holds the state that pop-ups share about their common background and offers the panel
 * animations. The open flag, the node and the window count are separate values with plain setters:
 * nothing here derives one from another, so the callers have to keep them in step.
 */
#pragma once
#include "engine/scene/Weak.h"
#include "game/frame/IUISystem.h"

namespace engine {
class Node;
}

namespace tarnwick {

class ITimeSystem;

// Panel slides run on real time, so panels still move while the game is paused.
class UISystem : public IUISystem {
  public:
    bool IsBackGroundOpen() const override { return isBackGroundOpen_; }
    void SetIsBackGroundOpen(bool open) override { isBackGroundOpen_ = open; }
    // Null before a background is set and again once its node has been destroyed, so callers check
    // it on each use.
    engine::Node* background() const override { return background_.Get(); }
    void Setbackground(engine::Node* node) override;
    int backgroundWindowCount() const override { return backgroundWindowCount_; }
    // Stores the number as given, with no lower limit; callers do their own counting up and down.
    void SetbackgroundWindowCount(int count) override { backgroundWindowCount_ = count; }

    void PanelUpDown(engine::Node& panel, bool open) override;
    void TopPanelInOut(engine::Node& panel, bool open, float hiddenPosition) override;
    void PanelOpenClose(engine::Node& panel, bool open) override;

  protected:
    void OnInit() override;

  private:
    // Borrowed from the container and null until OnInit has run.
    ITimeSystem* timeSystem_ = nullptr;
    bool isBackGroundOpen_ = false;
    // Weak because the scene owns the node and may destroy it while this system lives on.
    engine::Weak<engine::Node> background_;
    int backgroundWindowCount_ = 0;
};

}  // namespace tarnwick
