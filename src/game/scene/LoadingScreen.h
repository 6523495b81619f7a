#pragma once
#include "game/frame/IControllerExtension.h"

namespace engine {
class Node;
namespace ui {
class Image;
class ProgressBar;
class Text;
}  // namespace ui
}  // namespace engine

namespace tarnwick {

class IDataModel;

// Covers the screen while the tables load: a progress bar counting the tables in, and when a
// table cannot be loaded, the problems in place of the bar, so the player never faces a black
// screen. It stops taking presses when DataAlready is sent and then fades away.
class LoadingScreen : public IControllerExtension {
  public:
    static constexpr int kTables = 18;

    engine::ui::ProgressBar* bar = nullptr;
    engine::ui::Image* barFill = nullptr;
    engine::ui::Text* status = nullptr;
    engine::ui::Text* errors = nullptr;

    int TablesLoaded() const;

    void Start() override;
    void Update(float dt) override;

  private:
    void ShowFailure();
    IDataModel* data_ = nullptr;
    bool failed_ = false;
    bool leaving_ = false;
    int shown_ = -1;
};

// Makes the loading screen's nodes under root (stretched over the screen).
void BuildLoadingScreen(engine::Node& root);

}  // namespace tarnwick
