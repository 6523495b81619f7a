/*
 * Keeps the player's owned and equipped items in step with the saved profile. When DataAlready
 * arrives, the equipped IDs are copied and the inventory map is built from the profile; InfoUpdate
 * then sorts owned items into lists by kind. GetAnItem and BuyAnItem change the map and the
 * profile but not those lists, so InfoUpdate has to be called after them.
 */
#include "game/gear/EquipmentSystem.h"

#include <algorithm>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "game/data/IDataModel.h"
#include "game/data/InventoryItemData.h"
#include "game/data/RuleIds.h"
#include "game/frame/RunEvents.h"
#include "game/player/IPlayerSaveModel.h"

namespace tarnwick {

void EquipmentSystem::OnInit() {
    dataModel = GetModel<IDataModel>();
    playerSaveModel = GetModel<IPlayerSaveModel>();
    RegisterEvent<DataAlready>([this](DataAlready) { SetEquipment(); });
    RegisterEvent<DataAlready>([this](DataAlready) { LoadInventory(); });
}

void EquipmentSystem::SetEquipment() {
    if (!playerSaveModel) return;
    const PlayerSave_outGame& save = playerSaveModel->playerSave_OutGame;
    // Assigned rather than added, so a second call reads the profile again instead of failing.
    equiped[equipmentType::weapon] = save.EquipedItem_weapon;
    equiped[equipmentType::armor] = save.EquipedItem_armor;
    equiped[equipmentType::potion] = save.EquipedItem_potion;
}

// Needs both the item table and the save model, and leaves the inventory as it was if either is
// missing.
void EquipmentSystem::LoadInventory() {
    inventoryItemData = dataModel ? dataModel->inventoryItemData() : nullptr;
    if (!inventoryItemData || !playerSaveModel) return;
    inventoryItemLists = inventoryItemData->Keys();
    PlayerSave_outGame& save = playerSaveModel->playerSave_OutGame;

    // Older versions kept ownership in the key-value store; read once, then never again.
    if (!save.Exchanged) {
        // The old key counts as owned for any value but 0, and the search avoids a second entry
        // for an item the profile already lists.
        const auto& store = engine::KeyValueStore::Instance();
        for (int id : inventoryItemLists)
            if (store.GetInt(LegacyInventoryKey(id), 0) != 0 &&
                std::find(save.items.begin(), save.items.end(), id) == save.items.end())
                save.items.push_back(id);
        save.Exchanged = true;
    }
    for (int id : inventoryItemLists)
        inventory[id] = std::find(save.items.begin(), save.items.end(), id) != save.items.end() ? 1 : 0;
    save.Exchanged = true;
    playerSaveModel->SaveGame();

    // The starting weapon and armour are granted on each load, which is harmless because GetAnItem
    // adds an ID to the profile only once.
    GetAnItem(StartWeapon);
    GetAnItem(StartArmor);

    // The three catalogue lists are appended to and not cleared, so a second DataAlready would
    // double their entries without this flag.
    if (!listed_) {
        listed_ = true;
        for (int id : inventoryItemLists) {
            const int kind = KindOf(id);
            if (kind == InventoryWeapon) allWeapons.push_back(id);
            if (kind == InventoryArmor) allArmors.push_back(id);
            if (kind == InventoryPotion) allPotions.push_back(id);
        }
    }
    InfoUpdate();
}

// Gives -1 for an unknown ID or a table not yet loaded, so callers need no null test.
int EquipmentSystem::KindOf(int itemID) const {
    const auto* row = inventoryItemData ? inventoryItemData->Find(itemID) : nullptr;
    return row ? row->Type : -1;
}

// Ownership is a flag and not a count: a repeated call leaves 1. Without a save model the item is
// held in memory only.
void EquipmentSystem::GetAnItem(int itemID) {
    inventory[itemID] = 1;
    if (!playerSaveModel) return;
    auto& items = playerSaveModel->playerSave_OutGame.items;
    if (std::find(items.begin(), items.end(), itemID) == items.end()) items.push_back(itemID);
    playerSaveModel->SaveGame();
}

bool EquipmentSystem::BuyAnItem(int itemID) {
    const auto* row = inventoryItemData ? inventoryItemData->Find(itemID) : nullptr;
    if (!row || !playerSaveModel) return false;
    const auto owned = inventory.find(itemID);
    if (owned != inventory.end() && owned->second > 0) return false;
    // Subtracting a negative price would add gold: a price of -50 would pay the buyer 50.
    if (row->Price < 0) {
        engine::log::Error("inventory item " + std::to_string(itemID) + " has a price below zero; not sold");
        return false;
    }
    // Having exactly the price is enough: 100 gold buys an item for 100, 99 does not.
    if (playerSaveModel->SuperGold.Value() < row->Price) return false;
    const int price = row->Price;
    // Payment and item go into one change, so the profile can't end up with one and not the other.
    const bool saved = playerSaveModel->SaveChange([itemID, price](PlayerSave_outGame& save) {
        save.SuperGold -= price;
        if (std::find(save.items.begin(), save.items.end(), itemID) == save.items.end())
            save.items.push_back(itemID);
    });
    if (!saved) {
        engine::log::Error("buying inventory item " + std::to_string(itemID) +
                           ": the profile could not be saved; nothing was bought");
        return false;
    }
    // Reached only after a successful save, so the map never shows an item whose purchase failed.
    inventory[itemID] = 1;
    return true;
}

// Rebuilds the lists from nothing, so calling it repeatedly adds no duplicates.
void EquipmentSystem::InfoUpdate() {
    bodys.clear();
    weapons.clear();
    armors.clear();
    potions.clear();
    sources.clear();
    // In table order; an ID owned but not in the table (bought in an older version) comes last.
    std::vector<int> order = inventoryItemLists;
    for (const auto& [id, owned] : inventory)
        if (std::find(order.begin(), order.end(), id) == order.end()) order.push_back(id);
    for (int id : order) {
        // Uses find because indexing with [] would add an entry for an ID that isn't there.
        const auto it = inventory.find(id);
        if (it == inventory.end() || it->second <= 0) continue;
        switch (KindOf(id)) {
            case InventoryBody:
                bodys.push_back(id);
                break;
            case InventoryWeapon:
                weapons.push_back(id);
                break;
            case InventoryArmor:
                armors.push_back(id);
                break;
            case InventoryPotion:
                potions.push_back(id);
                break;
            case InventoryResource:
                // Resources keep their amount; the other kinds are listed by ID alone.
                sources[id] = it->second;
                break;
            default:
                break;
        }
    }
}

void EquipmentSystem::Equip(int itemID) {
    engine::log::Error("EquipmentSystem::Equip(" + std::to_string(itemID) + "): not implemented");
}

void EquipmentSystem::ChangePerformance(int itemID) {
    engine::log::Error("EquipmentSystem::ChangePerformance(" + std::to_string(itemID) + "): not implemented");
}

}  // namespace tarnwick
