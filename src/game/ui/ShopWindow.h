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
class IProcessSystem;
class ITimeSystem;
class ImageData;
class ItemData;

// The shop stop: three random items at random prices, bought with the run's gold. Buying all
// three or pressing "Close" ends the stop, and the card window follows.
class ShopWindow : public IControllerExtension {
  public:
    static constexpr int kSlots = 3;
    static constexpr int kLowestPrice = 40;
    static constexpr int kHighestPrice = 119;
    static constexpr float kSoldOutCloseDelay = 0.6f;
    static constexpr float kSoldOutClearDelay = 1.6f;
    static constexpr float kCloseClearDelay = 1.f;

    std::array<engine::Weak<engine::Node>, kSlots> items;
    std::array<int, kSlots> price{};
    std::array<int, kSlots> itemID{};
    std::array<bool, kSlots> soldOut{};
    int onsellCount = 0;

    // Set-up by whoever shows the shop, once, before its first opening.
    void Init();
    void OnEnable() override;
    void Buy(int slot);
    void Close();

  private:
    void Restock();
    // The stop's end, once per opening: the pop-up closes, the fighter may walk, and the card
    // window is asked for clearDelay seconds later.
    void EndStop(float closeDelay, float clearDelay);
    bool init_ = false;
    bool ending_ = false;
    unsigned opening_ = 0;
    IPlayerModel* player_ = nullptr;
    IDataModel* data_ = nullptr;
    ITimeSystem* time_ = nullptr;
    IProcessSystem* process_ = nullptr;
    const ItemData* itemData_ = nullptr;
    const ImageData* imageData_ = nullptr;
};

}  // namespace tarnwick
