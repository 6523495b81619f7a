#pragma once

namespace tarnwick {

// Key of the equipped-item dictionary.
enum class equipmentType : int { weapon = 0, body = 1, armor = 2, potion = 3 };
// The tab chosen in the home-screen locker and shop.
enum class ItemType : int { weapon = 0, armor = 1, potion = 2 };

// Kinds of the inventory-item table's Type.
inline constexpr int InventoryBody = 0;
inline constexpr int InventoryWeapon = 1;
inline constexpr int InventoryArmor = 2;
inline constexpr int InventoryPotion = 3;
inline constexpr int InventoryResource = 4;

}  // namespace tarnwick
