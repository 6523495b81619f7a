#pragma once
#include <map>
#include <vector>

#include "game/gear/EquipmentTypes.h"
#include "kit/Architecture.h"
#include "kit/ObservableValue.h"

namespace tarnwick {

// The gear owned between runs: which inventory items are owned, sorted by kind for the home-screen
// panels; the starting weapon and armour are always owned.
class IEquipmentSystem : public kit::ISystem {
  public:
    // Marks an item owned, adds it to the profile's items once and saves the profile.
    virtual void GetAnItem(int itemID) = 0;
    // Buys an item at its table price: the SuperGold paid and the item owned land in the profile in
    // one save, or neither does. False when it is owned already, unknown, priced below zero, too
    // dear for the SuperGold held, or the save failed.
    virtual bool BuyAnItem(int itemID) = 0;
    // Rebuilds the per-kind lists of owned items.
    virtual void InfoUpdate() = 0;
    // Reads the equipped weapon, armour and potion from the profile.
    virtual void SetEquipment() = 0;
    // Not supported: choosing gear is the locker's. Each logs an error and changes nothing.
    virtual void Equip(int itemID) = 0;
    virtual void ChangePerformance(int itemID) = 0;

    std::map<equipmentType, int> equiped;
    // Every inventory-item ID: 1 if owned, 0 if not.
    std::map<int, int> inventory;
    std::vector<int> bodys, weapons, armors, potions;
    // Owned resource items and their counts.
    std::map<int, int> sources;
    // Every weapon, armour and potion of the table, owned or not.
    std::vector<int> allWeapons, allArmors, allPotions;
    kit::ObservableValue<bool> EquipmentChangePerform{true};
    // Every inventory-item ID, in table order.
    std::vector<int> inventoryItemLists;
};

}  // namespace tarnwick
