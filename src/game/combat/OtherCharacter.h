#pragma once
#include "game/combat/Character.h"

namespace engine {
class Rigidbody2D;
}

namespace tarnwick {

class IEnemyPropSystem;
class IEnemySystem;
class IItemSystem;
class IHardLevelSystem;
class ILevelSystem;
class HardLevelData;
class FighterBar;

// Every fighter that is not the player: enemies (normal, elite, boss) and the player's companions.
// Pooled: the enemy factory takes one from the pool and calls one of the Init forms.
class OtherCharacter : public Character {
  public:
    FighterBar* HPBar = nullptr;
    float maxMoveSpeed = 2;
    float aimMoveSpeed = 2;
    float currentMoveSpeed = 0;
    int lookingForward = 1;
    float weight = 0;
    float distanceToPlayer = 1;
    float hitPowerRate = 1;
    int myLevel = 0;
    bool usedSkill = false;
    IEnemyPropSystem* enemyPropSystem = nullptr;
    IEnemySystem* enemySystem = nullptr;
    IItemSystem* itemSystem = nullptr;
    IHardLevelSystem* hardLevelSystem = nullptr;
    ILevelSystem* levelSystem = nullptr;
    const HardLevelData* hardLevelData = nullptr;
    bool inited = false;

    // Layers of enemies and companions: own object and "Body", then "Body/AttackArea".
    static constexpr int kEnemyLayer = layers::Enemy;
    static constexpr int kEnemyAttackLayer = layers::EnemyAttack;
    static constexpr int kFriendLayer = layers::Friend;
    static constexpr int kFriendAttackLayer = layers::FriendAttack;
    // Where enemies come in, and where a fighter drifting past the player wraps.
    static constexpr float kEnemyStartX = 10;
    static constexpr float kWrapX = -4;

    void FirstInitEnemy();
    void Init(const CharactorProp& prop, CharacterType characterType, EnemyType enemyType) override;
    void Init(int ID, CharacterType type, int level, EnemyType enemyType, float hp, float atk, float def,
              float hitPowerRate, float weight) override;
    void Attack(engine::Collider2D& collision) override;
    void GetHitted(float hitPower) override;
    void Damaged1(float damage, DamageType damageType, bool isCrit) override;
    void RestoreHP(float hp) override;
    void Die() override;
    void FixedUpdate(float dt) override;

    // The enemy-table row this fighter was set up with.
    int RowID() const { return rowID_; }

  private:
    // Steps of Init after the base set-up, shared by both forms.
    void Setup(EnemyType enemyType, bool storeName);
    void UpdateBar();
    void Formation();
    void OnSnakeUpgrade();
    void BossSkillCheck();
    engine::Rigidbody2D* Body();
    // A dynamic body walks and drifts by velocity; without one the node is moved.
    bool Moving();
    void Move(float walk);
    engine::Routine MoveLoop1();
    engine::Routine MoveLoop2();

    int rowID_ = 0;
    engine::Rigidbody2D* body_ = nullptr;
    float driftVelocity_ = 0;
    float lastMotion_ = 0;  // the walking and drifting part of the body's velocity, set last step
    static constexpr float kKnockBackDrag = 2;  // per second
};

}  // namespace tarnwick
