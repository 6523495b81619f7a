#pragma once
#include <string>

namespace engine {
class Engine;
}

namespace tarnwick::app {

// --open-panel NAME: panels that no tap reaches from the command line, opened as the game opens
// them, for screenshots: over a run in progress (victory, defeat, settlement, skill-description,
// item-description, forget-skill) or on the home screen (talk). After(engine) after every frame.
class PanelPreview {
  public:
    explicit PanelPreview(std::string name) : name_(std::move(name)) {}
    static bool Valid(const std::string& name, std::string& error);
    void After(engine::Engine& engine);

  private:
    std::string name_;
    bool opened_ = false;
    int inRunFrames_ = 0;
};

}  // namespace tarnwick::app
