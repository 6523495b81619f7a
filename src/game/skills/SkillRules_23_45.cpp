// The rules of skills 23 to 45: what a cast does after the prologue and what a contact does.
// An ID without a case has no rule: its effect stays until the game resets and ignores contacts.
#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"
#include "game/combat/Character.h"
#include "game/combat/IDamageSystem.h"
#include "game/combat/OtherCharacter.h"
#include "game/frame/CombatEvents.h"
#include "game/frame/ITimeSystem.h"
#include "game/frame/RunEvents.h"
#include "game/frame/SkillEvents.h"
#include "game/frame/Tarnwick.h"
#include "game/gear/IEquipmentFunctionSystem.h"
#include "game/player/IPlayerModel.h"
#include "game/run/IEnemySystem.h"
#include "game/skills/AllSkill.h"
#include "game/skills/ISkillSystem.h"
#include "game/skills/SkillAreas.h"
#include "game/skills/SkillRuleKit.h"
#include "game/skills/SkillTemplates.h"
#include "game/skills/Test_powerBullet.h"

namespace tarnwick::skillrules {

namespace {

// Turns a cast of these skills into bonuses on the player model, moving trigger areas, event
// listeners and delayed tasks. Shape_23_45 builds the colliders and helper components, Init_23_45
// starts the cast and sets how the effect ends, and Enter_23_45 and Stay_23_45 answer the
// contacts. The player model is the shared state: several bonuses are added there for a few
// seconds and taken back through a BattleMark, so that a late task can't reach into another
// battle. Some rules also cast follow-up skills (2005, 2006, 2007, 2013, 2015), which have their
// own rules in the 1000 range.
constexpr int kMPAttack = 2005;
constexpr int kSlash = 2006;
constexpr int kPoisonSpread = 2007;
constexpr int kIgnite = 2013;
constexpr int kBurst = 2015;
// Shape_23_45 builds this many arms once, and Init43 shows some of them, so it is also the upper
// limit of bodies on show.
constexpr int kOrbitArms = 6;
constexpr float kOrbitRadius = 1.5f;
// Out of everyone's reach: where an area waits until it is live.
constexpr float kAway = -10;

// ---- shared pieces ------------------------------------------------------------------------------

bool InBattle(const AllSkill& s) {
    return s.playerModel && s.playerModel->inBattle;
}

template <class T>
void Remove(kit::ObservableValue<T>& v, T amount) {
    // Stops at 0: taking 20 from 15 leaves 0. A value already at 0 or below isn't written at all.
    if (v.Value() > T{0}) v = std::max(T{0}, v.Value() - amount);
}

// The battle a bonus was given in (or the time between two battles): taking it back later acts
// only there, since the next battle starts from its own values.
struct BattleMark {
    IEnemySystem* enemies = nullptr;
    IPlayerModel* model = nullptr;
    // Stays 0 without an enemy system, and Still() then answers false whatever the number is.
    int battle = 0;
    // Kept because a bonus can also be given between two battles, where the same ID covers both
    // the battle and the pause.
    bool inBattle = false;

    static BattleMark Now(const AllSkill& s) {
        BattleMark b;
        b.enemies = Tarnwick::Interface().GetSystem<IEnemySystem>();
        b.model = s.playerModel;
        b.battle = b.enemies ? b.enemies->BattleId() : 0;
        b.inBattle = s.playerModel && s.playerModel->inBattle;
        return b;
    }
    // False once the battle ID has moved on: a bonus given in battle 4 isn't taken from the values
    // of battle 5. With the same ID, a bonus from battle needs that battle still running, and one
    // from a pause needs the pause still going on.
    bool Still() const {
        if (!enemies || !model || enemies->BattleId() != battle) return false;
        return inBattle ? model->inBattle && enemies->IsBattleOn(battle) : !model->inBattle;
    }
};

// A bonus taken back later, by the battle that gave it, and never below 0 (the battle's end may
// already have cleared it).
template <class T>
void TakeBackLater(AllSkill& s, float seconds, kit::ObservableValue<T>& v, T amount) {
    if (!s.timeSystem) return;
    const BattleMark mark = BattleMark::Now(s);
    // The task keeps a bare pointer, so the value must live longer than the delay. The callers
    // pass fields of the player model, not of the effect, which may be gone by then.
    kit::ObservableValue<T>* value = &v;
    s.timeSystem->AddDelayTask(seconds, [mark, value, amount] {
        if (mark.Still()) Remove(*value, amount);
    });
}

// A bonus given now, while in battle, and taken back later.
template <class T>
void ForAWhile(AllSkill& s, float seconds, kit::ObservableValue<T>& v, T amount) {
    // Out of battle nothing is given, so nothing has to be taken back either.
    if (!InBattle(s)) return;
    Add(v, amount);
    TakeBackLater(s, seconds, v, amount);
}

// A new cast of the same skill by the same caster ends this one.
void EndOnNextCast(AllSkill& s) {
    // The ID is copied now, and the caster is compared too: the same skill cast by someone else
    // leaves this effect running. As in Init2011, the event has to go out before the new effect
    // subscribes.
    engine::Weak<AllSkill> self(&s);
    engine::Weak<Character> caster(s.user());
    const int id = s.skillID;
    Listen<WillUseSkill>(s, [self, caster, id](WillUseSkill ev) {
        AllSkill* me = self.Get();
        if (me && ev.skillID == id && ev.user == caster.Get()) me->Recycle();
    });
}

// One gate per fighter, whichever of its colliders touched the area: a fighter has more than one
// on the layers an effect meets, and would otherwise be hit once for each.
bool Pass(AllSkill& s, Character* t, const engine::Collider2D& other, float reopenAfter = 0) {
    // The fighter's "Body" box stands for all of its colliders. Without such a child or box, the
    // collider that touched is its own key. Lasting areas give a reopen time, so the same fighter
    // can be hit again after it.
    const engine::Collider2D* key = &other;
    if (engine::Node* body = t ? t->GetNode().FindChild("Body") : nullptr)
        if (auto* c = body->GetComponent<engine::BoxCollider2D>()) key = c;
    return s.PassGate(*key, reopenAfter);
}

void SetAreaOffset(AllSkill& s, engine::Vec2 offset) {
    if (auto* box = s.GetNode().GetComponent<engine::BoxCollider2D>()) box->SetOffset(offset);
}

// The area moves to the offset after that many seconds of the effect's life.
void AreaAt(AllSkill& s, float seconds, engine::Vec2 offset) {
    // Holds the box weakly and not the effect, since the box is all the callback needs; if there
    // is no box, it does nothing.
    engine::Weak<engine::BoxCollider2D> box(s.GetNode().GetComponent<engine::BoxCollider2D>());
    RunAfter(s, seconds, [box, offset] {
        if (auto* b = box.Get()) b->SetOffset(offset);
    });
}

// The heal goes through the player's fighter and not straight to the model, so without a fighter
// nothing is restored.
void RestoreHP(AllSkill& s, float hp) {
    if (Character* p = s.PlayerFighter()) p->RestoreHP(hp);
}
void RestoreMP(AllSkill& s, float mp) {
    if (Character* p = s.PlayerFighter()) p->RestoreMP(mp);
}

// ---- skill 23: giant form -----------------------------------------------------------------------

void Init23(AllSkill& s, IPlayerModel& m) {
    if (engine::Node* root = s.Ancestor(2)) {
        s.GetNode().SetParent(root, false);
        s.GetNode().SetLocalPosition({0, 0});
    }
    // skillDamage is a percentage here. At 20, with 1000 HP() and 500 current HP, HP_fill gains
    // 200 and the heal is 20% of the current HP.
    const float d = s.skillDamage;
    Add(m.HP_fill, m.HP() * d / 100);
    RestoreHP(s, m.currentHP.Value() * d / 100);
    if (auto* form = s.GetNode().GetComponent<GiantForm>()) form->Grow(s.PlayerFighter());
    // The tiers add up: level 3 gives 15 to attack, level 6 another 15 to AP, and level 9 adds 15
    // to each, so both stand at 30.
    if (s.skillLevel >= 3) Add(m.attackDamage_Rate_OneBattle, 15.f);
    if (s.skillLevel >= 6) Add(m.ap_Rate_inBattle, 15.f);
    if (s.skillLevel >= 9) {
        Add(m.ap_Rate_inBattle, 15.f);
        Add(m.attackDamage_Rate_OneBattle, 15.f);
    }
    s.RecycleEndBattle();
}

// ---- skill 24: MP-fuelled attacks ---------------------------------------------------------------

void Init24(AllSkill& s, IPlayerModel& m) {
    Add(m.attackSpeed_Range_OneBattle, 10.f);
    // A starting value for the player's shots; the listener below replaces it at each attack.
    if (s.skillSystem) s.skillSystem->skill24_plusDamage = s._damage;
    // Measured once at the cast, so g and h stay the same for the whole battle. With 300 MP(), 100
    // left and level 9, 200 are missing, and each hit restores 6 MP and adds 6 to mP_oneBattle.
    const float missing = std::max(0.f, m.MP() - m.currentMP.Value());
    const float g = missing * ByLevel(s.skillLevel, 0.f, 0.01f, 0.03f, 0.03f);
    const float h = s.skillLevel >= 9 ? missing * 0.03f : 0.f;
    engine::Weak<AllSkill> self(&s);
    IPlayerModel* pm = &m;
    // Each attack costs 5% of the MP left. With 200 MP, a skillDamage of 150, 100 ATK and 50 AP,
    // the cost is 10 and the strength 15 + 20 + 5 = 40.
    Listen<PlayerWillAttackEvent>(s, [self, pm](PlayerWillAttackEvent ev) {
        AllSkill* me = self.Get();
        if (!me) return;
        const float mp = pm->currentMP.Value() * 0.05f;
        const float x = mp * me->skillDamage / 100 + PlayerATK(*me) * 0.2f + PlayerAP(*me) * 0.1f;
        // Stored for the shots 2001 and 2003, which add it to their own damage. A melee attack
        // makes no shot, so it casts kMPAttack with the same strength below.
        if (me->skillSystem) me->skillSystem->skill24_plusDamage = x;
        // Spent after x is worked out, since x depends on the MP before the cost.
        pm->currentMP = pm->currentMP.Value() - mp;
        Send(PlayerUseMPEvent{mp});
        if (!ev.isRange && me->skillSystem) me->skillSystem->UseSkill(kMPAttack, x, me->PlayerFighter());
    });
    Listen<PlayerAttackHitEvent>(s, [self, pm, g, h](PlayerAttackHitEvent) {
        AllSkill* me = self.Get();
        if (!me) return;
        if (g > 0) RestoreMP(*me, g);
        if (h > 0) Add(pm->mP_oneBattle, h);
    });
    s.RecycleEndBattle();
}

// ---- skill 25: slashes after the next hit -------------------------------------------------------

void Init25(AllSkill& s) {
    EndOnNextCast(s);
    engine::Weak<AllSkill> self(&s);
    // Only the first hit after the cast counts, since the effect returns itself at the end of this
    // listener.
    Listen<PlayerAttackHitEvent>(s, [self](PlayerAttackHitEvent ev) {
        AllSkill* me = self.Get();
        if (!me) return;
        const float rate = ByLevel(me->skillLevel, 0.99f, 1.33f, 1.66f, 1.66f);
        // Copied out of the effect now, because the delayed tasks run after it has gone back and
        // must not use it.
        ITimeSystem* time = me->timeSystem;
        ISkillSystem* skills = me->skillSystem;
        IPlayerModel* m = me->playerModel;
        engine::Weak<Character> caster(me->user());
        engine::Weak<Character> target(ev.target);
        // The slashes belong to this hit, not to the effect: they come after it has gone back.
        auto counted = std::make_shared<int>(0);
        // skillDamage is the number of slashes and not a strength. 3 gives three, at 0.5, 0.6 and
        // 0.7 s after the hit; without a time system there are none.
        for (int k = 0; static_cast<float>(k) < me->skillDamage && time; ++k) {
            time->AddDelayTask(static_cast<float>(k + 5) * 0.1f, [caster, target, counted, rate, skills, m] {
                if (!Alive(caster.Get())) return;
                // Counted before the target is checked, so slashes aimed at a target that is gone
                // count too. A caster who is dead doesn't count, and a cast with fewer than nine
                // slashes doesn't get this cooldown cut.
                if (++*counted == 9) DecreaseCD(25, 100);
                Character* on = target.Get();
                if (!skills || !m || !on || !on->GetNode().ActiveInHierarchy()) return;
                skills->UseSkill(kSlash, rate * static_cast<float>(m->ATK()), on);
            });
        }
        me->Recycle();
    });
    s.RecycleEndBattle();
}

// ---- skill 26: cleave ---------------------------------------------------------------------------

void Init26(AllSkill& s, IPlayerModel& m) {
    // The tiers add up, so level 9 gives all three. The bonuses last 2 s while the effect lives
    // 0.25 s, which works because the time system holds the tasks that take them back.
    if (s.skillLevel >= 9) ForAWhile(s, 2, m.dodge_inBattle, 10.f);
    if (s.skillLevel >= 6) ForAWhile(s, 2, m.critDamage_OneBattle, 20);
    if (s.skillLevel >= 3) ForAWhile(s, 2, m.maxMoveSpeed_OneBattle, 20.f);
    s.Recycle(0.25f);
}

// Each living fighter is hit once, then thrown up. The push and the stagger also reach a fighter
// that this very hit has killed.
void Enter26(AllSkill& s, engine::Collider2D& other) {
    Character* t = s._suffer();
    if (!Alive(t) || !Pass(s, t, other)) return;
    Deal(s, s.user(), t, s.skillDamage, DamageType::normal, "劈砍");
    t->GetHitted(400);
    if (auto* body = t->GetNode().GetComponent<engine::Rigidbody2D>()) body->AddForce({0, 300});
}

// ---- skill 28: clear mind -----------------------------------------------------------------------

void Init28(AllSkill& s, IPlayerModel& m) {
    // Only the highest tier reached applies: level 9 restores 100 MP and not 100 + 100 + 40.
    if (s.skillLevel >= 9) {
        RestoreMP(s, 100);
        Add(m.ap_OneBattle, 100.f);
    } else if (s.skillLevel >= 6) {
        RestoreMP(s, 100);
    } else if (s.skillLevel >= 3) {
        RestoreMP(s, 40);
    }
    // The reduction lasts 5 s and is given in battle only, unlike the MP and AP above.
    ForAWhile(s, 5, m.damageDesRate_OneBattle, 10);
    Send(ClearAllRandomSkillCDEvent{});
    s.Recycle(2);
}

// ---- skill 29: every drop of MP in one blast ----------------------------------------------------

void Init29(AllSkill& s, IPlayerModel& m) {
    const float mp = m.currentMP.Value();
    // The damage grows with the MP held at the cast: 400 MP at a skillDamage of 250 gives 1000. It
    // is worked out before the MP is lowered below.
    s.skillDamage = mp * s.skillDamage / 100;
    // Below 100 MP nothing is spent and nothing is given: the blast is only weaker.
    Send(PlayerUseMPEvent{std::max(0.f, mp - 100)});
    // Covers the player while the blast builds up; the task at 1.9 s takes it back.
    Add(m.damageDesRate_OneBattle, 100);
    m.currentMP = std::min(mp, 100.f);
    // Out of reach until the blast. The box is live only from 1.9 s to 2 s, so a change to one of
    // these times has to keep the gap between them open.
    SetAreaOffset(s, {0, kAway});
    engine::Weak<engine::BoxCollider2D> box(s.GetNode().GetComponent<engine::BoxCollider2D>());
    IPlayerModel* pm = &m;
    const BattleMark mark = BattleMark::Now(s);
    RunAfter(s, 1.9f, [box, pm, mark] {
        if (auto* b = box.Get()) b->SetOffset({0, 0});
        // The mark guards only the reduction. The area above becomes live whether or not the
        // battle is the same.
        if (mark.Still()) Remove(pm->damageDesRate_OneBattle, 100);
    });
    AreaAt(s, 2, {0, kAway});
    if (s.skillLevel >= 9) {
        // Added after the damage was worked out and the rest was cut to 100, so it neither
        // strengthens this blast nor is lost to it.
        Add(m.currentMP, 2500.f);
        RunAfter(s, 2, [] { DecreaseCD(29, 100); });
    }
    s.Recycle(4);
}

void Enter29(AllSkill& s) {
    Character* t = s._suffer();
    if (!Alive(t)) return;
    Deal(s, s.user(), t, s.skillDamage, DamageType::normal, "终极魔力");
    engine::Weak<Character> target(t);
    // Looks 0.1 s after the hit whether the target has died, so a kill by something else in that
    // time counts as well. From level 3 a kill adds 10 to AP, mP and the current MP, from level 6
    // it adds 25.
    Later(s, 0.1f, [target](AllSkill& me) {
        Character* c = target.Get();
        IPlayerModel* m = me.playerModel;
        if (!c || c->isAlive || !m || me.skillLevel < 3) return;
        const float gain = me.skillLevel >= 6 ? 25.f : 10.f;
        Add(m->ap, gain);
        Add(m->mP, gain);
        Add(m->currentMP, gain);
    });
}

// ---- skill 30: the slow wall --------------------------------------------------------------------

void Init30(AllSkill& s) {
    // The wall travels without hitting at first. Its area is within reach from 2 s to 3.2 s and is
    // moved away again before the effect returns at 4.
    SetAreaOffset(s, {0, 10});
    s.ShootBullet(100, 2.5f);
    AreaAt(s, 2, {0, 1});
    AreaAt(s, 3.2f, {0, 10});
    const int level = s.skillLevel;
    auto* enemies = Tarnwick::Interface().GetSystem<IEnemySystem>();
    const int battle = enemies ? enemies->BattleId() : 0;
    engine::Weak<AllSkill> self(&s);
    // One second in, a level from 3 up may cast the skill again: 15% of rolls from level 3, 25%
    // from 6 and 60% from 9. The new cast keeps the level and makes its own roll, so casts can
    // chain. The battle ID stops a roll from carrying over into the next battle.
    RunAfter(s, 1, [self, level, enemies, battle] {
        AllSkill* me = self.Get();
        if (!me || level < 3 || !InBattle(*me) || !enemies || !enemies->IsBattleOn(battle)) return;
        const int r = engine::Random::Instance().Range(0, 100);
        if (r < ByLevel(level, 0, 15, 25, 60)) CastAsPlayer(*me, 30, level);
    });
    s.Recycle(4);
}

// The gate opens again after 0.05 s, so a fighter that stays inside is hit repeatedly, at most
// once in each such interval.
void Stay30(AllSkill& s, engine::Collider2D& other) {
    Character* t = s._suffer();
    if (!Alive(t) || !Pass(s, t, other, 0.05f)) return;
    Deal(s, s.PlayerFighter(), t, s.skillDamage, DamageType::normal, "湮灭降临");
    // The target was alive on entry, so if it is dead now, this hit killed it.
    if (!t->isAlive) DecreaseCD(30, 100);
    t->GetHitted(60);
}

// ---- skill 32: poison detonation ----------------------------------------------------------------

void Enter32(AllSkill& s, engine::Collider2D& other) {
    Character* t = s._suffer();
    // Pass is asked last, since it closes the gate: a fighter that isn't poisoned yet doesn't use
    // up its one hit.
    if (!Alive(t) || !t->isPosioned || !Pass(s, t, other)) return;
    // Comes before the count is read, so what it adds to posionCount is part of the blow.
    t->GetBuff(BuffType::Posion, 3);
    // A skillDamage of 5 at a count of 10 gives 50. The player then gets back 10 HP and, at level
    // 6, a shield of 50 * 0.16 = 8.
    const float x = s.skillDamage * static_cast<float>(t->posionCount);
    s.PlayVFX(t);
    Deal(s, s.user(), t, x, DamageType::posion, "毒性激化");
    RestoreHP(s, x * 0.2f);
    if (s.playerModel && s.skillLevel >= 3) Add(s.playerModel->Shield, x * ByLevel(s.skillLevel, 0.f, 0.08f, 0.16f, 0.4f));
}

// ---- skill 33: the host's execution -------------------------------------------------------------

void Init33(AllSkill& s) {
    // Below level 3 the count must pass 10000, from level 3 on 200 and at level 9 100. The
    // comparison is strict: a count of exactly 200 isn't enough.
    const int threshold = ByLevel(s.skillLevel, 10000, 200, 200, 100);
    engine::Weak<AllSkill> self(&s);
    Listen<SomeoneBePosioned>(s, [self, threshold](SomeoneBePosioned ev) {
        AllSkill* me = self.Get();
        Character* t = ev.target;
        // Enemies only, each once, and only while they live: a poisoned player is no host.
        if (!me || ev.posionCount <= threshold || !Alive(t) || t->myCamp != WhichCamp::enemy) return;
        // FirstTimeFor marks the fighter, so it is asked last. Asked earlier, a fighter below the
        // threshold would be marked and couldn't be executed later.
        if (t == me->PlayerFighter() || !me->FirstTimeFor(t)) return;
        me->PlayVFX(t);
        // The whole of the HP left is dealt as true damage. The blow goes through Deal, so it is
        // credited to the player's fighter like another hit.
        Deal(*me, me->PlayerFighter(), t, t->currentHP.Value(), DamageType::trueDamage, "宿主斩杀");
        if (me->skillLevel >= 6 && me->playerModel) Add(me->playerModel->HP_normal, 50.f);
    });
    // The listener belongs to this effect, so an execution can happen only while the effect is
    // out.
    s.Recycle(2);
}

// Casts the poison spread on each poisoned fighter it meets. The level comes from the player's own
// skill 33 and not from this effect, and without a player's fighter the position is the origin.
void Enter33(AllSkill& s) {
    Character* t = s._suffer();
    if (!Alive(t) || !t->isPosioned || !s.skillSystem || !s.playerModel) return;
    Character* player = s.PlayerFighter();
    const engine::Vec3 at = player ? engine::Vec3(player->GetNode().LocalPosition()) : engine::Vec3{};
    s.skillSystem->UseSkill(kPoisonSpread, s.playerModel->GetSkillLevel(33), PlayerATK(s), PlayerAP(s), at, t);
}

// ---- skill 34: thorns ---------------------------------------------------------------------------

void Init34(AllSkill& s, IPlayerModel& m) {
    // skillDamage is the percentage of HP() given as shield: 1000 HP at 30 gives 300.
    Add(m.Shield, m.HP() * s.skillDamage / 100);
    engine::Weak<AllSkill> self(&s);
    IPlayerModel* pm = &m;
    Listen<PlayerAttackedEvent>(s, [self, pm](PlayerAttackedEvent ev) {
        AllSkill* me = self.Get();
        Character* attacker = ev.attacker;
        if (!me || !Alive(attacker) || attacker == me->PlayerFighter()) return;
        // With 1000 HP and 100 ATK this is 80 + 15 = 95, and 190 while a shield is up. HP, ATK and
        // shield are read at each attack, so the return blow follows their current values.
        const float x = pm->HP() * 0.08f + PlayerATK(*me) * 0.15f;
        Deal(*me, me->PlayerFighter(), attacker, pm->Shield.Value() > 0 ? 2 * x : x, DamageType::normal, "刺甲反伤");
    });
    if (s.skillLevel >= 3) Add(m.shield_Damage_Rate_oneBattle, ByLevel(s.skillLevel, 0.f, 10.f, 20.f, 30.f));
    s.RecycleEndBattle();
}

// ---- skill 35: holy refuge ----------------------------------------------------------------------

void Init35(AllSkill& s, IPlayerModel& m) {
    // Taken back by the task at the end of the duration, provided the same battle is still on.
    Add(m.damageDesRate_OneBattle, 100);
    IPlayerModel* pm = &m;
    engine::Weak<AllSkill> self(&s);
    // Four heals of skillDamage percent of HP(), so a value of 10 restores up to 40% in all. The
    // last, at 2.7 s, falls within the shortest duration of 4 s.
    for (float at : {0.f, 0.9f, 1.8f, 2.7f}) {
        auto heal = [self, pm] {
            if (AllSkill* me = self.Get()) RestoreHP(*me, pm->HP() * me->skillDamage / 100);
        };
        // The first heal runs directly, in the call itself, and doesn't wait for the timer.
        if (at == 0)
            heal();
        else
            RunAfter(s, at, heal);
    }
    // Lasts longer from level 3 and again from level 6, then goes back to 4 s at level 9, where
    // the skill is eaten.
    const float duration = ByLevel(s.skillLevel, 4.f, 5.f, 6.f, 4.f);
    if (s.skillLevel >= 9) {
        // Only the player's own cast from the bar eats the skill: a revival or a panel casting 35
        // would otherwise add one more permanent function each time. The bar pays right after the
        // effect is made, in the same frame.
        engine::Engine* e = s.GetEngine();
        const std::uint64_t frame = e ? e->GetTime().frameCount : 0;
        Listen<PlayerUseSkillEvent>(s, [self, pm, frame](PlayerUseSkillEvent ev) {
            AllSkill* me = self.Get();
            engine::Engine* eng = me ? me->GetEngine() : nullptr;
            // The frame number tells the bar's payment for this cast from later casts of 35 that
            // happen while the effect is still out. isTriggered keeps two payments in one frame
            // from counting twice.
            if (!me || !eng || ev.skillID != 35 || eng->GetTime().frameCount != frame || me->isTriggered) return;
            if (pm->GetSkillLevel(35) == 0) return;
            me->isTriggered = true;
            if (me->equipmentFunctionSystem) me->equipmentFunctionSystem->EatSkillAndSaveFunc(35, 8);
            // Forgotten 0.2 s later and not inside the event. The task holds only the model, so it
            // runs even if the effect has gone back.
            if (me->timeSystem) me->timeSystem->AddDelayTask(0.2f, [pm] { pm->ForgetSkill(35); });
        });
    }
    const BattleMark mark = BattleMark::Now(s);
    RunAfter(s, duration, [self, pm, mark] {
        AllSkill* me = self.Get();
        if (!me) return;
        if (mark.Still()) Remove(pm->damageDesRate_OneBattle, 100);
        me->Recycle();
    });
    // Covers a battle that ends before the duration is over.
    s.RecycleEndBattle();
}

// ---- skill 36: blood offering -------------------------------------------------------------------

void Init36(AllSkill& s, IPlayerModel& m) {
    const float maxHP = m.HP();
    // At 20% or less the cast is refused, and the cooldown is cut instead. With 1000 HP(), 200 is
    // refused and 201 goes through, leaving 1, so the price can't kill the player.
    if (m.currentHP.Value() <= maxHP * 0.2f) {
        s.Recycle();
        DecreaseCD(36, 100);
        return;
    }
    const float b = maxHP * 0.2f;
    // Written straight to the model and not dealt as damage, so it doesn't pass through the damage
    // system.
    m.currentHP = m.currentHP.Value() - b;
    RestoreMP(s, m.MP() * s.skillDamage / 100);
    // Adds up with the next tier: level 9 gives 30 + 20 = 50 for 5 s, levels 6 to 8 give 20.
    if (s.skillLevel >= 9) ForAWhile(s, 5, m.ap_Rate_inBattle, 30.f);
    if (s.skillLevel >= 6) ForAWhile(s, 5, m.ap_Rate_inBattle, 20.f);
    if (s.skillLevel >= 3) Add(m.Shield, b * 0.5f);
    s.Recycle(2);
}

// ---- skill 37: torment --------------------------------------------------------------------------

void Init37(AllSkill& s) {
    auto* latch = s.GetNode().GetComponent<Latch>();
    // An effect that is used again may still hold the fighter of its last cast.
    if (latch) latch->target = {};
    s.ShootBullet(300);
    engine::Weak<AllSkill> self(&s);
    Listen<EnemyDieEvent>(s, [self](EnemyDieEvent ev) {
        AllSkill* me = self.Get();
        auto* l = me ? me->GetNode().GetComponent<Latch>() : nullptr;
        // Only the death of the fighter it is latched to counts. Other deaths leave the latch
        // alone and bring no AP.
        if (!l || !ev.me || ev.me != l->target.Get()) return;
        l->target = {};
        if (me->playerModel) Add(me->playerModel->ap_OneBattle, 60.f);
        // Opens the way for Stay37 to latch on to the next fighter, so a single cast can pass from
        // one to another until the battle ends.
        me->isTriggered = false;
        me->PlayVFX(ev.me);
    });
    s.RecycleEndBattle();
}

// Works on lasting contact and not on the first touch, so after a release it can also take a
// fighter that was already inside the area.
void Stay37(AllSkill& s) {
    Character* t = s._suffer();
    if (s.isTriggered || !Alive(t)) return;
    s.isTriggered = true;
    if (auto* latch = s.GetNode().GetComponent<Latch>()) latch->target = t;
    s.FollowCharacter(&t->GetNode(), 0.5f);
    // The AP part is taken off the amount and its factor of 0.4 is passed separately: a
    // skillDamage of 100 at 50 AP passes 80.
    s.Damage_LongTime(t, 0.4f, s.skillDamage - PlayerAP(s) * 0.4f, 1);
}

// ---- skill 40: the draining field ---------------------------------------------------------------

void Stay40(AllSkill& s, engine::Collider2D& other) {
    Character* t = s._suffer();
    // The gate opens again after 1 s, so each fighter in the field loses HP, maxHP and size once a
    // second.
    if (!Alive(t) || t == s.PlayerFighter() || !Pass(s, t, other, 1)) return;
    const float d = s.skillDamage;
    s.PlayVFX(t);
    Deal(s, s.PlayerFighter(), t, d, DamageType::trueDamage, "邪恶仪式");
    // A fighter's ceiling never reaches 0: its health bar and healing divide by it.
    t->maxHP = std::max(1.f, t->maxHP - d);
    engine::Node& n = t->GetNode();
    const engine::Vec2 scale = n.LocalScale();
    if (scale.x >= 0.2f) {
        if (engine::Engine* e = s.GetEngine(); e && t->isAlive) {
            // A fighter that dies meanwhile goes back to its pool and comes back at its own size.
            engine::Weak<Character> who(t);
            // 2% smaller at each tick. The tween takes 0.5 s and so is over before the next tick
            // reads the scale. From a scale of 1 it takes 80 ticks to get below 0.2.
            const engine::Vec2 to{scale.x * 0.98f, scale.y * 0.98f};
            e->Tweens().To(
                [who, scale] { return who ? who->GetNode().LocalScale() : scale; },
                [who](engine::Vec2 v) {
                    if (Alive(who.Get())) who->GetNode().SetLocalScale(v);
                },
                to, 0.5f);
        }
    } else if (s.skillLevel >= 9 && t->isAlive) {
        // Reached only by a fighter that has already shrunk below 0.2: at level 9 the next tick
        // takes the rest of its HP.
        Deal(s, s.PlayerFighter(), t, t->currentHP.Value(), DamageType::trueDamage, "邪恶仪式·斩杀");
    }
    // The player gains what was taken: d is added to HP_fill, and the heal is d times 1, 1.5 or
    // 2.5 by level.
    if (s.playerModel) Add(s.playerModel->HP_fill, d);
    RestoreHP(s, d * ByLevel(s.skillLevel, 1.f, 1.5f, 2.5f, 2.5f));
}

// ---- skill 41: damage into MP -------------------------------------------------------------------

void Init41(AllSkill& s, IPlayerModel& m) {
    m.damage_threshold = true;
    // Counted before it is read, so this cast is already part of c. Each further cast makes c
    // larger and a point of damage cheaper.
    if (s.skillSystem) s.skillSystem->AddSkillNormalCount(41, 1);
    const int c = s.skillSystem ? s.skillSystem->GetSkillNormalCount(41) : 1;
    EndOnNextCast(s);
    engine::Weak<AllSkill> self(&s);
    IPlayerModel* pm = &m;
    // MP per point of damage: 1 / (d × c); a cast of no strength turns each point into one MP.
    auto per = [self, c](float amount) {
        AllSkill* me = self.Get();
        // With a skillDamage of 2 and c at 3, 30 damage costs 30 / 6 = 5 MP.
        const float by = me ? me->skillDamage * static_cast<float>(c) : 0;
        return by > 0 ? amount / by : amount;
    };
    Listen<PlayerDamageTurnMP>(s, [pm, per](PlayerDamageTurnMP ev) {
        const float cost = per(ev.damageRelease);
        // Either the whole cost is paid or none of it: when the MP falls short, the conversion is
        // switched off and the MP left stays untouched.
        if (pm->currentMP.Value() >= cost) {
            pm->currentMP = pm->currentMP.Value() - cost;
            Send(PlayerUseMPEvent{cost});
        } else {
            pm->damage_threshold = false;
        }
    });
    Listen<PlayerDamagedEvent>(s, [pm, per](PlayerDamagedEvent ev) {
        // Switching on again needs 10 MP more than the cost, so a cost of 5 needs 15. The margin
        // keeps the flag from flipping back and forth around the exact cost.
        if (pm->currentMP.Value() >= per(ev.damage) + 10) pm->damage_threshold = true;
    });
    s.RecycleEndBattle();
}

// ---- skill 42: the dark-flame field -------------------------------------------------------------

void Init42(AllSkill& s, IPlayerModel& m) {
    // The tiers replace one another, since burnTime_oneBattle is set and not added to: 0.1 from
    // level 3 and 0.3 from level 6. Level 9 keeps the 0.3 and also turns burn damage into shield.
    if (s.skillLevel >= 9) {
        m.burnTime_oneBattle = 0.3f;
        IPlayerModel* pm = &m;
        Listen<SomebodyBeBurnt>(s, [pm](SomebodyBeBurnt ev) { Add(pm->Shield, ev.damage); });
    } else if (s.skillLevel >= 6) {
        m.burnTime_oneBattle = 0.3f;
    } else if (s.skillLevel >= 3) {
        m.burnTime_oneBattle = 0.1f;
    }
    s.RecycleEndBattle();
}

void Stay42(AllSkill& s, engine::Collider2D& other) {
    Character* t = s._suffer();
    // One tick per second for each fighter, as in Stay40.
    if (!Alive(t) || t == s.PlayerFighter() || !Pass(s, t, other, 1)) return;
    s.PlayVFX(t);
    Deal(s, s.PlayerFighter(), t, s.skillDamage, DamageType::burn, "黯焰领域");
    if (!s.skillSystem) return;
    // Cast with a damage of 0, which Init2013 doesn't use for a fighter other than the player's.
    // If the target already burns, that cast ends itself.
    s.skillSystem->UseSkill(kIgnite, 0.f, t);
    // Read after the ignition, so a fighter lit by this tick can burst at once. Rolls 0 to 4 out
    // of 0 to 99 pass, which is 5%; a skillDamage of 12 then bursts for 120.
    if (t->isBurnt && engine::Random::Instance().Range(0, 100) <= 4)
        s.skillSystem->UseSkill(kBurst, s.skillDamage * 10, t);
}

// ---- skill 43: orbiting bodies ------------------------------------------------------------------

void Init43(AllSkill& s) {
    int n = ByLevel(s.skillLevel, 1, 2, 3, 3);
    if (s.skillSystem) {
        n += s.skillSystem->GetSkillNormalCount(43);
        s.skillSystem->AddSkillNormalCount(43, n);
    }
    // No more than the six arms that were built can be shown, however high n gets.
    const int shown = std::min(n, kOrbitArms);
    // All arms are hidden first, since an effect that is used again may still show more than this
    // cast needs.
    for (int i = 0; i < kOrbitArms; ++i)
        if (engine::Node* arm = s.GetNode().FindChild("Orbit " + std::to_string(i))) arm->SetActive(false);
    for (int i = 0; i < shown; ++i) {
        engine::Node* arm = s.GetNode().FindChild("Orbit " + std::to_string(i));
        if (!arm) continue;
        if (engine::Node* tip = arm->Child(0)) tip->SetLocalPosition({0, kOrbitRadius});
        // Spreads the arms evenly: 4 stand at 0, 90, 180 and 270 degrees. The whole-number
        // division loses nothing, as 360 divides by each number from 1 to 6.
        arm->SetLocalRotation(static_cast<float>((360 / shown) * i));
        arm->SetActive(true);
    }
    EndOnNextCast(s);
    s.RecycleEndBattle();
}

// ---- skill 45: MP into shield -------------------------------------------------------------------

engine::Routine Convert45(AllSkill& s) {
    for (;;) {
        IPlayerModel* m = s.playerModel;
        if (m && m->inBattle) {
            // The price is 5% of MP(), not of the MP left. With 200 MP() it is 10, and a
            // skillDamage of 300 turns that into a shield of 30. A round without enough MP gives
            // nothing and waits.
            const float a = m->MP() * 0.05f;
            if (m->currentMP.Value() >= a) {
                const float rate = ByLevel(s.skillLevel, 0.f, 15.f, 30.f, 50.f);
                Add(m->ap_Rate_inBattle, rate);
                m->currentMP = m->currentMP.Value() - a;
                Add(m->Shield, a * s.skillDamage / 100);
                Add(m->damageDesRate_OneBattle, 10);
                Send(PlayerUseMPEvent{a});
                const BattleMark mark = BattleMark::Now(s);
                if (s.timeSystem)
                    s.timeSystem->AddDelayTask(1, [m, mark, rate] {
                        // If the reduction is already at 0, it has been cleared elsewhere, and the
                        // AP bonus is left alone with it.
                        if (!mark.Still() || m->damageDesRate_OneBattle.Value() <= 0) return;
                        Remove(m->damageDesRate_OneBattle, 10);
                        Remove(m->ap_Rate_inBattle, rate);
                    });
            }
            // In battle a round has two waits: the bonuses cover the first second and are taken
            // back before the next round pays again. Out of battle only the second wait applies.
            co_await engine::WaitSeconds{1};
        }
        co_await engine::WaitSeconds{1};
    }
}

}  // namespace

// IDs without a case get no collider and work through the model and events alone. The offsets at
// kAway or 10 keep an area out of reach until the matching Init function moves it in.
void Shape_23_45(engine::Node& root, int skillID) {
    switch (skillID) {
        case 23:
            root.AddComponent<GiantForm>();
            break;
        case 26:
            // Half the size as offset puts the box to one side of the node: it reaches from 0 to
            // 1.8 across and from 0 to 1.4 up. Skill 44 is laid out the same way.
            SkillTriggerBox(root, {1.8f, 1.4f}, {0.9f, 0.7f});
            break;
        case 29:
            SkillTriggerBox(root, {9, 3}, {0, kAway});
            break;
        case 30:
            SkillTriggerBox(root, {0.9f, 2}, {0, 10});
            break;
        case 32:
        case 33:
            SkillTriggerBox(root, {4.4f, 1.6f}, {0, 0.8f});
            break;
        case 37:
            SkillTriggerBox(root, {0.4f, 0.4f}, {0, 0});
            root.AddComponent<Latch>();
            break;
        case 40:
            SkillTriggerBox(root, {5, 1.6f}, {0, 0.8f});
            break;
        case 42:
            SkillTriggerBox(root, {6, 1.6f}, {0, 0.8f});
            break;
        case 43:
            // Arms about the caster's middle, each with its body at the tip.
            SkillTriggerBox(root, {0.1f, 0.1f}, {0, kAway});
            root.AddComponent<OrbitSpin>();
            for (int i = 0; i < kOrbitArms; ++i) {
                engine::Node* arm = root.CreateChild("Orbit " + std::to_string(i));
                arm->SetLocalPosition({0, 0.8f});
                engine::Node* tip = arm->CreateChild("Tip");
                // Init43 puts the tip back to this same radius at each cast.
                tip->SetLocalPosition({0, kOrbitRadius});
                auto* body = tip->AddComponent<engine::CircleCollider2D>();
                body->SetRadius(0.25f);
                body->SetTrigger(true);
                // Skill 43 has no case in Enter_23_45 or Stay_23_45; each tip carries its own
                // trigger and this component instead.
                tip->AddComponent<Test_powerBullet>();
                arm->SetActive(false);
            }
            break;
        case 44:
            SkillTriggerBox(root, {4, 2.2f}, {2, 1.1f});
            break;
        default:
            break;
    }
}

// False for an ID without a rule, and for each ID when there is no player model. The Init
// functions can therefore take the model as a reference.
bool Init_23_45(AllSkill& s) {
    IPlayerModel* model = s.playerModel;
    if (!model) return false;
    IPlayerModel& m = *model;
    switch (s.skillID) {
        case 23:
            Init23(s, m);
            return true;
        case 24:
            Init24(s, m);
            return true;
        case 25:
            Init25(s);
            return true;
        case 26:
            Init26(s, m);
            return true;
        case 27:
            RestoreMP(s, s.skillDamage);
            s.Recycle(2);
            return true;
        case 28:
            Init28(s, m);
            return true;
        case 29:
            Init29(s, m);
            return true;
        case 30:
            Init30(s);
            return true;
        case 31:
            // The shield rate is 20 from level 3 and 40 from level 6. Level 9 keeps the 40 and
            // adds the damage reduction of 30.
            if (s.skillLevel >= 9) {
                Add(m.damageDesRate_OneBattle, 30);
                Add(m.atk_PlusDamage_HPRate_withShieldRate_oneBattle, 40.f);
            } else if (s.skillLevel >= 3) {
                Add(m.atk_PlusDamage_HPRate_withShieldRate_oneBattle, s.skillLevel >= 6 ? 40.f : 20.f);
            }
            Add(m.atk_PlusDamage_HPRate_oneBattle, s.skillDamage);
            s.RecycleEndBattle();
            return true;
        // The cast only sets the lifetime; the work is done on contact, in Enter32.
        case 32:
            s.Recycle(2);
            return true;
        case 33:
            Init33(s);
            return true;
        case 34:
            Init34(s, m);
            return true;
        case 35:
            Init35(s, m);
            return true;
        case 36:
            Init36(s, m);
            return true;
        case 37:
            Init37(s);
            return true;
        case 38:
        case 39:
            Send(ClearSomeRandomSkillCDEvent{});
            Add(m.cDDecrease_OneBattle, s.skillDamage);
            s.Recycle(2);
            return true;
        case 40:
        case 42:
            s.GetNode().SetLocalPosition({0, 0});
            if (s.skillID == 40)
                s.RecycleEndBattle();
            else
                Init42(s, m);
            return true;
        case 41:
            Init41(s, m);
            return true;
        case 43:
            Init43(s);
            return true;
        case 44:
            // Moved under its third ancestor, so it is placed at that node's origin and no longer
            // hangs on its old parent.
            if (engine::Node* holder = s.Ancestor(3)) {
                s.GetNode().SetParent(holder, false);
                s.GetNode().SetLocalPosition({0, 0});
            }
            s.Recycle(2);
            return true;
        case 45:
            s.GetNode().SetLocalPosition({0, 0});
            // The routine is started only on an active effect; on an inactive one the cast just
            // waits for the battle to end.
            if (s.IsActiveAndEnabled()) s.StartRoutine(Convert45(s));
            s.RecycleEndBattle();
            return true;
        default:
            return false;
    }
}

// True means that the ID has a rule, even when the contact was turned away by a check or a closed
// gate.
bool Enter_23_45(AllSkill& s, engine::Collider2D& other) {
    Character* t = s._suffer();
    switch (s.skillID) {
        case 26:
            Enter26(s, other);
            return true;
        case 29:
            Enter29(s);
            return true;
        case 32:
            Enter32(s, other);
            return true;
        case 33:
            Enter33(s);
            return true;
        case 44:
            if (!Alive(t) || !Pass(s, t, other)) return true;
            s.PlayVFX(t);
            Deal(s, s.user(), t, s.skillDamage, DamageType::burn, "烈焰冲击");
            t->GetHitted(100);
            return true;
        default:
            return false;
    }
}

// Called for as long as a contact lasts, so each rule needs its own brake: 30, 40 and 42 use a
// gate that opens again, and 37 uses isTriggered.
bool Stay_23_45(AllSkill& s, engine::Collider2D& other) {
    switch (s.skillID) {
        case 30:
            Stay30(s, other);
            return true;
        case 37:
            Stay37(s);
            return true;
        case 40:
            Stay40(s, other);
            return true;
        case 42:
            Stay42(s, other);
            return true;
        default:
            return false;
    }
}

}  // namespace tarnwick::skillrules
