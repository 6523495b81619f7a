/*
 * Runs one cast of a skill effect on a pooled node. Init clears what the last cast left, announces
 * the cast, settles damage, layer and facing, and hands over to the rules for the ID's range;
 * trigger and collision events are then sent to the same range. The rules call back into the
 * building blocks here, which read the caster, camp and last touched fighter kept on the instance,
 * so Init has to come first. Effects that last run as routines holding weak handles, because a
 * fighter can vanish between two waits.
 */
#include "game/skills/AllSkill.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/FeedbackPlayer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "game/combat/Character.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/IDamageSystem.h"
#include "game/combat/Player.h"
#include "game/data/IDataModel.h"
#include "game/frame/CombatEvents.h"
#include "game/frame/ITimeSystem.h"
#include "game/frame/SkillEvents.h"
#include "game/gear/IEquipmentFunctionSystem.h"
#include "game/player/IPlayerModel.h"
#include "game/run/IGameContinueSystem.h"
#include "game/run/IHardLevelSystem.h"
#include "game/skills/ISkillSystem.h"

namespace tarnwick {

namespace {
// A crit turns 40 damage into 60.
constexpr float kSkillCritFactor = 1.5f;
constexpr float kRotateDegreesPerSecond = -1000;
constexpr float kAoeSeconds = 0.1f;
constexpr float kCasterVFXDelay = 0.1f;
constexpr float kBurnPeriod = 1;
constexpr float kBurnOrginBonus = 15;
constexpr float kThrowLift = 150;
constexpr float kThrowBase = 250;

bool EnemySide(WhichCamp camp) {
    return camp == WhichCamp::enemy;
}
float Spread() {
    return engine::Random::Instance().RangeF(-0.1f, 0.1f);
}
// False for a fighter that is gone as well as for one that is dead, so the routines below can use
// it as their loop condition.
bool Alive(const engine::Weak<Character>& c) {
    return c && c->isAlive;
}
}  // namespace

AllSkill::AllSkill() {
    skillWork = true;
}

// Replaces the recorded fighter only until the next trigger event, which writes suffer_ again.
void AllSkill::SetSuffer(Character* c) {
    suffer_ = c;
}

// Gives nullptr until FirstInit has fetched the player model, and also while the model holds no
// player.
Character* AllSkill::PlayerFighter() const {
    return playerModel ? static_cast<Character*>(playerModel->Player.Get()) : nullptr;
}

// Runs once per instance, not once per cast: the pointers and the AoeArea child stay cached while
// the node goes through the pool. An effect without such a child leaves aoeArea empty, which its
// users check.
void AllSkill::FirstInit() {
    if (inited) return;
    inited = true;
    timeSystem = GetSystem<ITimeSystem>();
    hardLevelSystem = GetSystem<IHardLevelSystem>();
    equipmentFunctionSystem = GetSystem<IEquipmentFunctionSystem>();
    dataModel = GetModel<IDataModel>();
    skillSystem = GetSystem<ISkillSystem>();
    playerModel = GetModel<IPlayerModel>();
    damageSystem = GetSystem<IDamageSystem>();
    gameContinueSystem = GetSystem<IGameContinueSystem>();
    hardLevelData = dataModel ? dataModel->hardLevelData() : nullptr;
    aoeArea = GetNode().FindChild("AoeArea");
}

// The position argument is ignored: the effect starts at its parent's origin, and the shoot and
// throw blocks move it from there.
void AllSkill::Init(int id, int level, float damage, engine::Vec3, WhichCamp camp, Character* caster) {
    skillWork = true;
    user_ = caster;
    UserCamp = camp;
    GetNode().SetLocalPosition({0, 0});
    GetNode().SetLocalRotation(0);
    // Speed left from the last cast would otherwise add to the push of the new one.
    if (auto* body = GetNode().GetComponent<engine::Rigidbody2D>()) {
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
    // Must come before the crit roll and the rules, which use the fetched pointers.
    FirstInit();
    BeginCast(caster);

    // Gates and met fighters belong to one cast. An entry left in enemies or EffectedCharacters
    // would make the new cast pass over a fighter the last one hit.
    Childs.clear();
    bulletsTrigger.clear();
    enemies.clear();
    EffectedCharacters.clear();
    skillLevel = level;
    skillID = id;
    _n = 0;

    // Before this instance subscribes to anything: it never hears its own announcement.
    SendEvent(WillUseSkill{id, caster});

    // Only the player's own casts can crit, and only with skillCrit on. The comparison is strict:
    // a rate of 25 crits on rolls 0 to 24, and a rate of 0 on none.
    if (playerModel && playerModel->skillCrit.Value() && caster && caster == PlayerFighter()) {
        const int r = engine::Random::Instance().Range(0, 100);
        if (playerModel->CritRate() > static_cast<float>(r)) damage *= kSkillCritFactor;
    }
    // Set before the rules run, since some blocks, such as EffectFriendly, replace this layer.
    SetLayer(EnemySide(camp) ? layers::EnemyEffect : layers::FriendEffect);
    skillDamage = damage;
    isTriggered = false;
    // A pooled instance comes back with whatever its last cast left: a mirror, a shrink.
    GetNode().SetLocalScale({1, 1});
    // Facing is read from the sign of the caster's x scale, so a mirrored caster gets a mirrored
    // effect.
    if (caster && caster->GetNode().LocalScale().x < 0) {
        engine::Vec2 scale = GetNode().LocalScale();
        scale.x = -scale.x;
        GetNode().SetLocalScale(scale);
    }

    // ID 22 goes to the first range, 23 to 999 to the second, 1000 and up to the third. The result
    // is dropped, so an ID without a rule keeps just the common setup above. The event handlers
    // below must split the IDs the same way.
    if (id < 23)
        skillrules::Init_0_22(*this);
    else if (id < 1000)
        skillrules::Init_23_45(*this);
    else
        skillrules::Init_1000(*this);
}

// suffer_ is overwritten before the rules run, even with nothing when the collider belongs to no
// fighter, so rules and blocks that call _suffer() see the latest contact.
void AllSkill::OnTriggerEnter2D(engine::Collider2D& other) {
    suffer_ = other.GetComponentInParent<Character>();
    if (skillID < 23)
        skillrules::Enter_0_22(*this, other);
    else if (skillID < 1000)
        skillrules::Enter_23_45(*this, other);
    else
        skillrules::Enter_1000(*this, other);
}

// With two fighters in the area suffer_ changes from one stay event to the next; a rule that needs
// a fixed target has to keep its own handle.
void AllSkill::OnTriggerStay2D(engine::Collider2D& other) {
    suffer_ = other.GetComponentInParent<Character>();
    if (skillID < 23)
        skillrules::Stay_0_22(*this, other);
    else if (skillID < 1000)
        skillrules::Stay_23_45(*this, other);
    else
        skillrules::Stay_1000(*this, other);
}

// Leaves suffer_ as the last trigger event set it. IDs from 23 up ignore solid collisions.
void AllSkill::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (skillID < 23) skillrules::Collision_0_22(*this, collision);
}

// The first contact adds an open entry, closes it and returns true. With reopenAfter = 0.5 further
// calls return false until half a second has passed; with 0 the gate stays closed for the rest of
// the cast.
bool AllSkill::PassGate(const engine::Collider2D& other, float reopenAfter) {
    auto it = std::find_if(enemies.begin(), enemies.end(), [&](const auto& e) { return e.first == &other; });
    if (it == enemies.end()) it = enemies.insert(enemies.end(), {&other, true});
    if (!it->second) return false;
    it->second = false;
    if (reopenAfter > 0 && timeSystem) {
        // The task may outlive both the effect and the collider. The effect is held weakly, and
        // the collider's address is only compared, never dereferenced.
        engine::Weak<AllSkill> self(this);
        const engine::Collider2D* key = &other;
        const std::uint32_t cast = CastNumber();
        timeSystem->AddDelayTask(reopenAfter, [self, key, cast] {
            AllSkill* s = self.Get();
            // A later cast of this instance keeps its own gate.
            if (!s || s->CastNumber() != cast) return;
            // Searched again by key, because the list may have grown since and an iterator kept
            // from the call would no longer hold.
            for (auto& e : s->enemies)
                if (e.first == key) e.second = true;
        });
    }
    return true;
}

// Counts a fighter with several colliders once, where PassGate would let each collider through.
// Null is refused and not recorded.
bool AllSkill::FirstTimeFor(Character* fighter) {
    if (!fighter) return false;
    for (const auto& c : EffectedCharacters)
        if (c.Get() == fighter) return false;
    EffectedCharacters.emplace_back(fighter);
    return true;
}

// Level 0 is the effect itself; climbing past the root gives nullptr.
engine::Node* AllSkill::Ancestor(int levels) const {
    engine::Node* n = &GetNode();
    for (int i = 0; i < levels && n; ++i) n = n->Parent();
    return n;
}

void AllSkill::SetLayer(int layer) {
    GetNode().SetLayer(layer);
}

// A push acts for one physics step: 300 sets a one-kilogram effect off at 6 units a second.
void AllSkill::Push(engine::Vec2 push) {
    if (auto* body = GetNode().GetComponent<engine::Rigidbody2D>())
        body->AddForce(push, engine::ForceMode2D::Force);
}

// Moves the effect from its caster to the third ancestor, so that it flies on its own. The
// position is then written in the caster's local coordinates, which fits only if the caster lies
// directly under that same node. With no spread and scale 1, a caster at (2, 1) fires from (2.5,
// 1.5), or from (1.5, 1.5) on the enemy side. Without a caster or that ancestor nothing changes.
void AllSkill::ShootBullet(float power) {
    Character* caster = user();
    engine::Node* parent = Ancestor(3);
    if (!caster || !parent) return;
    GetNode().SetParent(parent, true);
    const engine::Vec2 from = caster->GetNode().LocalPosition();
    const float scaleY = caster->GetNode().LocalScale().y;
    if (EnemySide(UserCamp)) {
        SetLayer(layers::EnemyEffect);
        Push({-power, 0});
        GetNode().SetLocalPosition({from.x - 0.5f, from.y + Spread() * scaleY + 0.5f});
    } else {
        SetLayer(layers::FriendEffect);
        Push({power, 0});
        // Here the whole height grows with the caster, up to a factor of 1.5: at scale 2 and a
        // spread of 0.1 it is 0.6 * 1.5 = 0.9. On the enemy side only the spread is scaled.
        GetNode().SetLocalPosition({from.x + 0.5f, from.y + (Spread() + 0.5f) * std::min(scaleY, 1.5f)});
    }
}

// Differs from the other overload in more than the offset: it climbs two levels, adds no spread,
// and sets the facing by camp, replacing the mirror Init took from the caster.
void AllSkill::ShootBullet(float power, float offsetX) {
    Character* caster = user();
    engine::Node* parent = Ancestor(2);
    if (!caster || !parent) return;
    GetNode().SetParent(parent, true);
    const engine::Vec2 from = caster->GetNode().LocalPosition();
    if (EnemySide(UserCamp)) {
        SetLayer(layers::EnemyEffect);
        GetNode().SetLocalScale({-1, 1});
        Push({-power, 0});
        GetNode().SetLocalPosition({from.x - offsetX, from.y});
    } else {
        SetLayer(layers::FriendEffect);
        GetNode().SetLocalScale({1, 1});
        Push({power, 0});
        GetNode().SetLocalPosition({from.x + offsetX, from.y});
    }
}

void AllSkill::ThrowBullet() {
    Character* caster = user();
    engine::Node* parent = Ancestor(2);
    if (!caster || !parent) return;
    GetNode().SetParent(parent, true);
    const engine::Vec2 from = caster->GetNode().LocalPosition();
    // Varies the throw's length: k = -50 gives a sideways push of 200, which with the lift of 150
    // starts a one-kilogram effect at 4 units a second across and 3 up.
    const float k = static_cast<float>(engine::Random::Instance().Range(-100, 50));
    const bool enemy = EnemySide(UserCamp);
    const int layer = enemy ? layers::EnemyThrown : layers::FriendThrown;
    SetLayer(layer);
    // The area is a node of its own and has to be given the thrown layer too.
    if (engine::Node* aoe = aoeArea.Get()) aoe->SetLayer(layer);
    GetNode().SetLocalScale({enemy ? -1.f : 1.f, 1});
    Push({enemy ? -(k + kThrowBase) : k + kThrowBase, kThrowLift});
    GetNode().SetLocalPosition({from.x + (enemy ? -0.5f : 0.5f), from.y + Spread() + 0.5f});
}

// Takes the layer that the other camp's effects get in Init. A later ShootBullet or ThrowBullet
// would put the camp's own layer back.
void AllSkill::EffectFriendly() {
    if (EnemySide(UserCamp)) {
        SetLayer(layers::FriendEffect);
        GetNode().SetLocalScale({-1, 1});
    } else {
        SetLayer(layers::EnemyEffect);
        GetNode().SetLocalScale({1, 1});
    }
}

void AllSkill::FollowCharacter(engine::Node* target) {
    FollowCharacter(target, 0);
}

void AllSkill::FollowCharacter(engine::Node* target, float heightOffset) {
    if (target && IsActiveAndEnabled()) StartRoutine(FollowRoutine(target, heightOffset));
}

engine::Routine AllSkill::FollowRoutine(engine::Weak<engine::Node> target, float heightOffset) {
    // Looked up once at the start. A target that lies under no fighter ends the routine at once,
    // and when following ends the effect stays where it is.
    engine::Weak<Character> owner(target ? target->GetComponentInParent<Character>() : nullptr);
    // A fighter back in the pool is not followed into its next life.
    while (target && Alive(owner) && owner->GetNode().ActiveInHierarchy()) {
        const engine::Vec2 at = target->WorldPosition();
        GetNode().SetWorldPosition({at.x, at.y + heightOffset});
        co_await engine::WaitFixedStep{};
    }
}

void AllSkill::Rotate_allTime() {
    if (IsActiveAndEnabled()) StartRoutine(RotateRoutine());
}

// Has no end of its own. A frame time of 0.02 turns the node by -20 degrees a step; without an
// engine it does not turn.
engine::Routine AllSkill::RotateRoutine() {
    for (;;) {
        engine::Engine* e = GetEngine();
        const float dt = e ? e->GetTime().deltaTime : 0;
        GetNode().SetLocalRotation(GetNode().LocalRotation() + kRotateDegreesPerSecond * dt);
        co_await engine::WaitFixedStep{};
    }
}

void AllSkill::AoeEffect() {
    if (IsActiveAndEnabled()) StartRoutine(AoeRoutine());
}

// The area is on for 0.1 seconds and the effect is recycled 0.1 seconds after it goes off. The
// handle is read again after the wait, as the node may be gone by then.
engine::Routine AllSkill::AoeRoutine() {
    if (engine::Node* aoe = aoeArea.Get()) aoe->SetActive(true);
    co_await engine::WaitSeconds{kAoeSeconds};
    if (engine::Node* aoe = aoeArea.Get()) aoe->SetActive(false);
    co_await engine::WaitSeconds{kAoeSeconds};
    Recycle();
}

// On the caster the feedback comes 0.1 seconds late, on others at once. Both play this effect's
// own TriggerFeedBack child.
void AllSkill::PlayVFX(Character* fighter) {
    if (!fighter) return;
    if (fighter == user()) {
        if (IsActiveAndEnabled()) StartRoutine(PlayVFXLater(fighter));
        return;
    }
    if (engine::Node* fb = GetNode().FindChild("TriggerFeedBack"))
        if (auto* player = fb->GetComponent<engine::render::FeedbackPlayer>())
            player->PlayFeedbacks(fighter->GetNode().WorldPosition());
}

engine::Routine AllSkill::PlayVFXLater(engine::Weak<Character> fighter) {
    co_await engine::WaitSeconds{kCasterVFXDelay};
    if (!fighter) co_return;
    if (engine::Node* fb = GetNode().FindChild("TriggerFeedBack"))
        if (auto* player = fb->GetComponent<engine::render::FeedbackPlayer>())
            player->PlayFeedbacks(fighter->GetNode().WorldPosition());
}

// Unlike the fighter overload, this plays the feedback found below the given node, not the one of
// this effect.
void AllSkill::PlayVFX(engine::Node* node) {
    if (!node) return;
    if (engine::Node* fb = node->FindDescendant("TriggerFeedBack"))
        if (auto* player = fb->GetComponent<engine::render::FeedbackPlayer>())
            player->PlayFeedbacks(node->WorldPosition());
}

// Ends an enemy's lasting effect when the fighter it touched last dies. The test of e.me matters:
// an empty event would otherwise match an empty _suffer(). Unregistering on disable keeps a pooled
// instance from collecting one handler per cast.
void AllSkill::ContinuousSkill(WhichCamp camp) {
    if (!EnemySide(camp)) return;
    engine::Weak<AllSkill> self(this);
    RegisterEvent<EnemyDieEvent>([self](EnemyDieEvent e) {
        if (AllSkill* s = self.Get(); s && e.me && e.me == s->_suffer()) s->Recycle();
    }).UnRegisterWhenDisabled(GetNode());
}

void AllSkill::Damage_LongTime(Character* target, float period, float base, float rate) {
    if (IsActiveAndEnabled()) StartRoutine(DamageLongTimeRoutine(target, period, base, rate));
}

engine::Routine AllSkill::DamageLongTimeRoutine(engine::Weak<Character> target, float period, float base,
                                                float rate) {
    // The first hit lands at once, the next after each period. AP is read anew for every hit: base
    // 10, AP 40 and rate 0.5 give 30.
    while (Alive(target)) {
        if (damageSystem && playerModel)
            damageSystem->Damage(PlayerFighter(), _suffer(), base + playerModel->AP() * rate,
                                 DamageType::normal, "折磨");
        co_await engine::WaitSeconds{period};
    }
}

void AllSkill::BurnDamage(Character* target, float amount) {
    if (IsActiveAndEnabled()) StartRoutine(BurnRoutine(target, amount));
}

engine::Routine AllSkill::BurnRoutine(engine::Weak<Character> target, float amount) {
    while (Alive(target)) {
        // Waits before it hurts, so the first burn comes one second after the start.
        co_await engine::WaitSeconds{kBurnPeriod};
        if (target && damageSystem)
            damageSystem->Damage(PlayerFighter(), target.Get(), amount, DamageType::burn, "燃烧");
    }
}

void AllSkill::BurnDamage(Character* target) {
    if (IsActiveAndEnabled()) StartRoutine(BurnOrginRoutine(target));
}

engine::Routine AllSkill::BurnOrginRoutine(engine::Weak<Character> target) {
    // Both the pause and the damage are read from the player model each round, so changes during
    // the burn count from the next one. AP 40 gives 55.
    while (Alive(target) && playerModel) {
        co_await engine::WaitSeconds{playerModel->BurnTime()};
        if (target && damageSystem)
            damageSystem->Damage(PlayerFighter(), target.Get(), playerModel->AP() + kBurnOrginBonus,
                                 DamageType::burn_orgin, "燃烧");
    }
}

void AllSkill::IncreasePosion(Character* target, float period, int stacks) {
    if (IsActiveAndEnabled()) StartRoutine(PosionRoutine(target, period, stacks));
}

// Adds the stacks again after each period: 2 stacks every 3 seconds make three calls of 2 within 9
// seconds.
engine::Routine AllSkill::PosionRoutine(engine::Weak<Character> target, float period, int stacks) {
    while (Alive(target)) {
        co_await engine::WaitSeconds{period};
        if (target) target->GetBuff(BuffType::Posion, stacks);
    }
}

void AllSkill::PlayerIncreaseAP(float period, float amount) {
    if (IsActiveAndEnabled()) StartRoutine(IncreaseAPRoutine(period, amount));
}

// Adds to the one-battle AP after each period spent from within a battle. The loop does not stop
// when a battle ends but idles until the next.
engine::Routine AllSkill::IncreaseAPRoutine(float period, float amount) {
    while (playerModel) {
        if (playerModel->inBattle) {
            co_await engine::WaitSeconds{period};
            playerModel->ap_OneBattle = playerModel->ap_OneBattle.Value() + amount;
        } else {
            // This wait is needed: without it the loop would spin outside battle and never give
            // control back.
            co_await engine::WaitFrame{};
        }
    }
}

}  // namespace tarnwick
