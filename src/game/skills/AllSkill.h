#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Weak.h"
#include "game/skills/Skill.h"

namespace engine {
class Node;
class Collider2D;
}  // namespace engine

namespace tarnwick {

class ITimeSystem;
class IHardLevelSystem;
class IEquipmentFunctionSystem;
class IDataModel;
class ISkillSystem;
class IPlayerModel;
class IDamageSystem;
class IGameContinueSystem;
class HardLevelData;

// The one behaviour of every skill effect: a common prologue, then the rules of the skill's ID
// (SkillRules_*.cpp), with the building blocks those rules are made of.
class AllSkill : public Skill {
  public:
    AllSkill();

    ITimeSystem* timeSystem = nullptr;
    IHardLevelSystem* hardLevelSystem = nullptr;
    IEquipmentFunctionSystem* equipmentFunctionSystem = nullptr;
    IDataModel* dataModel = nullptr;
    ISkillSystem* skillSystem = nullptr;
    IPlayerModel* playerModel = nullptr;
    IDamageSystem* damageSystem = nullptr;
    IGameContinueSystem* gameContinueSystem = nullptr;
    const HardLevelData* hardLevelData = nullptr;
    bool inited = false;

    WhichCamp UserCamp = WhichCamp::friend_;
    int skillID = 0;
    int skillLevel = 0;
    float skillDamage = 0;
    int _n = 0;
    bool skillWork = false;
    bool aimed = false;
    bool isTriggered = false;
    int childCount = 0;
    std::vector<engine::Weak<engine::Node>> Childs;
    std::vector<engine::Weak<Character>> EffectedCharacters;
    std::map<const engine::Collider2D*, bool> bulletsTrigger;
    // Per-target gate by collider: open (true) when first seen, closed after a hit. A flat list
    // that keeps its room across casts: an effect meets a handful of fighters.
    std::vector<std::pair<const engine::Collider2D*, bool>> enemies;
    engine::Weak<engine::Node> aoeArea;
    int _skill17 = 0;
    int _skill_2001 = 0;
    float _skill_2002_damage = 1;
    float _skill_2002_hitPower = 0.6f;

    // The caster, and the fighter of the body that touched the area last; empty once gone.
    Character* user() const { return user_.Get(); }
    Character* _suffer() const { return suffer_.Get(); }
    void SetSuffer(Character* c);
    // The player's fighter, or nullptr.
    Character* PlayerFighter() const;

    void Init(int skillID, int level, float damage, engine::Vec3 position, WhichCamp camp,
              Character* caster) override;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    // Per-target gate: true (and closed) when this collider may be hit now; with reopenAfter > 0
    // it opens again that many seconds later.
    bool PassGate(const engine::Collider2D& other, float reopenAfter = 0);
    // The same keyed by fighter: true the first time a fighter is met in this cast.
    bool FirstTimeFor(Character* fighter);

    void ShootBullet(float power);
    void ShootBullet(float power, float offsetX);
    void ThrowBullet();
    void EffectFriendly();
    void FollowCharacter(engine::Node* target);
    void FollowCharacter(engine::Node* target, float heightOffset);
    void Rotate_allTime();
    void AoeEffect();
    void PlayVFX(Character* fighter);
    void PlayVFX(engine::Node* node);
    void ContinuousSkill(WhichCamp camp);
    void Damage_LongTime(Character* target, float period, float base, float rate);
    void BurnDamage(Character* target, float amount);
    void BurnDamage(Character* target);
    void IncreasePosion(Character* target, float period, int stacks);
    void PlayerIncreaseAP(float period, float amount);

    // The node k levels up from the effect (1: the caster's "Body"), or nullptr.
    engine::Node* Ancestor(int levels) const;

  private:
    void FirstInit();
    void SetLayer(int layer);
    void Push(engine::Vec2 impulse);
    engine::Routine FollowRoutine(engine::Weak<engine::Node> target, float heightOffset);
    engine::Routine RotateRoutine();
    engine::Routine AoeRoutine();
    engine::Routine PlayVFXLater(engine::Weak<Character> fighter);
    engine::Routine DamageLongTimeRoutine(engine::Weak<Character> target, float period, float base,
                                          float rate);
    engine::Routine BurnRoutine(engine::Weak<Character> target, float amount);
    engine::Routine BurnOrginRoutine(engine::Weak<Character> target);
    engine::Routine PosionRoutine(engine::Weak<Character> target, float period, int stacks);
    engine::Routine IncreaseAPRoutine(float period, float amount);

    engine::Weak<Character> user_;
    engine::Weak<Character> suffer_;
};

// The per-skill rules, one file per range of IDs. Each returns false when it has no rule for the ID.
namespace skillrules {
bool Init_0_22(AllSkill& s);
bool Init_23_45(AllSkill& s);
bool Init_1000(AllSkill& s);
bool Enter_0_22(AllSkill& s, engine::Collider2D& other);
bool Enter_23_45(AllSkill& s, engine::Collider2D& other);
bool Enter_1000(AllSkill& s, engine::Collider2D& other);
bool Stay_0_22(AllSkill& s, engine::Collider2D& other);
bool Stay_23_45(AllSkill& s, engine::Collider2D& other);
bool Stay_1000(AllSkill& s, engine::Collider2D& other);
// The parts a range's rules need on their templates (areas, bodies, children), added to every
// template of the range when it is built.
void Shape_0_22(engine::Node& root, int skillID);
void Shape_23_45(engine::Node& root, int skillID);
void Shape_1000(engine::Node& root, int skillID);
// Only skill 7 acts on a solid collision.
bool Collision_0_22(AllSkill& s, const engine::Collision2D& collision);
}  // namespace skillrules

}  // namespace tarnwick
