/*
 * Holds the plain records that carry an unfinished run to and from its save, with the functions
 * that list their members for a RecordVisitor. One record keeps the progress of the run, the other
 * the offers drawn for the current step. Saving and loading go through the same VisitFields, so a
 * member's name and place are stated once for both directions. A member left out of VisitFields is
 * still compared by operator== but does not reach the visitor.
 */
#pragma once
#include <string>
#include <vector>

#include "game/data/RuleIds.h"
#include "game/player/RecordVisitor.h"

namespace tarnwick {

// The saved state of an unfinished run ("SaveDataInGame"); members in file order.
struct PlayerSave_inGame {
    bool hasInGameFile = false;
    bool die = false;
    bool canDie = true;
    int GameType_inGame = 0;
    int HardLevel_inGame = 0;
    int Level_inGame = 0;
    int Step_inGame = 0;
    int Gold_inGame = 0;
    int RewardOrderCount = 0;
    int weapon_1006_atk = 0;
    int weapon_1006_ap = 0;
    int weapon_1006_hp = 0;
    int weapon_1006_damageDesCount = 0;
    float CurrentHP = 0;
    float CurrentMP = 0;
    int Professional_inGame = 0;
    bool canReborn = true;
    int restRefreshTime_inGame = 0;
    float PassAward_HP = 0;
    float PassAward_MP = 0;
    // A fresh record already holds the three starting pieces, while the lists below start empty.
    std::vector<int> equipments_inGame{StartWeapon, StartArmor, StartBody};
    std::vector<int> Potion_inGame;
    std::vector<int> skillID_inGame;
    std::vector<int> skillLevel_inGame;
    std::vector<int> itemsID_inGame;
    std::vector<int> cardsID_inGame;
    std::vector<int> cardsLevel_inGame;
    std::vector<float> cardsValue_inGame;
    std::vector<int> EatedSkill_ID;
    std::vector<int> EatedSkill_level;
    std::vector<int> upgrade_inGame;
    std::vector<int> enemyUpgrades[EnemyUpgradeGroupCount];  // enemyUpgrades_0 .. enemyUpgrades_11

    // The list "enemyUpgrades_<group>", or nullptr for a group the file has no list for.
    std::vector<int>* EnemyUpgrades(int group) {
        // The pointer leads into this record, so it must not outlive it; the range test keeps a
        // bad group number from indexing past the array.
        return group >= 0 && group < EnemyUpgradeGroupCount ? &enemyUpgrades[group] : nullptr;
    }

    // Compares member by member, floats exactly, so a NaN in one of them makes a record unequal
    // even to itself.
    bool operator==(const PlayerSave_inGame&) const = default;
};

// Offers already drawn for the current step ("WillGetDataInGame"), so a restored run shows the same ones.
struct WillGet_inGame {
    std::vector<int> skill_willGet;
    std::vector<int> card_willGet;
    std::vector<int> item_willGet;
    std::vector<int> upgrades_willGet;
    std::vector<int> EnemyUpgrade_willGet;

    bool operator==(const WillGet_inGame&) const = default;
};

// The visitor sees the strings, not the member identifiers: changing a string loses the match with
// data saved under the old name, while renaming a member alone does not.
inline void VisitFields(PlayerSave_inGame& r, RecordVisitor& v) {
    v.Field("hasInGameFile", r.hasInGameFile);
    v.Field("die", r.die);
    v.Field("canDie", r.canDie);
    v.Field("GameType_inGame", r.GameType_inGame);
    v.Field("HardLevel_inGame", r.HardLevel_inGame);
    v.Field("Level_inGame", r.Level_inGame);
    v.Field("Step_inGame", r.Step_inGame);
    v.Field("Gold_inGame", r.Gold_inGame);
    v.Field("RewardOrderCount", r.RewardOrderCount);
    v.Field("weapon_1006_atk", r.weapon_1006_atk);
    v.Field("weapon_1006_ap", r.weapon_1006_ap);
    v.Field("weapon_1006_hp", r.weapon_1006_hp);
    v.Field("weapon_1006_damageDesCount", r.weapon_1006_damageDesCount);
    v.Field("CurrentHP", r.CurrentHP);
    v.Field("CurrentMP", r.CurrentMP);
    v.Field("Professional_inGame", r.Professional_inGame);
    v.Field("canReborn", r.canReborn);
    v.Field("restRefreshTime_inGame", r.restRefreshTime_inGame);
    v.Field("PassAward_HP", r.PassAward_HP);
    v.Field("PassAward_MP", r.PassAward_MP);
    v.Field("equipments_inGame", r.equipments_inGame);
    v.Field("Potion_inGame", r.Potion_inGame);
    v.Field("skillID_inGame", r.skillID_inGame);
    v.Field("skillLevel_inGame", r.skillLevel_inGame);
    v.Field("itemsID_inGame", r.itemsID_inGame);
    v.Field("cardsID_inGame", r.cardsID_inGame);
    v.Field("cardsLevel_inGame", r.cardsLevel_inGame);
    v.Field("cardsValue_inGame", r.cardsValue_inGame);
    v.Field("EatedSkill_ID", r.EatedSkill_ID);
    v.Field("EatedSkill_level", r.EatedSkill_level);
    v.Field("upgrade_inGame", r.upgrade_inGame);
    // The name is a temporary string, enemyUpgrades_0 for g = 0, that lives only until Field
    // returns; a visitor that wants to keep it has to copy it.
    for (int g = 0; g < EnemyUpgradeGroupCount; ++g)
        v.Field("enemyUpgrades_" + std::to_string(g), r.enemyUpgrades[g]);
}

inline void VisitFields(WillGet_inGame& r, RecordVisitor& v) {
    v.Field("skill_willGet", r.skill_willGet);
    v.Field("card_willGet", r.card_willGet);
    v.Field("item_willGet", r.item_willGet);
    v.Field("upgrades_willGet", r.upgrades_willGet);
    v.Field("EnemyUpgrade_willGet", r.EnemyUpgrade_willGet);
}

}  // namespace tarnwick
