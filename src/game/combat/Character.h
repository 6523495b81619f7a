#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/render/Sprite.h"
#include "engine/scene/Math.h"
#include "engine/scene/Tween.h"
#include "game/combat/CharacterTypes.h"
#include "game/combat/CharactorProp.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/OtherObject.h"
#include "game/data/RuleIds.h"
#include "kit/ObservableValue.h"

namespace engine {
class Node;
class Collider2D;
namespace render {
class SpriteRenderer;
class FloatingTextEmitter;
}  // namespace render
}  // namespace engine

namespace tarnwick {

class IPlayerModel;
class ISkillSystem;
class ITimeSystem;
class IColorTool;
class IDataModel;
class IDamageSystem;
class FighterText;
class EnemyData;
class ColorData;
class ImageData;
class InventoryItemData;
class EquipmentData;

// Base of every fighter: the player's and every enemy and companion. It owns what they share:
// looks assembled from the tables, poses and body animations, the hit reaction and colour,
// floating numbers, buffs with the poison loop, and death with the return to the pool.
class Character : public OtherObject {
  public:
    Character();
    ~Character() override;

    IPlayerModel* playerModel = nullptr;
    ISkillSystem* skillSystem = nullptr;
    ITimeSystem* timeSystem = nullptr;
    IColorTool* colorTool = nullptr;
    IDataModel* dataModel = nullptr;
    IDamageSystem* damageSystem = nullptr;

    CharacterType myType = CharacterType::enemy;
    const EnemyData* enemyData = nullptr;
    const ColorData* colorData = nullptr;
    const ImageData* imageData = nullptr;
    const InventoryItemData* inventoryItemData = nullptr;
    const EquipmentData* equipmentData = nullptr;
    WhichCamp myCamp =
        WhichCamp::friend_;  // the type's first value, as for the player, whose Init never sets it
    std::string characterName;
    float maxHP = 0;
    kit::ObservableValue<float> currentHP;
    kit::ObservableValue<float> currentShield;  // reserved
    CharactorProp charactorProp;
    float ATK = 0;
    float DEF = 0;
    float attackSpeed = 0;
    float attacktime = 0;
    bool isRange = false;
    float atkDamageCount = 1;
    float maxMP = 100;
    float currentMP = 100;
    float attackRange = 0;
    float damageDesRate = 0;
    int characterID = 7;
    int weaponID = StartWeapon;
    float playerAttackSpeed = 0;
    int rangeSkill = 0;

    engine::Node* body = nullptr;
    engine::Node* hair = nullptr;
    engine::Node* footCenter = nullptr;
    engine::Node* body_sprite = nullptr;
    engine::Node* hand_R = nullptr;
    engine::Node* hand_L = nullptr;
    engine::Node* armor = nullptr;
    engine::Node* weapon = nullptr;
    engine::Node* shield = nullptr;
    engine::Node* hand_r = nullptr;
    engine::Node* die = nullptr;

    bool isAttacking = false;
    bool isAlive = true;
    bool firstInit = false;

    engine::render::FloatingTextEmitter* DamageText = nullptr;
    engine::render::FloatingTextEmitter* HealText = nullptr;
    engine::render::FloatingTextEmitter* MPTextFloat = nullptr;
    engine::render::FloatingTextEmitter* WhiteTextFloat = nullptr;

    bool isPosioned = false;
    bool isBurnt = false;
    int posionCount = 0;
    FighterText* posionCountShowOut = nullptr;
    bool canGetBuff = true;
    bool isSlience = false;

    std::map<CharacterState, engine::render::SpritePtr> mPerformance;
    engine::Color hittedColor{1.f, 0.41960785f, 0.43137255f, 1.f};
    CharacterActive currentActive = CharacterActive::Idle;

    engine::Vec3 HandR_pos, HandR_pos_attack, HandR_rot_attack, HandR_pos_hitted;
    engine::Vec3 HandL_pos, HandL_pos_attack, HandL_pos_hitted;

    std::function<void(Character*)> deactivateAction;

    // Overridable operations, in the order of the fighter's contract.
    void Start() override;
    virtual void FloatSomeText(const std::string& text);
    virtual void GetHitted(float hitPower);
    virtual void GetHitted(float hitPower, float damage);
    virtual void Damaged1(float damage, DamageType damageType, bool isCrit);
    virtual void RestoreHP(float hp);
    virtual void RestoreMP(float mp);
    virtual void Attack(engine::Collider2D& collision);
    virtual void AddATKOneBattle(float atk);
    virtual void Die();
    virtual void PlayerInit();
    // Set-up for battle from a finished record (enemies).
    virtual void Init(const CharactorProp& prop, CharacterType characterType, EnemyType enemyType);
    // Set-up for battle from the enemy row ID and explicit numbers (companions). The numbers are
    // for the subclass.
    virtual void Init(int ID, CharacterType type, int level, EnemyType enemyType, float hp, float atk,
                      float def, float hitPowerRate, float weight);
    virtual void ChangePerform(CharacterState characterState);

    void FirstInit();
    void SetBody();
    void PerformUpdate(int _weaponID, int _armorID, int _characterID);
    void SetHand();
    void GetBuff(BuffType buffType, int num);
    void BodyHitColor();
    void KeepRestoreHP(float count, float time);
    void ChangeActive(CharacterActive characterActive);
    void TurnSide();
    void SetAttackInfo(float attackRange);
    void WalkingInit();
    void StandingInit();
    void SetDeactivateAction(std::function<void(Character*)> callback) {
        deactivateAction = std::move(callback);
    }

    // The body animations, for checks; paused while not current.
    const engine::TweenHandle& WalkingAnimation() const { return walking; }
    const engine::TweenHandle& StandingAnimation() const { return standing; }
    bool PoisonLoopRunning() const { return posionLoop_ != 0; }
    // Bumped by every PerformUpdate; a sprite load that finds another value was meant for an older look.
    std::uint32_t LookVersion() const { return lookVersion_; }

    void OnDisable() override;

  protected:
    // The fighter a body belongs to; the last answer is kept, since an attack area asks about the
    // same body on every physics step.
    template <class T>
    T* FighterOf(engine::Collider2D& collider);
    // Both Init forms share this; false when the fighter's table rows are missing.
    bool InitCommon(int rowID, CharacterType characterType);
    // Returns a pooled fighter after bad data, so the battle goes on without it.
    void ReturnToPool();
    // Schedules fn on the timer service; it does nothing if the fighter is gone by then.
    void After(float seconds, std::function<void(Character&)> fn);
    void FloatFrom(engine::render::FloatingTextEmitter* emitter, const std::string& text);
    // The last set-up failed on missing data; subclasses stop their own set-up then.
    bool initFailed_ = false;

  private:
    static Character* LookUpFighter(engine::Collider2D& collider);
    engine::Routine PosionLoop();
    engine::Routine RecycleLoop();
    engine::Routine RestoreLoop(float count, float time);
    void LoadHands(const std::string& lookName);
    void LoadSprite(int imageID, std::function<void(Character&, engine::render::SpritePtr)> apply);
    void ShowPose(engine::render::SpritePtr sprite);

    engine::TweenHandle walking;
    engine::TweenHandle standing;
    // The sprites a hit tints: body, left hand, hand, weapon, armour (found once by SetBody).
    std::array<engine::render::SpriteRenderer*, 5> tinted_{};
    engine::TweenHandle hitTween_;
    engine::TweenHandle handRMove_, handRTurn_, handLMove_;
    std::uint64_t posionLoop_ = 0;
    std::uint32_t lookVersion_ = 0;
    bool started_ = false;
    const engine::Collider2D* lastCollider_ = nullptr;
    engine::Weak<Character> lastFighter_;
};

template <class T>
T* Character::FighterOf(engine::Collider2D& collider) {
    if (&collider != lastCollider_ || !lastFighter_) {
        lastCollider_ = &collider;
        lastFighter_ = LookUpFighter(collider);
    }
    if constexpr (std::is_same_v<T, Character>)
        return lastFighter_.Get();
    else
        return dynamic_cast<T*>(lastFighter_.Get());
}

}  // namespace tarnwick
