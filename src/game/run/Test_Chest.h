#pragma once
#include <vector>

#include "engine/scene/Routine.h"
#include "game/frame/IControllerExtension.h"

namespace tarnwick {

// The treasure chest: opening it throws its items out to the left, one after another; GetChest
// puts everything back.
class Test_Chest : public IControllerExtension {
  public:
    bool isOpen = false;
    engine::Node* chestSprite = nullptr;
    // Where the items wait while the chest is closed.
    engine::Node* itemParent = nullptr;
    // Each item holds its physics body in a child.
    std::vector<engine::Node*> items;
    std::vector<int> testList;

    void OpenChestFunc();
    void GetChest();

    static constexpr float FlyUp = 250.f;

  private:
    engine::Routine Opening();
};

}  // namespace tarnwick
