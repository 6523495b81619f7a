#pragma once
#include "game/frame/IControllerExtension.h"

#include <array>
#include <string>

namespace engine {
class Node;
namespace ui {
class Image;
}
}  // namespace engine

namespace tarnwick {

// The home screen's game-type chooser: its button shows or hides the list (its focus).
class ChooseGamePanel : public IControllerExtension {
  public:
    engine::Node* focus = nullptr;

    void Start() override;
    void Toggle();
};

// The home screen's top strip; it only frames what sits on it.
class HomeTopPanel : public IControllerExtension {};

// The name (and picture, when it has one) of the game type the next run will have, kept current
// as the player chooses.
class GameTypeTitle : public IControllerExtension {
  public:
    engine::ui::Image* back = nullptr;
    std::array<std::string, 3> backs;

    void Start() override;
    void Show();

  private:
    int shownType_ = -1;
};

}  // namespace tarnwick
