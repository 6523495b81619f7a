/*
 * Defines the profile record that outlives a run, together with the one walk that names its
 * fields. Because the walk passes references, the same function serves a visitor that writes the
 * record and one that fills it.
 */
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "game/data/RuleIds.h"
#include "game/player/RecordVisitor.h"

namespace tarnwick {

// Everything that outlives a run ("PlayerSave"); members in file order.
struct PlayerSave_outGame {
    // The initialisers are also the values a loaded record keeps for members its file lacks.
    bool Exchanged = false;
    std::string GamePlayerID;
    int UnlockHardLevel_Normal = 0;
    int HardLevel_Normal = 0;
    int UnlockHardLevel_Hard = 0;
    int HardLevel_Hard = 0;
    int UnlockHardLevel_DLC1 = 0;
    int HardLevel_DLC1 = 0;
    int SuperGold = 100;
    int WatchADTime = 0;
    int EquipedItem_weapon = StartWeapon;
    int EquipedItem_armor = StartArmor;
    int EquipedItem_potion = StartPotion;
    int EquipedItem_body = StartBody;
    bool Adaptation = false;
    bool SoundOn = true;
    bool AutoSkill = false;
    std::vector<int> items{StartWeapon, StartArmor};

    // Compares every member, including ones added later.
    bool operator==(const PlayerSave_outGame&) const = default;
};

// A new member needs a line here too, or it is neither saved nor loaded. The strings are the keys
// in the file: after a rename, the value under the old key is ignored and the default is used.
inline void VisitFields(PlayerSave_outGame& r, RecordVisitor& v) {
    v.Field("Exchanged", r.Exchanged);
    v.Field("GamePlayerID", r.GamePlayerID);
    v.Field("UnlockHardLevel_Normal", r.UnlockHardLevel_Normal);
    v.Field("HardLevel_Normal", r.HardLevel_Normal);
    v.Field("UnlockHardLevel_Hard", r.UnlockHardLevel_Hard);
    v.Field("HardLevel_Hard", r.HardLevel_Hard);
    v.Field("UnlockHardLevel_DLC1", r.UnlockHardLevel_DLC1);
    v.Field("HardLevel_DLC1", r.HardLevel_DLC1);
    v.Field("SuperGold", r.SuperGold);
    v.Field("WatchADTime", r.WatchADTime);
    v.Field("EquipedItem_weapon", r.EquipedItem_weapon);
    v.Field("EquipedItem_armor", r.EquipedItem_armor);
    v.Field("EquipedItem_potion", r.EquipedItem_potion);
    v.Field("EquipedItem_body", r.EquipedItem_body);
    v.Field("Adaptation", r.Adaptation);
    v.Field("SoundOn", r.SoundOn);
    v.Field("AutoSkill", r.AutoSkill);
    v.Field("items", r.items);
}

}  // namespace tarnwick
