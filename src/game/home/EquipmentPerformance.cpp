/*
 * Draws the saved weapon and armour on the preview figure. Init finds the nodes and subscribes to
 * events; after that the events and each enabling lead to UpdatePerformance, which passes both
 * saved ids to ShowItem. ShowItem joins two tables by item id: the inventory row gives the kind
 * and picture, the equipment row the placement and attack type.
 */
#include "game/home/EquipmentPerformance.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "game/data/EquipmentData.h"
#include "game/data/IDataModel.h"
#include "game/data/InventoryItemData.h"
#include "game/frame/GearEvents.h"
#include "game/frame/RunEvents.h"
#include "game/gear/EquipmentTypes.h"
#include "game/player/IPlayerSaveModel.h"

namespace tarnwick {

void EquipmentPerformance::Init() {
    if (init_) return;
    init_ = true;
    engine::Node& self = GetNode();
    data_ = GetModel<IDataModel>();
    profile_ = GetModel<IPlayerSaveModel>();
    weapon_ = self.Find("Hand_R/Weapon");
    body_ = self.Find("Body");
    armor_ = self.Find("Armor");
    hand_ = self.Find("Hand_R");
    weaponPicture_.Attach(weapon_.Get());
    armorPicture_.Attach(armor_.Get());
    RegisterEvent<DataAlready>([this](DataAlready) { UpdatePerformance(); }).UnRegisterWhenDestroyed(self);
    RegisterEvent<UpdateEquipmentPerformance>([this](UpdateEquipmentPerformance) {
        UpdatePerformance();
    }).UnRegisterWhenDestroyed(self);
    // The data may have loaded before the handlers above were registered, so a first drawing
    // cannot rely on the event alone.
    if (data_ && data_->Loaded()) UpdatePerformance();
}

void EquipmentPerformance::OnEnable() {
    if (init_) UpdatePerformance();
}

void EquipmentPerformance::UpdatePerformance() {
    if (!profile_) return;
    ShowItem(profile_->playerSave_OutGame.EquipedItem_weapon);
    ShowItem(profile_->playerSave_OutGame.EquipedItem_armor);
}

void EquipmentPerformance::ShowItem(int itemID) {
    const InventoryItemData* items = data_ ? data_->inventoryItemData() : nullptr;
    const EquipmentData* gear = data_ ? data_->equipmentData() : nullptr;
    const InventoryItemDataRow* item = items ? items->Find(itemID) : nullptr;
    const EquipmentDataRow* row = gear ? gear->Find(itemID) : nullptr;
    // An id missing from either table leaves the preview as it was, with the earlier picture still
    // in place.
    if (!item || !row) return;
    engine::Node* target = nullptr;
    if (item->Type == InventoryArmor) {
        target = armor_.Get();
        armorPicture_.ShowImage(data_, item->image);
    } else if (item->Type == InventoryWeapon) {
        target = weapon_.Get();
        weaponPicture_.ShowImage(data_, item->image);
        // The weapon node lies under the hand, so this moves both, and the offset set below is
        // relative to the hand.
        if (engine::Node* hand = hand_.Get())
            hand->EnsureRect().anchoredPosition = row->attackType == 1 ? RangedHand : MeleeHand;
    } else {
        return;
    }
    if (!target) return;
    const auto& place = row->sizeAndOffset;
    // A row without its four numbers would leave the picture where the last item had it.
    if (place.size() < 4) {
        engine::log::Error("equipment " + std::to_string(itemID) + ": sizeAndOffset needs 4 numbers, has " +
                           std::to_string(place.size()));
        return;
    }
    auto& rect = target->EnsureRect();
    // A row of {10, 20, 80, 120} gives position (10, 20) and sizeDelta (80, 120); further numbers
    // are ignored.
    rect.anchoredPosition = {place[0], place[1]};
    rect.sizeDelta = {place[2], place[3]};
}

}  // namespace tarnwick
