/*
 * Sets up, moves and kills the pooled fighters of both sides: enemies that come in from the right
 * and companions that keep a place near the player. Either Init form stores the numbers, runs the
 * base Init and then Setup, which applies rank, layers and start position and starts two walking
 * loops. The loops share currentMoveSpeed: MoveLoop1 steers it towards aimMoveSpeed and MoveLoop2
 * turns it into motion, while FixedUpdate supplies the drift. Damage enters through Damaged1,
 * which calls Die at zero hit points, and that clears the way for the next use from the pool.
 */
#include "game/combat/OtherCharacter.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "game/combat/CombatMath.h"
#include "game/combat/FighterParts.h"
#include "game/combat/IDamageSystem.h"
#include "game/data/EnemyData.h"
#include "game/data/HardLevelData.h"
#include "game/data/IDataModel.h"
#include "game/frame/CombatEvents.h"
#include "game/frame/IColorTool.h"
#include "game/frame/RunEvents.h"
#include "game/frame/SkillEvents.h"
#include "game/gear/IItemSystem.h"
#include "game/player/IPlayerModel.h"
#include "game/run/IEnemyPropSystem.h"
#include "game/run/IEnemySystem.h"
#include "game/run/IHardLevelSystem.h"
#include "game/run/ILevelSystem.h"
#include "game/skills/ISkillSystem.h"

namespace tarnwick {

namespace {

// R(a, b): a uniform whole number from a to b - 1.
int R(int a, int b) {
    return engine::Random::Instance().Range(a, b);
}

void SetLayer(engine::Node* n, int layer) {
    if (n) n->SetLayer(layer);
}

}  // namespace

// Runs once per object, not once per use. The handlers below are tied to the node's destruction
// and outlive a return to the pool, so a second run would register each of them twice.
void OtherCharacter::FirstInitEnemy() {
    engine::Node& self = GetNode();
    if (auto* n = self.Find("Buff/PosionDebuff/PosionCount/Count"))
        posionCountShowOut = n->GetComponent<FighterText>();
    enemyPropSystem = GetSystem<IEnemyPropSystem>();
    levelSystem = GetSystem<ILevelSystem>();
    hardLevelSystem = GetSystem<IHardLevelSystem>();
    dataModel = GetModel<IDataModel>();
    playerModel = GetModel<IPlayerModel>();
    colorTool = GetSystem<IColorTool>();
    itemSystem = GetSystem<IItemSystem>();
    enemySystem = GetSystem<IEnemySystem>();
    if (dataModel) {
        enemyData = dataModel->enemyData();
        colorData = dataModel->colorData();
        hardLevelData = dataModel->hardLevelData();
    }
    // The handler stays registered while the object lies in the pool, so the active test keeps a
    // fighter that is already inactive from being returned a second time.
    RegisterEvent<GameResetEvent>([this](GameResetEvent) {
        if (HPBar) HPBar->GetNode().SetActive(false);
        if (GetNode().ActiveInHierarchy()) ReturnToPool();
    }).UnRegisterWhenDestroyed(self);
    // Only the target changes here. MoveLoop1 then brings the real speed down by 5 units per
    // second each second, so an enemy slows to a halt instead of freezing.
    RegisterEvent<PlayerDie>([this](PlayerDie) { aimMoveSpeed = 0; }).UnRegisterWhenDestroyed(self);
    RegisterEvent<PlayerReborn>([this](PlayerReborn) {
        aimMoveSpeed = maxMoveSpeed;
    }).UnRegisterWhenDestroyed(self);
}

// The set-up from a table row. The inited test must come first because Setup uses the systems and
// tables that FirstInitEnemy looks up. If the base Init fails, Setup is skipped: no award is sent
// and no walking loop starts.
void OtherCharacter::Init(const CharactorProp& prop, CharacterType characterType, EnemyType enemyType) {
    if (!inited) {
        FirstInitEnemy();
        inited = true;
    }
    usedSkill = false;
    myType = characterType;
    myLevel = prop.Level;
    weight = prop.Weight;
    hitPowerRate = prop._hitPower;
    maxHP = prop.MaxHP;
    ATK = prop.atk;
    DEF = prop.def;
    currentHP.SetValue(maxHP);
    rowID_ = prop.charactorID;
    if (auto* bar = GetNode().Find("HPBar")) HPBar = bar->GetComponent<FighterBar>();
    if (HPBar && !HPBar->GetNode().ActiveSelf()) HPBar->GetNode().SetActive(true);
    Character::Init(prop, characterType, enemyType);
    if (initFailed_) return;
    Setup(enemyType, true);
}

// The set-up from plain numbers. It differs from the other form in that Setup gets storeName
// false: the ranked name goes to the label but charactorProp.charactorName is left alone.
void OtherCharacter::Init(int ID, CharacterType type, int level, EnemyType enemyType, float hp, float atk,
                          float def, float hitPowerRate_, float weight_) {
    if (!inited) {
        FirstInitEnemy();
        inited = true;
    }
    usedSkill = false;
    myType = type;
    myLevel = level;
    weight = weight_;
    hitPowerRate = hitPowerRate_;
    maxHP = hp;
    ATK = atk;
    DEF = def;
    currentHP.SetValue(maxHP);
    rowID_ = ID;
    if (auto* bar = GetNode().Find("HPBar")) HPBar = bar->GetComponent<FighterBar>();
    if (HPBar && !HPBar->GetNode().ActiveSelf()) HPBar->GetNode().SetActive(true);
    Character::Init(ID, type, level, enemyType, hp, atk, def, hitPowerRate_, weight_);
    if (initFailed_) return;
    Setup(enemyType, false);
}

// Runs after the base Init in both forms. The row may be null when the table is absent or lacks
// the ID; the label then shows just the rank suffix, if there is one, and characterName keeps its
// former value.
void OtherCharacter::Setup(EnemyType enemyType, bool storeName) {
    engine::Node& self = GetNode();
    const EnemyDataRow* row = enemyData ? enemyData->Find(rowID_) : nullptr;
    if (auto* n = self.Find("TMP/Level"))
        if (auto* t = n->GetComponent<FighterText>()) t->SetText("Level " + std::to_string(myLevel));

    float rankScale = 1;
    std::string name = row ? row->Name_Chinese : std::string();
    int colourID = 100;
    AddBattleEndAward award;
    // Scales the rolled reward by level. At level 5 the factor is 5 * 0.2 + 1 = 2, so a normal
    // enemy's roll of 20 to 24 becomes 40 to 48 and a boss's roll of 80 to 99 becomes 160 to 198.
    const double levelFactor = myLevel * 0.2 + 1;
    switch (enemyType) {
        case EnemyType::Normal:
            award = {combat::Trunc(static_cast<float>(levelFactor * R(20, 25))), 0, -1};
            break;
        case EnemyType::Elite:
            rankScale = 1.1f;
            name += "（精英）";
            colourID = 101;
            award = {combat::Trunc(static_cast<float>(levelFactor * R(20, 25))), 1,
                     itemSystem ? itemSystem->GetAnItem(0) : -1};
            break;
        case EnemyType::Boss:
            rankScale = 1.3f;
            name += "（Boss）";
            colourID = 102;
            award = {combat::Trunc(static_cast<float>(levelFactor * R(80, 100))), 5, -1};
            break;
    }
    // Rank size goes on the root while facing goes on Body further down, so mirroring an enemy
    // does not mirror the name and level texts under TMP.
    self.SetLocalScale({rankScale, rankScale});
    if (storeName) charactorProp.charactorName = name;
    const engine::Color colour = colorTool ? colorTool->GetColor(colourID) : engine::Color::Clear();
    if (auto* n = self.Find("TMP/Name"))
        if (auto* t = n->GetComponent<FighterText>()) {
            t->SetText(storeName ? charactorProp.charactorName : name);
            t->color = colour;
        }
    if (auto* n = self.Find("TMP/Level"))
        if (auto* t = n->GetComponent<FighterText>()) t->color = colour;
    SendEvent(award);
    // Each change of a boss's health runs the skill check. The registration ends when the node is
    // disabled, so a later use of the same pooled object as a normal enemy does not inherit it.
    if (enemyType == EnemyType::Boss)
        currentHP.Register([this](const float&) { BossSkillCheck(); }).UnRegisterWhenDisabled(self);

    engine::Node* bodyNode = self.Find("Body");
    engine::Node* area = self.Find("Body/AttackArea");
    // Layers, start position, mirrored Body and lookingForward have to change together: MoveLoop2
    // walks by lookingForward, and GetHitted takes the push direction from Body's scale. All of
    // them are set on both branches because a pooled object may have served on the other side
    // before.
    if (myType != CharacterType::enemy) {
        SetLayer(&self, kFriendLayer);
        SetLayer(bodyNode, kFriendLayer);
        SetLayer(area, kFriendAttackLayer);
        self.SetLocalPosition({0, 0});
        if (bodyNode) bodyNode->SetLocalScale({1, 1});
        lookingForward = 1;
    } else {
        SetLayer(&self, kEnemyLayer);
        SetLayer(bodyNode, kEnemyLayer);
        SetLayer(area, kEnemyAttackLayer);
        self.SetLocalPosition({kEnemyStartX, 0});
        if (bodyNode) bodyNode->SetLocalScale({-1, 1});
        lookingForward = -1;
    }
    // Reset on each use, since the player's death or a ranged attack may have left the target at
    // 0.
    aimMoveSpeed = maxMoveSpeed;
    if (row) characterName = row->Name;

    if (myType != CharacterType::enemy && isAlive && playerModel) {
        auto& list = playerModel->Survent_Normal;
        // A pooled companion may still stand in the list from an earlier use; companions of a scene
        // that is gone read as empty handles.
        std::erase_if(list, [this](const engine::Weak<Character>& c) { return !c || c.Get() == this; });
        list.insert(list.begin(), this);
        // Sent before this fighter registers its own handler, so the companions already standing
        // move back one place while the new one takes the front. Its distance of 1 is what
        // Formation would give for index 0.
        SendEvent(SummonSomeNormalOneEvent{});
        distanceToPlayer = 1;
        RegisterEvent<SummonSomeNormalOneEvent>([this](SummonSomeNormalOneEvent) {
            Formation();
        }).UnRegisterWhenDisabled(self);
        RegisterEvent<SnakeUpgrade>([this](SnakeUpgrade) { OnSnakeUpgrade(); }).UnRegisterWhenDisabled(self);
    }
    // Cleared together with the body's velocity. Move treats the difference between the two as
    // knock-back, so a remainder from the last use in either one would push the fresh fighter.
    lastMotion_ = 0;
    if (engine::Rigidbody2D* rb = Body()) rb->SetVelocity({0, 0});
    StartRoutine(MoveLoop1());
    StartRoutine(MoveLoop2());
}

// Works out this companion's place from its list index: index 0 stands at 1, index 3 at 2.5. With
// a SummonCount of 3 the companion at index 3 is one too many and is dismissed. One that is not in
// the list gets index -1, which stays below any count from zero up, so the end iterator is not
// erased.
void OtherCharacter::Formation() {
    if (!playerModel) return;
    auto& list = playerModel->Survent_Normal;
    auto it = std::find(list.begin(), list.end(), static_cast<Character*>(this));
    const int index = it == list.end() ? -1 : static_cast<int>(it - list.begin());
    distanceToPlayer = static_cast<float>(index) * 0.5f + 1;
    if (index >= playerModel->SummonCount.Value() && isAlive) {
        // Taken out before Die, so whoever hears SummonDieEvent finds the list already without
        // this companion.
        list.erase(it);
        Die();
    }
}

// Turns the companion into a ranged fighter: isRange sends Attack down its skill branch. The box
// has its centre at 2.5 and is 5 wide, so it spans 0 to 5 and agrees with attackRange.
void OtherCharacter::OnSnakeUpgrade() {
    isRange = true;
    attackRange = 5;
    rangeSkill = 2008;
    if (engine::Node* area = GetNode().Find("Body/AttackArea"))
        if (auto* box = area->GetComponent<engine::BoxCollider2D>()) {
            box->SetOffset({2.5f, 0});
            box->SetSize({5, 0.9f});
        }
}

// Casts the boss's skill at most once per set-up, when health has dropped far enough. A silenced
// boss just leaves early with usedSkill still false, so the next change of health after the
// silence tries again.
void OtherCharacter::BossSkillCheck() {
    if (usedSkill || isSlience || !hardLevelData || !hardLevelSystem || !levelSystem || !enemyData) return;
    if (levelSystem->Level.Value() < 6) return;
    const HardLevelDataRow* hard = hardLevelData->GetValue(hardLevelSystem->HardLevel());
    if (!hard) return;
    // Boss_SpillHP is a percentage of full health: with maxHP 1000 and a value of 40, the check
    // passes at 400 or less.
    if (currentHP.Value() > maxHP * static_cast<float>(hard->Boss_SpillHP) / 100) return;
    const EnemyDataRow* row = enemyData->GetValue(rowID_);
    if (!row) return;
    SendSkillEvent e;
    e.skillID = row->Skill;
    e.skillLevel = 1;
    // A Skill_Power of -1 means the skill hits with the boss's own ATK.
    e.damage = row->Skill_Power == -1 ? ATK : static_cast<float>(row->Skill_Power);
    e.MPSpend = 0;
    e.characterPos = engine::Vec3(0, 0, 0);
    e.whichCharacter = WhichCamp::enemy;
    e.character = this;
    // Set before the event goes out, because a handler that changes this boss's health would come
    // straight back here and cast again.
    usedSkill = true;
    SendEvent(e);
}

engine::Rigidbody2D* OtherCharacter::Body() {
    if (!body_) body_ = GetNode().GetComponent<engine::Rigidbody2D>();
    return body_;
}

// With a dynamic body the drift is only stored here, and Move adds it to the walking speed; at
// player speed 10 and scale 0.15 it is -1.5. Without one, Drift moves the node directly.
void OtherCharacter::FixedUpdate(float dt) {
    if (Moving()) {
        IPlayerModel* m = DriftModel();
        driftVelocity_ = m ? -m->CurrentMoveSpeed.Value() * scale : 0.f;
        // The walking loop sets the body's motion while it runs; a dead fighter only drifts.
        if (!isAlive) Move(0);
    } else {
        Drift(dt);
    }
    if (isAlive) {
        const float x = GetNode().LocalPosition().x;
        // An enemy that has slid past the left edge enters again from the right. A companion is
        // held at the edge and given speed 10 to catch up, which MoveLoop1 then brings down
        // towards its target.
        if (x <= kWrapX) {
            if (myCamp == WhichCamp::enemy) {
                GetNode().SetLocalPosition({kEnemyStartX, 0});
            } else {
                GetNode().SetLocalPosition({kWrapX, 0});
                currentMoveSpeed = 10;
            }
        }
    }
    ChangeActive(currentMoveSpeed > 0 ? CharacterActive::Walking : CharacterActive::Idle);
}

engine::Routine OtherCharacter::MoveLoop1() {
    while (isAlive) {
        if (currentMoveSpeed == 0)
            ChangeActive(CharacterActive::Idle);
        else if (currentMoveSpeed > 0)
            ChangeActive(CharacterActive::Walking);
        const float dt = GetEngine()->GetTime().fixedDeltaTime;
        // Both tests run in the same pass, so an overshoot is taken back at once. With a step of
        // 0.1 and a target of 2, a speed of 1.95 goes to 2.05 and returns to 1.95; it settles
        // within one step of the target.
        if (currentMoveSpeed < aimMoveSpeed) currentMoveSpeed += 5 * dt;
        if (currentMoveSpeed > aimMoveSpeed) currentMoveSpeed -= 5 * dt;
        if (myType != CharacterType::enemy && playerModel) {
            const float x = GetNode().LocalPosition().x;
            const bool standing = playerModel->maxMoveSpeed.Value() == 0;
            // A companion slows at its place and hurries once it is more than 0.5 behind. In
            // between the old target stays, which keeps it from switching speeds at every step.
            // For distance 1 the limits are 1 and 0.5.
            if (x >= distanceToPlayer) aimMoveSpeed = standing ? 0.f : 1.5f;
            if (x < distanceToPlayer - 0.5f) aimMoveSpeed = standing ? 1.f : 2.8f;
        }
        co_await engine::WaitFixedStep{};
    }
    co_await engine::WaitFrame{};
}

// Applies the speed that MoveLoop1 steers, with lookingForward as its sign. The node branch adds
// walking alone, because FixedUpdate has already applied the drift there.
engine::Routine OtherCharacter::MoveLoop2() {
    while (isAlive) {
        const float walk = currentMoveSpeed * static_cast<float>(lookingForward);
        if (Moving()) {
            Move(walk);
        } else {
            const float dt = GetEngine()->GetTime().fixedDeltaTime;
            engine::Vec2 p = GetNode().LocalPosition();
            p.x += dt * walk;
            GetNode().SetLocalPosition(p);
        }
        co_await engine::WaitFixedStep{};
    }
}

// Asked anew at each step, as the body can be switched off or change type in between. It is also
// the guard for Move, which uses the body without a null test.
bool OtherCharacter::Moving() {
    engine::Rigidbody2D* rb = Body();
    return rb && rb->BodyType() == engine::BodyType2D::Dynamic && rb->IsActiveAndEnabled();
}

void OtherCharacter::Move(float walk) {
    // Walking and drifting move the body through its velocity, so the physics step carries them out
    // (the same distance per step as moving the node, without pushing into whatever blocks it). What
    // the body has beyond the motion set last step is knock-back, which slows down by itself.
    engine::Rigidbody2D* rb = Body();
    const float dt = GetEngine()->GetTime().fixedDeltaTime;
    engine::Vec2 v = rb->Velocity();
    // Say the last motion was -2.6 and the velocity is now 2.4: the extra 5 is knock-back. With a
    // 0.02 s step it shrinks by the factor 0.96 to 4.8, and the new velocity is 2.2. The lower
    // limit of 0 keeps a long step from reversing the push.
    const float knock = (v.x - lastMotion_) * std::max(0.f, 1 - kKnockBackDrag * dt);
    lastMotion_ = walk + driftVelocity_;
    v.x = knock + lastMotion_;
    rb->SetVelocity(v);
}

// isAttacking blocks further contacts until a delayed callback clears it. A ranged fighter casts
// its skill and returns, so the direct hit at the end is for melee alone.
void OtherCharacter::Attack(engine::Collider2D& collision) {
    if (isAttacking || !isAlive) return;
    Character* other = FighterOf<Character>(collision);
    if (!other || !other->isAlive) return;
    isAttacking = true;
    ChangePerform(CharacterState::Attack);
    if (isRange) {
        if (skillSystem)
            skillSystem->UseSkill(rangeSkill, charactorProp._skillLevel, ATK, 0,
                                  engine::Vec3(GetNode().LocalPosition()), this);
        After(attacktime, [](Character& c) {
            c.ChangePerform(CharacterState::Idle);
            static_cast<OtherCharacter&>(c).aimMoveSpeed = 0;
        });
        // The rate is a percentage: an attackSpeed of 2 at rate 200 gives a wait of 1 s. The lower
        // limit keeps a rate of zero from dividing.
        const float rate = std::max(charactorProp._attackSpeedRate, combat::kMinAttackSpeedRate);
        After(attackSpeed / rate * 100, [](Character& c) {
            auto& self = static_cast<OtherCharacter&>(c);
            self.isAttacking = false;
            self.aimMoveSpeed = self.maxMoveSpeed;
        });
        return;
    }
    After(0.1f, [](Character& c) { c.ChangePerform(CharacterState::Idle); });
    After(0.5f, [](Character& c) { c.isAttacking = false; });
    if (damageSystem) damageSystem->Damage(this, other, ATK, DamageType::attack, "普通攻击");
    if (myType != CharacterType::enemy) other->GetBuff(BuffType::Posion, 1);
}

// Body's mirrored x scale turns the push round: enemies fly right and companions left, each away
// from the other side. A hit power of 100 on weight 2 gives a force of 50.
void OtherCharacter::GetHitted(float hitPower) {
    if (engine::Rigidbody2D* rb = Body()) {
        const engine::Node* bodyNode = GetNode().Find("Body");
        const engine::Vec2 s = bodyNode ? bodyNode->LocalScale() : engine::Vec2{1, 1};
        const float w = std::max(weight, combat::kMinWeight);
        rb->AddForce({combat::Finite(-hitPower / w * s.x), s.y * 10});
    }
    Character::GetHitted(hitPower);
}

// Takes damageDesRate off as a percentage, so 40 at 25 % costs 30 hit points, and EnemyBeDamaged
// carries the reduced figure. Setting currentHP notifies a boss's skill check before the test for
// death below.
void OtherCharacter::Damaged1(float damage, DamageType damageType, bool isCrit) {
    Character::Damaged1(damage, damageType, isCrit);
    if (isAlive) {
        // A reduction past 100 % blocks the hit; it never heals.
        damage = std::max(0.f, damage * (1 - damageDesRate / 100));
        SendEvent(EnemyBeDamaged{damage});
        currentHP.SetValue(currentHP.Value() - damage);
        if (currentHP.Value() <= 0) Die();
    }
    UpdateBar();
}

void OtherCharacter::UpdateBar() {
    if (!HPBar) return;
    HPBar->SetRange(0, maxHP);
    HPBar->Set(currentHP.Value());
    HPBar->GetNode().SetActive(true);
}

void OtherCharacter::RestoreHP(float hp) {
    Character::RestoreHP(hp);
    currentHP.SetValue(std::min(maxHP, currentHP.Value() + hp));
    UpdateBar();
}

void OtherCharacter::Die() {
    // Once: a second call (a dismissal racing a killing hit) must not count the enemy twice.
    if (!isAlive) return;
    if (myType != CharacterType::enemy) {
        if (engine::Rigidbody2D* rb = Body()) rb->AddForce({-1000, 1300});
        After(0.5f, [](Character& c) { static_cast<OtherCharacter&>(c).UpdateBar(); });
        SendEvent(SummonDieEvent{});
    } else {
        // The count drops before EnemyDieEvent goes out, so a listener that reads it no longer
        // finds this enemy included.
        if (enemySystem) enemySystem->EnemyCount.SetValue(enemySystem->EnemyCount.Value() - 1);
        SendEvent(EnemyDieEvent{this});
    }
    Character::Die();
}

}  // namespace tarnwick
