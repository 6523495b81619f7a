// The rules of the effect-only skills (1000 and up): what a cast does after the prologue and what a contact
// does. An ID without a case has no rule: its effect stays until the game resets and ignores contacts.
#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Node.h"
#include "game/combat/Character.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/IDamageSystem.h"
#include "game/combat/OtherCharacter.h"
#include "game/data/HardLevelData.h"
#include "game/data/RuleIds.h"
#include "game/frame/CombatEvents.h"
#include "game/frame/ITimeSystem.h"
#include "game/frame/RunEvents.h"
#include "game/frame/SkillEvents.h"
#include "game/player/IPlayerModel.h"
#include "game/run/IGameContinueSystem.h"
#include "game/run/IHardLevelSystem.h"
#include "game/skills/AllSkill.h"
#include "game/skills/ISkillSystem.h"
#include "game/skills/SkillRuleKit.h"
#include "game/skills/SkillTemplates.h"

namespace tarnwick::skillrules {

namespace {

// Gives each effect-only skill its collider, its behaviour at cast time and its behaviour on
// contact, chosen by skillID. Shape_1000 puts the trigger box on the node, Init_1000 starts the
// flight, the gift, the listeners or the return, and Enter_1000 then acts on the fighter in
// s._suffer(). What has to last between these steps sits on the AllSkill itself, such as
// skillDamage, isTriggered and the _skill_200x fields, the last of which Init sets afresh at each
// cast. Delayed tasks and listeners reach the effect and its fighters through weak handles,
// because either may be gone when they run.
constexpr int kAxeSplash = 2012;
// How long the bonuses given by Enter2014 last before its delayed task takes them back.
constexpr float kBuffSeconds = 3;
// A fighter's damage reduction at this many percent takes no damage; more would turn hits into heals.
constexpr float kMaxDamageDesRate = 100;

// Does nothing without a damage system or a target, so the callers need not check for the system.
// The attacker is passed on as it is, and the orphaned shots do pass null here.
void Hit(AllSkill& s, Character* attacker, Character* target, float amount, DamageType type, const char* label,
         float hitPower) {
    if (s.damageSystem && target) s.damageSystem->Damage(attacker, target, amount, type, label, hitPower);
}

// The difficulty row's rest scaling, in percent; without the row the rest gives its plain amount.
float FireboneRate(const AllSkill& s) {
    if (!s.hardLevelData || !s.hardLevelSystem) return 100;
    const HardLevelDataRow* row = s.hardLevelData->GetValue(s.hardLevelSystem->HardLevel());
    return row ? static_cast<float>(row->Firebone_rate) : 100.f;
}

// An effect without a box is left alone. Only the offset moves and the collider stays enabled, so
// an area is switched on and off by distance.
void SetAreaOffset(AllSkill& s, engine::Vec2 offset) {
    if (auto* area = s.GetNode().GetComponent<engine::BoxCollider2D>()) area->SetOffset(offset);
}

// An area that is live for a moment: at the effect at once, out of reach 0.2 s later.
void BriefArea(AllSkill& s) {
    SetAreaOffset(s, {0, 0});
    // The callback may run after the effect has gone, so it holds a weak handle and not the
    // reference.
    engine::Weak<AllSkill> self(&s);
    RunAfter(s, 0.2f, [self] {
        if (AllSkill* me = self.Get()) SetAreaOffset(*me, {0, 10});
    });
}

// ---- the shots that credit their caster (2000, 2003, 2004, 2010) ----------------------------------

// The caster a hit of this shot is credited to: none once the caster has died or gone back to the
// pool, since the pool may already have handed that fighter to someone else.
Character* Shooter(const AllSkill& s) {
    Character* c = s.user();
    return c && c->isAlive && !s.CasterLeft() ? c : nullptr;
}

// A shot whose caster is gone hits once, for no one, and is done.
bool Orphaned(const AllSkill& s) {
    return Shooter(s) == nullptr;
}

// OutliveCaster comes first, so the shot is already independent of its caster when it starts to
// fly. A shot that meets nothing goes back after the delay of 2.
void Shoot(AllSkill& s, float power) {
    s.OutliveCaster();
    s.ShootBullet(power);
    s.Recycle(2);
}

void Enter2000(AllSkill& s) {
    Character* t = s._suffer();
    if (!t) return;
    Character* by = Shooter(s);
    // A roll of 0 to 29 out of 0 to 99 gives a 30% chance, from level 2 on. An orphaned shot
    // doesn't roll: it hits with a plain attack and goes back.
    if (by && s.skillLevel > 1 && engine::Random::Instance().Range(0, 100) < 30) {
        Hit(s, by, t, s.skillDamage, DamageType::pierce, "射箭", -1);
        // Leaving without Recycle is what makes the arrow pierce: it flies on and can roll again
        // at the next contact, until the return set by Shoot.
        return;
    }
    Hit(s, by, t, s.skillDamage, DamageType::attack, "射箭", -1);
    s.Recycle();
}

void Enter2003(AllSkill& s) {
    Character* t = s._suffer();
    // One target per fireball. The flag closes before the hit, so a further contact can neither
    // hit again nor raise skillDamage a second time.
    if (!Alive(t) || s.isTriggered) return;
    s.isTriggered = true;
    Character* by = Shooter(s);
    float hitPower = -1;
    // The test is on user() and not on Shooter, so a shot of the player's keeps its hit power of
    // 0.3, or 0.6 against a burning target, even when it is credited to no one.
    if (s.user() && s.user() == s.PlayerFighter()) {
        hitPower = t->isBurnt ? 0.6f : 0.3f;
    } else if (by && s.skillLevel > 1 && s.playerModel) {
        // A living companion's shot grows with the player's HP, not with its own: a rate of 5 at
        // 400 HP adds 5 * 400 / 100 = 20. This has to come before the Hit below.
        s.skillDamage += by->charactorProp._atk_HPRate * s.playerModel->HP() / 100;
    }
    Hit(s, by, t, s.skillDamage, DamageType::attack, "小火球", hitPower);
    s.PlayVFX(t);
    s.Recycle();
}

void Enter2004(AllSkill& s) {
    Character* t = s._suffer();
    if (!Alive(t)) return;
    // Read before the hit, so that nothing the hit sets off can change whether this shot counts as
    // orphaned. With a living caster the shot isn't returned here and can go on to other targets.
    const bool orphan = Orphaned(s);
    Hit(s, Shooter(s), t, s.skillDamage, DamageType::attack, "眼罩·反击", 0.2f);
    s.PlayVFX(t);
    if (orphan) s.Recycle();
}

void Enter2010(AllSkill& s) {
    Character* t = s._suffer();
    if (!t) return;
    const bool orphan = Orphaned(s);
    Hit(s, Shooter(s), t, s.skillDamage, DamageType::attack, "穿透箭", 0);
    if (orphan) {
        s.Recycle();
        return;
    }
    // With a living caster the arrow goes through: it stays out and asks for its return with a
    // delay of 3, where an orphan is returned at its first hit.
    s.Recycle(3);
}

// ---- the rest choices ---------------------------------------------------------------------------

void Init1000(AllSkill& s) {
    // The box from Shape_1000 is measured from this node, so the node moves to the origin of its
    // third ancestor to cover the party. Without that ancestor it stays where it was cast.
    if (engine::Node* holder = s.Ancestor(3)) {
        s.GetNode().SetParent(holder, true);
        s.GetNode().SetLocalPosition({0, 0});
    }
    s.EffectFriendly();
    s.Recycle(1);
}

// Heals each living fighter once per effect, as FirstTimeFor turns away its later contacts. The
// amount is a share of the fighter's own maxHP, scaled by the difficulty row: 200 maxHP at a rate
// of 50 gives 200 * RestHealPercent / 100 * 50 / 100, which is RestHealPercent points.
void Enter1000(AllSkill& s) {
    Character* t = s._suffer();
    if (!Alive(t) || !s.FirstTimeFor(t)) return;
    t->RestoreHP(t->maxHP * RestHealPercent / 100 * FireboneRate(s) / 100);
    s.PlayVFX(t);
}

// Acts at once and has no box, so the effect goes back in the same call. The share is taken from
// MP(), not from the MP the player has left.
void Init1001(AllSkill& s) {
    if (Character* player = s.PlayerFighter(); player && s.playerModel) {
        player->RestoreMP(s.playerModel->MP() * RestManaPercent / 100 * FireboneRate(s) / 100);
        s.PlayVFX(player);
    }
    s.Recycle();
}

void Init1002(AllSkill& s) {
    // The cast to int drops the fraction, so at a rate of 50 an odd RestGold loses its half coin.
    if (s.playerModel) Add(s.playerModel->Gold, static_cast<int>(FireboneRate(s) * RestGold / 100));
    s.PlayVFX(s.PlayerFighter());
    s.Recycle(1);
}

void Init1003(AllSkill& s) {
    IPlayerModel* m = s.playerModel;
    Character* player = s.PlayerFighter();
    if (!m) {
        s.Recycle();
        return;
    }
    // Without the continue system the bonus still reaches the model but isn't written to the
    // in-game save.
    PlayerSave_inGame* save = s.gameContinueSystem ? &s.gameContinueSystem->playerSave_InGame : nullptr;
    std::string text;
    // One of four bonuses with equal chance. Each case changes the model and adds the same number
    // to the save, so the two amounts in a case have to be changed together, along with the number
    // in its text.
    switch (engine::Random::Instance().Range(0, 4)) {
        case 0:
            Add(m->atk, 10);
            text = "攻击力提升10";
            if (save) save->weapon_1006_atk += 10;
            break;
        case 1:
            Add(m->ap, 40.f);
            text = "法术伤害提升40";
            if (save) save->weapon_1006_ap += 40;
            break;
        case 2:
            Add(m->HP_normal, 100.f);
            // The heal matches the rise of the maximum, so the new 100 points don't start out
            // empty.
            if (player) player->RestoreHP(100);
            text = "最大生命值提升100";
            if (save) save->weapon_1006_hp += 100;
            break;
        // Takes the remaining roll, 3.
        default:
            Add(m->damageDesCount, 5);
            text = "固定减伤增加5";
            if (save) save->weapon_1006_damageDesCount += 5;
            break;
    }
    if (player) player->FloatSomeText(text);
    s.Recycle();
}

// ---- the player's shots and follow-ups ----------------------------------------------------------

void Init2001(AllSkill& s) {
    // Adds the amount that skill 24 last stored, at its cast or at the player's latest attack (see
    // Init24).
    if (s.skillSystem) s.skillDamage += s.skillSystem->skill24_plusDamage.Value();
    s.ShootBullet(350);
    // Enter_1000 counts this shot's hits here, so the count starts again with each cast.
    s._skill_2001 = 0;
    s.Recycle(2);
}

// Damage factor, hit power and gravity are all changed by Enter2002, so each is put back here for
// an effect that is used again.
void Init2002(AllSkill& s) {
    s._skill_2002_damage = 1;
    s._skill_2002_hitPower = 0.8f;
    if (auto* body = s.GetNode().GetComponent<engine::Rigidbody2D>()) body->SetGravityScale(0);
    s.ShootBullet(400);
    s.Rotate_allTime();
    s.Recycle(2);
}

// The first hit deals full damage, then the shot is closed for 0.5 s and opens again with a factor
// of 0.2. With a skillDamage of 100 the first hit deals 100 and each later one 20.
void Enter2002(AllSkill& s) {
    Character* t = s._suffer();
    if (!Alive(t) || s.isTriggered) return;
    s.isTriggered = true;
    // It bounces back off what it hit and falls.
    if (auto* body = s.GetNode().GetComponent<engine::Rigidbody2D>()) {
        body->AddForce({-200, 250});
        body->SetGravityScale(1);
    }
    Hit(s, s.PlayerFighter(), t, s.skillDamage * s._skill_2002_damage, DamageType::attack, "香蕉",
        s._skill_2002_hitPower);
    Later(s, 0.5f, [](AllSkill& me) {
        me._skill_2002_damage = 0.2f;
        me._skill_2002_hitPower = 0.2f;
        me.isTriggered = false;
    });
}

void Init2003(AllSkill& s) {
    // Only the player's own cast gets the stored bonus of skill 24. A companion's shot gets its
    // addition at the hit, in Enter2003.
    if (s.user() && s.user() == s.PlayerFighter() && s.skillSystem)
        s.skillDamage += s.skillSystem->skill24_plusDamage.Value();
    Shoot(s, 300);
}

// Works without a box: the fighter struck is s.user() itself, and the player's fighter is the
// attacker. A target that is already dead ends the effect before any damage.
void Init2006(AllSkill& s) {
    Character* target = s.user();
    if (!Alive(target)) {
        s.Recycle();
        return;
    }
    Hit(s, s.PlayerFighter(), target, s.skillDamage, DamageType::attack, "闪光连斩", 0.05f);
    target->GetHitted(10);
    s.PlayVFX(target);
    s.Recycle(2);
}

void Init2007(AllSkill& s) {
    // It lingers where the poisoned fighter stood, even once that one is dead and pooled.
    s.OutliveCaster();
    if (engine::Node* holder = s.Ancestor(3)) s.GetNode().SetParent(holder, true);
    s.GetNode().SetLayer(layers::FriendEffect);
    s.Recycle(1);
}

// One target per shot, closed by isTriggered before the hit. The damage is credited to the
// player's fighter, whoever cast the shot.
void Enter2008(AllSkill& s) {
    Character* t = s._suffer();
    if (!Alive(t) || s.isTriggered) return;
    s.isTriggered = true;
    Hit(s, s.PlayerFighter(), t, s.skillDamage, DamageType::posion, "毒蛇·远程", 0.2f);
    t->GetHitted(20);
    t->GetBuff(BuffType::Posion, 1);
    s.PlayVFX(t);
    s.Recycle();
}

void Init2009(AllSkill& s) {
    s.EffectFriendly();
    if (IPlayerModel* m = s.playerModel; m && !m->skillList.empty()) {
        // Range leaves out its upper end, so 3 entries give an index from 0 to 2. An empty list
        // must not get here, which the test above ensures.
        const auto& entry = m->skillList[static_cast<std::size_t>(
            engine::Random::Instance().Range(0, static_cast<int>(m->skillList.size())))];
        if (auto f = entry.find("skillID"); f != entry.end()) m->GetSkill(f->second);
    }
    // Sent even when the list was empty and no skill was given.
    Send(SnakeUpgrade{});
    s.Recycle(2);
}

// Arms the player's next hit: that hit casts the splash at the player's position, at level 1, and
// uses the effect up. If no hit comes, the effect ends with the battle.
void Init2011(AllSkill& s) {
    engine::Weak<AllSkill> self(&s);
    engine::Weak<Character> caster(s.user());
    // A second cast replaces the first, so two armed effects can't both answer one hit. The event
    // has to go out before the new effect subscribes here, or the new one would end itself.
    Listen<WillUseSkill>(s, [self, caster](WillUseSkill ev) {
        AllSkill* me = self.Get();
        if (me && ev.skillID == 2011 && ev.user == caster.Get()) me->Recycle();
    });
    Listen<PlayerAttackHitEvent>(s, [self](PlayerAttackHitEvent ev) {
        AllSkill* me = self.Get();
        if (!me) return;
        Character* player = me->PlayerFighter();
        if (ev.target && me->skillSystem && player)
            me->skillSystem->UseSkill(kAxeSplash, 1, PlayerATK(*me), PlayerAP(*me),
                                      engine::Vec3(player->GetNode().LocalPosition()), ev.target);
        me->Recycle();
    });
    s.RecycleEndBattle();
}

// The fighter the cast is tied to, s.user(), is left out. Each other one is hit once, however
// often it touches the area.
void Enter2012(AllSkill& s) {
    Character* t = s._suffer();
    if (!t || t == s.user() || !s.FirstTimeFor(t)) return;
    Hit(s, s.PlayerFighter(), t, s.skillDamage, DamageType::attack, "战士被动·狂战斧", 0.1f);
}

void Init2013(AllSkill& s) {
    Character* target = s.user();
    s.EffectFriendly();
    if (target) s.FollowCharacter(&target->GetNode(), 0.2f);
    // isBurnt works as a lock: a fighter that already burns isn't lit a second time, and the extra
    // effect goes back at once.
    if (!Alive(target) || target->isBurnt) {
        s.Recycle();
        return;
    }
    target->isBurnt = true;
    if (target == s.PlayerFighter()) {
        s.BurnDamage(target, s.skillDamage);
        // The player's fighter is not set up again between battles: its fire goes out with this
        // effect, or it could never be lit again.
        engine::Weak<Character> who(target);
        Listen<BattleEndEvent>(s, [who](BattleEndEvent) {
            if (Character* c = who.Get()) c->isBurnt = false;
        });
        s.RecycleEndBattle();
        return;
    }
    // No amount is given here, unlike for the player's fighter: Stay42 casts this skill with a
    // damage of 0.
    s.BurnDamage(target);
    engine::Weak<AllSkill> self(&s);
    engine::Weak<Character> who(target);
    // A companion's death sends no EnemyDieEvent: its effect goes back with it to the pool.
    Listen<EnemyDieEvent>(s, [self, who](EnemyDieEvent ev) {
        if (AllSkill* me = self.Get(); me && ev.me && ev.me == who.Get()) me->Recycle();
    });
}

void Enter2014(AllSkill& s) {
    // Only an OtherCharacter has these fields; for another kind of fighter, or none, the cast
    // gives null and the contact is ignored.
    auto* f = dynamic_cast<OtherCharacter*>(s._suffer());
    if (!f || !s.FirstTimeFor(f)) return;
    // The amounts are fixed now and the same numbers are taken back later, so changes made in
    // between survive. An ATK of 50 gains 15.
    const float atk = f->ATK * 0.3f;
    // At most 20, and only up to the limit: 70 gets 20, a second effect on top then gets 10, and
    // at 100 or more it gets 0. Taking back 20 and 10 returns to 70 in either order.
    const float guard = std::clamp(kMaxDamageDesRate - f->damageDesRate, 0.f, 20.f);
    f->aimMoveSpeed += 1;
    f->ATK += atk;
    f->damageDesRate += guard;
    s.PlayVFX(f);
    // Taken back from this fighter only: once it is back in the pool, it may be someone else.
    auto pooled = std::make_shared<bool>(false);
    f->GetNode().OnNextDisable([pooled] { *pooled = true; });
    if (!s.timeSystem) return;
    engine::Weak<OtherCharacter> who(f);
    s.timeSystem->AddDelayTask(kBuffSeconds, [who, pooled, atk, guard] {
        OtherCharacter* c = who.Get();
        if (!c || *pooled) return;
        // Its own walking may have set the speed meanwhile; it never walks backwards.
        c->aimMoveSpeed = std::max(0.f, c->aimMoveSpeed - 1);
        c->ATK -= atk;
        c->damageDesRate -= guard;
    });
}

// Shared by 2015 and 2016. The area is live for the first 0.2 s only, while the effect itself
// stays longer.
void InitBlast(AllSkill& s) {
    s.EffectFriendly();
    s.GetNode().SetLocalScale({1, 1});
    BriefArea(s);
    s.Recycle(3);
}

// The two blasts differ only in the label. FirstTimeFor limits each to one hit per fighter.
void EnterBlast(AllSkill& s, const char* label) {
    Character* t = s._suffer();
    if (!t || !s.FirstTimeFor(t)) return;
    Deal(s, s.PlayerFighter(), t, s.skillDamage, DamageType::burn, label);
}

}  // namespace

// IDs without a case (1001 to 1003, 2006, 2011, 2013) get no box and work without contacts. A new
// case in Enter_1000 needs a box here, or it won't be reached. The first pair of numbers is the
// size, the second the offset from the node.
void Shape_1000(engine::Node& root, int skillID) {
    switch (skillID) {
        case 1000:
        case 2009:
            // The whole party, wherever the companions walk behind the player.
            SkillTriggerBox(root, {12, 3}, {0, 1});
            break;
        case 2000:
        case 2010:
            SkillTriggerBox(root, {0.5f, 0.2f}, {0, 0});
            break;
        case 2001:
            SkillTriggerBox(root, {0.7f, 0.35f}, {0, 0});
            break;
        case 2002:
            SkillTriggerBox(root, {0.4f, 0.4f}, {0, 0});
            break;
        case 2003:
        case 2005:
            SkillTriggerBox(root, {0.35f, 0.35f}, {0, 0});
            break;
        case 2004:
        case 2008:
            SkillTriggerBox(root, {0.25f, 0.25f}, {0, 0});
            break;
        case 2007:
            SkillTriggerBox(root, {2.4f, 1.4f}, {0, 0.5f});
            break;
        case 2012:
            SkillTriggerBox(root, {2.6f, 1.6f}, {0, 0});
            break;
        case 2014:
            SkillTriggerBox(root, {6, 2}, {0, 0.8f});
            break;
        case 2015:
        case 2016:
            SkillTriggerBox(root, {2.6f, 2.6f}, {0, 0});
            break;
        default:
            break;
    }
}

// Returns true when the ID has a rule, even if that rule ended the effect at once.
bool Init_1000(AllSkill& s) {
    switch (s.skillID) {
        case 1000:
            Init1000(s);
            return true;
        case 1001:
            Init1001(s);
            return true;
        case 1002:
            Init1002(s);
            return true;
        case 1003:
            Init1003(s);
            return true;
        case 2000:
            Shoot(s, 400);
            return true;
        case 2001:
            Init2001(s);
            return true;
        case 2002:
            Init2002(s);
            return true;
        case 2003:
            Init2003(s);
            return true;
        case 2004:
            Shoot(s, 500);
            return true;
        // Launched without OutliveCaster, unlike the shots that go through Shoot; its hits are
        // credited to the player's fighter.
        case 2005:
            s.ShootBullet(400);
            s.Recycle(2);
            return true;
        case 2006:
            Init2006(s);
            return true;
        case 2007:
            Init2007(s);
            return true;
        case 2008:
            s.ShootBullet(200);
            s.Recycle(2);
            return true;
        case 2009:
            Init2009(s);
            return true;
        case 2010:
            Shoot(s, 400);
            return true;
        case 2011:
            Init2011(s);
            return true;
        case 2012:
            s.EffectFriendly();
            BriefArea(s);
            s.Recycle(1);
            return true;
        case 2013:
            Init2013(s);
            return true;
        case 2014:
            s.EffectFriendly();
            s.Recycle(1);
            return true;
        case 2015:
        case 2016:
            InitBlast(s);
            return true;
        default:
            return false;
    }
}

// True means that the ID has a contact rule, not that anything was hit: contacts ignored for a
// dead target return true as well.
bool Enter_1000(AllSkill& s, engine::Collider2D& /*other*/) {
    Character* t = s._suffer();
    switch (s.skillID) {
        case 1000:
            Enter1000(s);
            return true;
        case 2000:
            Enter2000(s);
            return true;
        // Not returned on a hit, so the shot passes through its targets and counts them until its
        // delay of 2 is over.
        case 2001:
            if (!Alive(t)) return true;
            Hit(s, s.PlayerFighter(), t, s.skillDamage, DamageType::attack, "月光", 0.2f);
            ++s._skill_2001;
            s.PlayVFX(t);
            return true;
        case 2002:
            Enter2002(s);
            return true;
        case 2003:
            Enter2003(s);
            return true;
        case 2004:
            Enter2004(s);
            return true;
        case 2005:
            if (!Alive(t)) return true;
            Hit(s, s.PlayerFighter(), t, s.skillDamage, DamageType::attack, "逆流", 0.1f);
            s.PlayVFX(t);
            return true;
        case 2007:
            if (t) t->GetBuff(BuffType::Posion, 2);
            return true;
        case 2008:
            Enter2008(s);
            return true;
        // The area meets the whole party, but the cast picks out the companions, and each is
        // offered a heal of its full maxHP.
        case 2009:
            if (auto* c = dynamic_cast<OtherCharacter*>(t)) {
                s.PlayVFX(c);
                c->RestoreHP(c->maxHP);
            }
            return true;
        case 2010:
            Enter2010(s);
            return true;
        case 2012:
            Enter2012(s);
            return true;
        case 2014:
            Enter2014(s);
            return true;
        case 2015:
            EnterBlast(s, "黯焰领域·爆炸");
            return true;
        case 2016:
            EnterBlast(s, "爆燃剂");
            return true;
        default:
            return false;
    }
}

// No ID of this range has a rule for a lasting contact; the areas act through Enter_1000 only.
bool Stay_1000(AllSkill& s, engine::Collider2D& /*other*/) {
    switch (s.skillID) {
        default:
            return false;
    }
}

}  // namespace tarnwick::skillrules
