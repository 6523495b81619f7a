#pragma once
#include <array>

#include "engine/scene/Weak.h"
#include "game/frame/IControllerExtension.h"

namespace engine {
class Node;
}

namespace tarnwick {

class IDataModel;
class IPlayerModel;

// The run's item bar: slot i shows the player's i-th item and opens its description when pressed.
// Items past the last slot are held and work, but are not shown.
class ItemPanel : public IControllerExtension {
  public:
    static constexpr int kSlots = 33;
    std::array<engine::Weak<engine::Node>, kSlots> slots;
    // The grid, set by the scene: the bar shows as many rows as the held items fill, at least one.
    int columns = kSlots;
    float rowHeight = 0;
    float padding = 0;

    void Start() override;
    // Shows the player's items as the list holds them now.
    void ShowItems();
    // Hides every slot; pictures still on their way are dropped.
    void HideAll();
    // Rows shown for that many held items.
    int RowsFor(int count) const;

  private:
    void FitRows(int count);

    IPlayerModel* player_ = nullptr;
    IDataModel* data_ = nullptr;
    unsigned generation_ = 0;
};

// The description pop-up of one item, opened by the interface root.
class ItemDesPanel : public IControllerExtension {
  public:
    bool init = false;
    // Shows the item; the panel appears once its picture has arrived.
    void Init(int itemID);

  private:
    IDataModel* data_ = nullptr;
    unsigned request_ = 0;
};

}  // namespace tarnwick
