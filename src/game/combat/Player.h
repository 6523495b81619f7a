#pragma once
#include <vector>

#include "game/combat/Character.h"

namespace tarnwick {

class IEquipmentSystem;
class IPotionSystem;
class IEquipmentFunctionSystem;
class IGameContinueSystem;
class IPlayerSaveModel;
class FighterBar;
struct PlayerUseSkillEvent;
struct GameStartEvent;

enum class PlayerBar : int { HP = 0, MP = 1, Shield = 2 };

// The player's fighter: one per scene, alive across battles. It stands still while the ground
// and everyone else drift towards it; its numbers live in the player model.
class Player : public Character {
  public:
    // Set by the scene that builds the player.
    FighterBar* HPBar = nullptr;
    FighterBar* ShieldBar = nullptr;
    FighterBar* MPBar = nullptr;

    IEquipmentSystem* equipmentSystem = nullptr;
    IPotionSystem* potionSystem = nullptr;
    IEquipmentFunctionSystem* equipmentFunctionSystem = nullptr;
    IGameContinueSystem* gameContinueSystem = nullptr;
    IPlayerSaveModel* playerSaveModel = nullptr;
    FighterText* HPText = nullptr;
    FighterText* MPText = nullptr;
    std::vector<engine::RoutineId> cycleSkill;
    int hittedThreshold = 0;

    // Layers of the living player: its object and body, and its attack area.
    static constexpr int kLayer = layers::Friend;
    static constexpr int kAttackAreaLayer = layers::FriendAttack;
    static constexpr int kDeadLayer = layers::Dead;

    void Start() override;
    void FixedUpdate(float dt) override;

    void PlayerPerformUpdate();
    void SetBar();
    void UpdateBar(PlayerBar playerBar);
    void FloatSomeText(const std::string& text) override;
    void SetEquipmentFunction();
    void GetHitted(float hitPower, float damage) override;
    int GetFinalDamage(float damage) const;
    void AddATKOneBattle(float atk) override;
    void UseSkill(const PlayerUseSkillEvent& e);
    void PlayerInit() override;
    void UseMP(float mp);
    void Damaged1(float damage, DamageType damageType, bool isCrit) override;
    engine::RoutineId CycleUseSkill(int skillID, float t);
    void RestoreHP(float hp) override;
    void RestoreMP(float mp) override;
    void Attack(engine::Collider2D& collision) override;
    void Die() override;

  private:
    void OnGameStart(const GameStartEvent& e);
    void OnGameContinue();
    void OnDataAlready();
    void SetLivingLayers();
    void HPTail();
    engine::Routine CycleLoop(int skillID, float t);
    engine::Routine HPRestoreLoop();
    engine::Routine MPRestoreLoop();
    engine::Routine DefenceLoop();

    bool lookSubscribed_ = false;
};

}  // namespace tarnwick
