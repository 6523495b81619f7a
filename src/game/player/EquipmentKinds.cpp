/*
 * Repairs a profile's four equipped IDs in place, putting a fallback where an ID is not accepted,
 * and reports each replacement as text.
 */
#include "game/player/EquipmentKinds.h"

namespace tarnwick {

namespace {
constexpr int FemaleBody = 7;
}

std::vector<std::string> ResetUnknownEquipment(PlayerSave_outGame& save, const EquipmentKinds& kinds) {
    std::vector<std::string> replaced;
    auto check = [&replaced](int& id, bool known, int fallback, const char* member) {
        if (known) return;
        // Recorded before the overwrite, so that the text holds the rejected ID, as in
        // "EquipedItem_weapon 99".
        replaced.push_back(std::string(member) + " " + std::to_string(id));
        id = fallback;
    };
    // Calling an empty std::function throws, so each check is tested for being set before it is
    // asked.
    check(save.EquipedItem_weapon, !kinds.isWeapon || kinds.isWeapon(save.EquipedItem_weapon), StartWeapon,
          "EquipedItem_weapon");
    check(save.EquipedItem_armor, !kinds.isArmor || kinds.isArmor(save.EquipedItem_armor), StartArmor,
          "EquipedItem_armor");
    check(
        save.EquipedItem_potion,
        save.EquipedItem_potion == StartPotion || !kinds.isPotion || kinds.isPotion(save.EquipedItem_potion),
        StartPotion, "EquipedItem_potion");
    check(save.EquipedItem_body, save.EquipedItem_body == StartBody || save.EquipedItem_body == FemaleBody,
          StartBody, "EquipedItem_body");
    return replaced;
}

}  // namespace tarnwick
