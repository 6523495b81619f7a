/*
 * Plain structs that a sender fills and passes to SendEvent, with the struct's type choosing which
 * registered handlers apply. An empty struct therefore says all it has to say by its type. Classes
 * are only forward-declared, so a handler that looks inside a fighter or node must include that
 * class's own header. CombatEvents.h and GearEvents.h define some of the same names, so one source
 * file cannot include them together with this header.
 */
#pragma once
// Every event record of the game. Records are small values copied into each handler; a field a
// sender leaves unset keeps its default. Lists are borrowed from the sender (nullptr: no list) and
// must not be kept; fighter and node references are live scene objects.
#include <string>
#include <vector>

#include "engine/scene/Math.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace tarnwick {

class Character;
class OtherCharacter;
class AllSkill;
// The fixed int type lets records hold these enums without seeing their enumerators; the full
// definitions must use the same underlying type.
enum class WhichCamp : int;
enum class ItemType : int;

using IntList = const std::vector<int>*;

struct OpenBattleDataPanel {};
// ColorTool fetches its table pointers from the data model on this event, so the model must have
// them ready before it is sent.
struct DataAlready {};
struct LearnANewSkill {
    int skillID = 0;
};
struct AddSomeSkill {
    int skillID = 0;
};
struct RemoveSomeSkill {
    int skillID = 0;
};
struct ResetSkillEvent {};
struct ResetItemEvent {};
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
struct EnemyBeDamaged {
    float damage = 0;
};
struct PlayerDamageTurnMP {
    float damageRelease = 0;
};
// Copying this record copies only the pointer; a handler that needs the numbers after it returns
// must copy the vector itself.
struct CharacterLoadReadyEvent {
    IntList enemies = nullptr;
};
// The fighter is null unless the sender sets it.
struct EnemyDieEvent {
    Character* me = nullptr;
};
struct SummonDieEvent {};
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
struct CycleUseSkillEvent {
    int skillID = 0;
    float time = 0;
};
struct GetPotion {};
struct BattleStartEvent {};
struct BattleEndEvent {
    int gold = 0;
};
struct GetNormalCard {
    IntList card_willGet = nullptr;
};
// Same payload as GetNormalCard but a separate type, so registering for one does not register for
// the other.
struct ExchangeProfess {
    IntList card_willGet = nullptr;
};
// The only record that owns text: each copy carries its own des, which stays valid after the
// sender returns, unlike the borrowed lists.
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
struct PlayerDie {};
struct PlayerReborn {};
struct PlayerEnd {
    int time = 0;
};
struct GameEndEvent {
    bool win = false;
};
struct GameResetEvent {};
struct BackToHomeEvent {};
struct LoseShieldOnBattleEnd {
    int shield = 0;
};
struct GameContinueEvent {};
struct TriggerStep {};
struct GetEnemyUpgrades {};
struct GetEnemyUpgradesEnd {};
struct PlayerUpgradeEvent {};
// Unset numbers read as 0, which a handler cannot tell from a 0 the sender meant, so senders
// should fill every field.
struct PlayerUseSkillEvent {
    int skillID = 0;
    int SpendSort = 0;
    float MPSpend = 0;
    int pos = 0;
};
struct PlayerUseMPEvent {
    float MPSpend = 0;
};
struct SendSkillEvent {
    int skillID = 0;
    int skillLevel = 0;
    float damage = 0;
    float MPSpend = 0;
    // Held by value, so it stays as it was at sending, while character points at the live fighter,
    // which may have moved since.
    engine::Vec3 characterPos{};
    // Empty braces give the value 0, whichever enumerator that is.
    WhichCamp whichCharacter{};
    Character* character = nullptr;
};
struct SkillLoadReady {
    IntList skills = nullptr;
};
struct SummonSomeNormalOneEvent {};
struct SomeoneBePosioned {
    Character* target = nullptr;
    int posionCount = 0;
    float damage = 0;
};
struct GameEventChoosed {};
struct OpenBookEvent {};
struct OpenCheat {};
struct ItemChoosed {
    int itemID = 0;
    const engine::Sprite* itemImage = nullptr;
    engine::Node* button = nullptr;
};
// The button comes first here but last in ItemChoosed, so positional initialisers cannot be
// carried from one to the other.
struct EquipSomeEquipment {
    engine::Node* button = nullptr;
    int itemID = 0;
};
struct UpdateEquipmentPerformance {};
struct ADComplete {};
struct SkillButton_LongPress {
    engine::Node* skillButton = nullptr;
};
struct ChangeBackground {
    int gameType = 0;
};
struct PlayerDamagedEvent {
    float damage = 0;
};
struct PlayerAttackedEvent {
    float damage = 0;
    Character* attacker = nullptr;
};
struct PlayerAttackHitEvent {
    float damage = 0;
    Character* target = nullptr;
};
struct PlayerWillAttackEvent {
    OtherCharacter* target = nullptr;
    bool isRange = false;
};
struct PlayerCritEvent {
    float damage = 0;
    Character* target = nullptr;
};
struct PlayerShieldBroken {};
struct PlayerLoseHP {
    float loseCount = 0;
};
struct CharacterDodge {
    Character* character = nullptr;
};
struct WillUseSkill {
    int skillID = 0;
    Character* user = nullptr;
};
struct SnakeUpgrade {};
// Damage comes before target, the reverse of SomeoneBePosioned.
struct SomebodyBeBurnt {
    float damage = 0;
    Character* target = nullptr;
};
struct KillShieldEvent {
    int skillID = 0;
};
struct SkillChildEffect {
    AllSkill* skill = nullptr;
};
struct GetItemReward {
    int ItemTer = 0;
    IntList item_willGet = nullptr;
};
struct ChooseEndEvent {};
// Both fields are ints, so swapping them still compiles: {5, 9} means get 5 and forget 9.
struct WillChangeSomeSkillEvent {
    int getSkillID = 0;
    int forgetSkillID = 0;
};
struct FinishForgetSomeSkillEvent {
    int skillID = 0;
};
struct ChooseProfessionalEvent {
    int professional = 0;
};
struct DontChooseSkill {};
struct EquipPanelOpen {};
struct ChangeSex {
    bool toMan = false;
};
struct ChooseEquipmentType {
    ItemType itemType{};
};
struct ChangePosSkill {
    int skillPos = 0;
};
struct ChangeLevel {};
struct UpdateItemEvent {
    int itemID = 0;
};
struct OpenItemDesPanelEvent {
    int itemID = 0;
};
struct RestOverEvent {};
struct OpenSettingPanelEvent {};
struct Adaptation {
    bool adaptated = false;
};
struct AutoSkill {
    bool autoSkill = false;
};
struct BuyItemEvent {};
struct UpdateSkillEvent {};
struct ClearPosSkillCD {
    int skillPos = 0;
};
struct ClearAllSkillCD {};
struct OpenForgetWindowEvent {
    int pos = 0;
    int skillID = 0;
    bool eatSkill = false;
};
struct ClearSomeRandomSkillCDEvent {};
struct ClearAllRandomSkillCDEvent {};
// A whole number: assigning 12.5 to percent would store 12.
struct DecreaseSomeSkillCDEvent {
    int skillID = 0;
    int percent = 0;
};
struct OpenSkillDesPanel {
    int skillID = 0;
};
struct StartAutoSkill {
    int skillID = 0;
    bool isAuto = false;
};
struct UpgradeEndEvent {};
// Carries a skillPos, while EatSomeSkillEvent carries a skillID; both are ints, so the compiler
// will not catch a mix-up.
struct WillEatSomeSkillEvent {
    int skillPos = 0;
};
struct EatSomeSkillEvent {
    int skillID = 0;
};
struct ChooseSkillEvent {
    bool isContinue = false;
    IntList skill_willGet = nullptr;
};

}  // namespace tarnwick
