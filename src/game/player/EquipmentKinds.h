#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/player/PlayerSave_outGame.h"

namespace tarnwick {

// What the profile needs to know of the equipment tables to trust its equipped IDs. A check left
// empty accepts every ID (its table is not there to ask).
struct EquipmentKinds {
    std::function<bool(int)> isWeapon;
    std::function<bool(int)> isArmor;
    std::function<bool(int)> isPotion;
};

// Equipped IDs that name no item of their kind go back to the starting ones (no potion is always
// fine; the body look must be one of the locker's two). Returns the names of the members replaced.
std::vector<std::string> ResetUnknownEquipment(PlayerSave_outGame& save, const EquipmentKinds& kinds);

}  // namespace tarnwick
