#pragma once
#include <memory>
#include <string>

#include "game/frame/IControllerExtension.h"

namespace engine {
class Node;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace tarnwick {

class GameTypeChooseController;
class GameTypeChooseData;
class IProcessSystem;

// One card of the game-type list: name, stars and progress, lock and complete markers.
class GameTypeChooseCellView : public IControllerExtension {
  public:
    std::shared_ptr<GameTypeChooseData> _data;
    engine::Node* selectionPanel = nullptr;
    engine::ui::Text* gameTypeName = nullptr;
    engine::ui::Text* des = nullptr;
    engine::ui::Text* unlockDes = nullptr;
    engine::ui::Image* backImage = nullptr;
    engine::Node* FullComplete = nullptr;
    engine::Node* LockPanel = nullptr;
    int gameTypeID = 0;
    bool unlock = false;
    IProcessSystem* processSystem = nullptr;
    int DataIndex = 0;
    // Told when the card reports itself selected.
    GameTypeChooseController* controller = nullptr;

    void SetData(std::shared_ptr<GameTypeChooseData> data, int index);
    // A tap on the card.
    void OnSelected();

  private:
    void ShowSelected(bool selected);
    void ShowBackground(const std::string& address);
    int backRequest_ = 0;
};

}  // namespace tarnwick
