#pragma once
#include <vector>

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
    std::vector<int> equipments_inGame{1003, 2001, 6};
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
    std::vector<int> enemyUpgrades[12];  // enemyUpgrades_0 .. enemyUpgrades_11
};

// Offers already drawn for the current step ("WillGetDataInGame"), so a restored run shows the same ones.
struct WillGet_inGame {
    std::vector<int> skill_willGet;
    std::vector<int> card_willGet;
    std::vector<int> item_willGet;
    std::vector<int> upgrades_willGet;
    std::vector<int> EnemyUpgrade_willGet;
};

}  // namespace tarnwick
