#pragma once
#include "engine/scene/Tween.h"
#include "game/frame/IControllerExtension.h"
#include "game/home/CodexList.h"

namespace engine {
class Node;
}

namespace tarnwick {

// The codex panel: it slides in over the home screen, opens on its menu and shows one list at a
// time below a back button.
class Test_Atlas : public IControllerExtension {
  public:
    static constexpr float kOpenX = -1280;
    static constexpr float kSlideSeconds = 0.6f;
    static constexpr float kFadeSeconds = 1;

    engine::Node* menuPanel = nullptr;
    engine::Node* desPanel = nullptr;
    CodexList* controller = nullptr;
    engine::Node* backButton = nullptr;
    bool isOpen = false;

    // Slides the panel in when it is out and out when it is in.
    void OpenAtlas();
    void OpenPanel(AtlasPanel panel);
    // The page shown last (menuPanel while the menu shows).
    AtlasPanel Shown() const { return shown_; }

    void Awake() override;
    void Start() override;

  private:
    void FadeIn(engine::Node& panel);
    AtlasPanel shown_ = AtlasPanel::menuPanel;
    engine::TweenHandle slide_;
    bool loaded_ = false;
};

}  // namespace tarnwick
