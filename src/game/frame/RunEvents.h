/*
 * Plain payloads passed by value between systems that do not call each other directly. A handler
 * subscribes by struct type, so an empty struct says all it has to by being sent. Fields carry
 * defaults, so a sender that leaves one out still sends a defined value.
 */
#pragma once
// The run flow: tables ready, start and end of a run, levels and their steps, battles, rests, omens,
// difficulty.
#include <string>

#include "game/frame/EventTypes.h"

namespace tarnwick {

// CardSystem rebuilds its card lists when this arrives, so the event table has to be available
// from the data model before it is sent.
struct DataAlready {};
struct BattlementEndSettlement {
    int goldGet = 0;
    int superGoldGet = 0;
    int itemGet = 0;
    int totalSuperGoldGet = 0;
};
struct AddBattleEndAward {
    int goldGet = 0;
    int superGoldGet = 0;
    int itemGet = 0;
};
struct EnemyUpgradeEvent {
    int EnemyID = 0;
    int UpgradeID = 0;
};
struct GetBanana {};
struct BananaCount {
    int count = 0;
};
struct GameEventReady {};
struct StartUpgrade1 {};
struct StartUpgrade2 {};
struct StartUpgrade3 {
    bool isContinue = false;
};
struct GetRestEvent {};
struct OldPlayerLogin {};
struct BattleStartEvent {};
struct BattleEndEvent {
    int gold = 0;
};
struct LevelStepEnd {
    bool isContinue = false;
    std::string des;
};
struct LevelEnd {};
struct AddLevel {};
struct GameStartEvent {
    int gameType = 0;
    bool isContinue = false;
};
struct GameEndEvent {
    bool win = false;
};
struct GameResetEvent {};
struct BackToHomeEvent {};
struct GameContinueEvent {};
struct TriggerStep {};
struct GetEnemyUpgrades {};
struct GetEnemyUpgradesEnd {};
struct GameEventChoosed {};
struct OpenBookEvent {};
struct ChangeBackground {
    int gameType = 0;
};
// CardSystem sends this last, once the profession is stored and the emblem given, and only for
// profession cards marked as announcing.
struct ChooseProfessionalEvent {
    int professional = 0;
};
struct ChangeLevel {};
struct RestOverEvent {};
struct UpgradeEndEvent {};

}  // namespace tarnwick
