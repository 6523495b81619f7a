#pragma once
// Items, cards, equipment and potions.

#include <memory>

#include "game/frame/EventTypes.h"

namespace engine {
class Node;
namespace render {
struct Sprite;
}
}  // namespace engine

namespace tarnwick {

enum class ItemType : int;

struct ResetItemEvent {};
struct GetPotion {};
struct GetNormalCard {
    IntList card_willGet = nullptr;
};
struct ExchangeProfess {
    IntList card_willGet = nullptr;
};
struct ItemChoosed {
    int itemID = 0;
    // The tile's picture as it is now; none while it is still loading.
    std::shared_ptr<const engine::render::Sprite> itemImage;
    engine::Node* button = nullptr;
};
struct EquipSomeEquipment {
    engine::Node* button = nullptr;
    int itemID = 0;
};
struct UpdateEquipmentPerformance {};
struct GetItemReward {
    int ItemTer = 0;
    IntList item_willGet = nullptr;
};
struct ChooseEndEvent {};
struct EquipPanelOpen {};
struct ChangeSex {
    bool toMan = false;
};
struct ChooseEquipmentType {
    ItemType itemType{};
};
struct UpdateItemEvent {
    int itemID = 0;
};
struct OpenItemDesPanelEvent {
    int itemID = 0;
};
struct BuyItemEvent {};

}  // namespace tarnwick
