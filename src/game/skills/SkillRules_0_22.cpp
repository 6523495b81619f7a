// The rules of skills 0 to 22: what a cast does after the prologue and what a contact does.
// An ID without a case has no rule: its effect stays until the game resets and ignores contacts.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleBurst.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "game/combat/Character.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/IDamageSystem.h"
#include "game/combat/OtherCharacter.h"
#include "game/combat/Player.h"
#include "game/frame/CombatEvents.h"
#include "game/frame/ITimeSystem.h"
#include "game/frame/RunEvents.h"
#include "game/frame/SkillEvents.h"
#include "game/frame/Tarnwick.h"
#include "game/data/IDataModel.h"
#include "game/data/SkillData.h"
#include "game/player/IPlayerModel.h"
#include "game/run/ICreatEnemySystem.h"
#include "game/run/IEnemySystem.h"
#include "game/skills/AllSkill.h"
#include "game/skills/ISkillSystem.h"
#include "game/skills/SkillAreas.h"
#include "game/skills/SkillRuleKit.h"
#include "game/skills/SkillTemplates.h"
#include "game/skills/Skill_2_0.h"

namespace tarnwick::skillrules {

namespace {

// The first two go to UseSkill as skill IDs. The third is an argument of CreatSomeone and has
// nothing to do with case 17 further down.
constexpr int kIgnite = 2013;
constexpr int kSummonBurst = 2009;
constexpr int kCompanion = 17;

// ---- skill 2: the waiting cast and its four children --------------------------------------------

constexpr engine::Vec2 kChildPositions[] = {{0.42f, 0.72f}, {-0.61f, 0.72f}, {-1.08f, 0}, {0.91f, 0}};

// Sets the cast up to wait until Enter2 sends the children at a target. No time limit is started
// here; the effect ends when the children have reported back, when its user casts skill 2 again
// before it triggered, when the game resets, or through the battle end rule below.
void Init2(AllSkill& s) {
    s.childCount = 4;
    engine::Engine* e = s.GetEngine();
    if (auto* pay = s.GetNode().GetComponent<WaitingCast>()) {
        // A pooled instance may still hold the payment of an earlier cast, so it is cleared. The
        // frame is noted so that the payment event can be matched to this cast.
        pay->paid = 0;
        pay->castFrame = e ? e->GetTime().frameCount : 0;
    }
    Character* caster = s.user();
    engine::Weak<AllSkill> self(&s);
    Listen<ResetSkillEvent>(s, [self](ResetSkillEvent) {
        if (AllSkill* me = self.Get()) me->Recycle();
    });
    // Reports that name another effect are passed over, so two waiting casts don't count each
    // other's children. From 4, the fourth report brings the counter to 0 and ends the effect.
    Listen<SkillChildEffect>(s, [self](SkillChildEffect ev) {
        AllSkill* me = self.Get();
        if (!me || ev.skill != me) return;
        if (--me->childCount <= 0) me->Recycle();
    });
    // The bar pays right after the effect is made, in the same frame.
    Listen<PlayerUseSkillEvent>(s, [self](PlayerUseSkillEvent ev) {
        AllSkill* me = self.Get();
        engine::Engine* eng = me ? me->GetEngine() : nullptr;
        if (!me || !eng || ev.skillID != 2) return;
        auto* pay = me->GetNode().GetComponent<WaitingCast>();
        // An effect made in an earlier frame ignores the event, so a later payment for skill 2
        // can't overwrite what this cast cost. Only the first payment with SpendSort 0 is kept.
        if (pay && pay->castFrame == eng->GetTime().frameCount && pay->paid == 0 && ev.SpendSort == 0)
            pay->paid = ev.MPSpend;
    });
    engine::Weak<Character> casterRef(caster);
    // A new cast by the same user replaces one that still waits, and the MP recorded for the old
    // one goes back to the player. Once Enter2 has set isTriggered the old cast is left to finish
    // and nothing is refunded.
    Listen<WillUseSkill>(s, [self, casterRef](WillUseSkill ev) {
        AllSkill* me = self.Get();
        if (!me || ev.skillID != 2 || ev.user != casterRef.Get() || me->isTriggered) return;
        auto* pay = me->GetNode().GetComponent<WaitingCast>();
        const float refund = pay ? pay->paid : 0;
        if (refund > 0)
            if (Character* player = me->PlayerFighter()) player->RestoreMP(refund);
        me->Recycle();
    });
    const bool enemyCaster = s.UserCamp == WhichCamp::enemy;
    // An enemy's effect goes at once. Any other may wait on into the next battle; only one that
    // has triggered is removed, after 2 seconds in which its children can finish. The flag is read
    // when the 2 seconds are over, not at the battle's end.
    Listen<BattleEndEvent>(s, [self, enemyCaster](BattleEndEvent) {
        AllSkill* me = self.Get();
        if (!me) return;
        if (enemyCaster) {
            me->Recycle();
            return;
        }
        Later(*me, 2, [](AllSkill& m) {
            if (m.isTriggered) m.Recycle();
        });
    });

    // Enter2 acts only while this is false, and a reused instance may still have it set from its
    // last target.
    s.aimed = false;
    // Above the caster, in its body's space (the effect hangs under the caster's "Body").
    s.GetNode().SetLocalPosition({0, 1});
    const int layer = enemyCaster ? layers::EnemyThrown : layers::FriendThrown;
    s.GetNode().SetLayer(layer);
    engine::Node* feedback = s.GetNode().FindChild("TriggerFeedBack");
    // Names and positions share the index: "Fire 0" goes to (0.42, 0.72) and "Fire 3" to (0.91,
    // 0). Shape_0_22 creates the children under the same names, so the count and names must change
    // in both places.
    for (int i = 0; i < 4; ++i) {
        engine::Node* child = s.GetNode().FindChild("Fire " + std::to_string(i));
        if (!child) continue;
        s.Childs.emplace_back(child);
        child->SetLocalPosition(kChildPositions[i]);
        child->SetLayer(layer);
        child->SetActive(true);
        if (auto* c = child->GetComponent<Skill_2_0>()) c->Init(s.skillDamage, feedback, &s, caster);
    }
}

// The first living contact becomes the target of all four children. Setting aimed shuts out later
// contacts, so the children are sent once per cast, and isTriggered switches off the refund set up
// in Init2.
void Enter2(AllSkill& s) {
    Character* t = s._suffer();
    if (!Alive(t) || s.aimed) return;
    s.isTriggered = true;
    s.aimed = true;
    // The second argument of FlyTo grows by a half with the index: 0, 0.5, 1 and 1.5 for the four
    // children. A child that no longer exists is skipped without changing the values of the
    // others.
    for (std::size_t i = 0; i < s.Childs.size(); ++i)
        if (engine::Node* child = s.Childs[i].Get())
            if (auto* c = child->GetComponent<Skill_2_0>()) c->FlyTo(t, static_cast<float>(i) * 0.5f);
}

// ---- skill 6: the fireball ----------------------------------------------------------------------

void Init6(AllSkill& s) {
    s.aoeArea = s.GetNode().FindChild("FireballArea");
    if (engine::Node* area = s.aoeArea.Get()) {
        // Enter6 may have enlarged the area in an earlier cast of this instance, so it is switched
        // off and put back to scale 1 before the new flight.
        area->SetActive(false);
        area->SetLocalScale({1, 1});
        if (auto* blast = area->GetComponent<Test_Fireball>()) blast->Init(s.skillDamage, s.skillLevel);
    }
    s.ShootBullet(300);
    // Bounds the flight: a ball that meets nobody would otherwise never go back to the pool.
    s.Recycle(3);
}

// A living target leads to one of three outcomes. An enemy's ball deals its damage and goes. Any
// other ball bursts over its area if the target is already burning, with no direct damage from
// here; if the target isn't burning, it ignites it and deals the damage.
void Enter6(AllSkill& s) {
    Character* t = s._suffer();
    if (!Alive(t) || s.isTriggered) return;
    s.PlayVFX(t);
    if (s.UserCamp == WhichCamp::enemy) {
        Deal(s, s.user(), t, s.skillDamage, DamageType::burn, "火球术");
        s.Recycle();
        return;
    }
    if (t->isBurnt) {
        // A tenth more per level: 1.1 at level 1, 1.5 at level 5. The scale is set before
        // AoeEffect so that the burst starts with its final size.
        const float scale = 1 + 0.1f * static_cast<float>(s.skillLevel);
        if (engine::Node* area = s.aoeArea.Get()) area->SetLocalScale({scale, scale});
        s.AoeEffect();
        return;
    }
    // Ignite comes before the damage, because a hit that kills would leave the ignite cast with a
    // dead target.
    if (s.skillSystem) s.skillSystem->UseSkill(kIgnite, 0.f, t);
    Deal(s, s.PlayerFighter(), t, s.skillDamage, DamageType::burn, "火球术");
    s.Recycle();
}

// ---- skill 7: the poison flask ------------------------------------------------------------------

void Init7(AllSkill& s) {
    s.aoeArea = s.GetNode().FindChild("PosionArea");
    if (engine::Node* area = s.aoeArea.Get()) area->SetActive(false);
    // Level 2 throws no extra flask, level 3 one, level 6 two and level 9 three. The delays are 1,
    // 1.5 and 2 seconds.
    const int extra = ByLevel(s.skillLevel, 0, 1, 2, 3);
    auto* enemies = Tarnwick::Interface().GetSystem<IEnemySystem>();
    const int battle = enemies ? enemies->BattleId() : 0;
    const bool inBattle = s.playerModel && s.playerModel->inBattle;
    for (int i = 0; i < extra && s.timeSystem; ++i) {
        // Extra flasks are level-1 casts, so they throw no extras of their own; they stay in the
        // battle that threw them.
        engine::Weak<AllSkill> self(&s);
        // Uses the timer directly and not Later: this flask is due back at 2, just when the third
        // extra is thrown, and Later would drop a task whose effect was recycled. Here the
        // instance need only still exist, since it just lends its services to the new cast.
        s.timeSystem->AddDelayTask(static_cast<float>(i) * 0.5f + 1, [self, enemies, battle, inBattle] {
            AllSkill* me = self.Get();
            // inBattle was read at the throw, so a flask thrown outside a battle has no extras
            // even if a battle starts before the timer fires.
            if (!me || !inBattle || !enemies || !enemies->IsBattleOn(battle)) return;
            CastAsPlayer(*me, 7, 1);
        });
    }
    s.ThrowBullet();
    s.Recycle(2);
}

// The flask breaks without a direct hit, so only the area acts. The flag is set first so that
// further timers or contacts of the same flask find it already broken.
void Burst7(AllSkill& s) {
    s.isTriggered = true;
    s.PlayVFX(&s.GetNode());
    s.AoeEffect();
}

// Only an OtherCharacter takes the direct hit with poison; for anything else, such as a collider
// without a Character, the cast gives null. Each contact also starts a half-second timer, which
// breaks the flask if nothing has done so by then. Several contacts start several timers, but the
// first to burst sets isTriggered and the rest do nothing.
void Collide7(AllSkill& s, const engine::Collision2D& c) {
    auto* t = c.collider ? dynamic_cast<OtherCharacter*>(c.collider->GetComponentInParent<Character>()) : nullptr;
    if (t && !s.isTriggered) {
        s.isTriggered = true;
        Deal(s, s.PlayerFighter(), t, s.skillDamage, DamageType::normal, "毒药");
        t->GetBuff(BuffType::Posion, 2);
        s.PlayVFX(&s.GetNode());
        s.AoeEffect();
    }
    engine::Weak<AllSkill> self(&s);
    RunAfter(s, 0.5f, [self] {
        if (AllSkill* me = self.Get(); me && !me->isTriggered) Burst7(*me);
    });
}

// ---- skill 8: companions ------------------------------------------------------------------------

void Summon8(IPlayerModel* m, int level, float d) {
    auto* creator = Tarnwick::Interface().GetSystem<ICreatEnemySystem>();
    if (!creator || !m) return;
    // The damage value serves as a percentage of HP and MP together: with 200 HP, 100 MP and a
    // value of 30 the companion gets 60 + 30 = 90 HP. Its attack is 0.3 of ATK plus 0.1 of AP, so
    // 50 and 20 give 17.
    const float hp = m->HP() * d / 100 + m->MP() * d / 100;
    const float atk = static_cast<float>(m->ATK()) * 0.3f + m->AP() * 0.1f;
    creator->CreatSomeone(kCompanion, static_cast<int>(CharacterType::friend_), level + 1,
                          static_cast<int>(EnemyType::Normal), hp, atk, 50);
}

void Init8(AllSkill& s) {
    // The effect is recycled at the end of this same call, so the timer tasks take copies of these
    // values and the model pointer instead of reading the effect. Later wouldn't do here, as it
    // drops tasks of a recycled effect.
    const int level = s.skillLevel;
    const float d = s.skillDamage;
    IPlayerModel* m = s.playerModel;
    // One companion below level 3, two from 3, three from 6. Level 9 adds no fourth; it casts the
    // burst skill at 0.3 seconds, after the summons due at 0.1.
    const int summons = ByLevel(level, 1, 2, 3, 3);
    if (s.timeSystem) {
        for (int i = 0; i < summons; ++i) s.timeSystem->AddDelayTask(0.1f, [m, level, d] { Summon8(m, level, d); });
        if (level >= 9) {
            ISkillSystem* skills = s.skillSystem;
            s.timeSystem->AddDelayTask(0.3f, [skills, m] {
                if (skills && m) skills->UseSkill(kSummonBurst, 0.f, static_cast<Character*>(m->Player.Get()));
            });
        }
    }
    s.Recycle();
}

// ---- skill 10: becomes another skill ------------------------------------------------------------

void Init10(AllSkill& s) {
    // Turns skill 10 in the player's list into a random skill from group 4 of skill_Ter. Skills
    // already owned and 10 itself are left out, so the change can't produce a duplicate or pick
    // itself. With no candidate the list stays as it is and the cast simply ends.
    IPlayerModel* m = s.playerModel;
    if (!m || !s.skillSystem) {
        s.Recycle();
        return;
    }
    std::vector<int> pool;
    if (auto it = s.skillSystem->skill_Ter.find(4); it != s.skillSystem->skill_Ter.end())
        for (int id : it->second) {
            const bool owned = std::any_of(m->skillList.begin(), m->skillList.end(), [id](const SkillEntry& e) {
                auto f = e.find("skillID");
                return f != e.end() && f->second == id;
            });
            if (id != 10 && !owned) pool.push_back(id);
        }
    if (!pool.empty()) {
        // The index must stay below the pool's size, so this relies on Range leaving out its upper
        // end: with 5 candidates it has to give 0 to 4.
        const int pick = pool[static_cast<std::size_t>(
            engine::Random::Instance().Range(0, static_cast<int>(pool.size())))];
        for (SkillEntry& entry : m->skillList)
            if (auto f = entry.find("skillID"); f != entry.end() && f->second == 10) {
                // Only the skillID value is replaced; whatever else the entry holds passes on to
                // the new skill. The event follows the change so that listeners read the new ID.
                f->second = pick;
                Send(UpdateSkillEvent{});
            }
    }
    s.Recycle();
}

// ---- skill 14: the returning whirlwind ----------------------------------------------------------

void Enter14(AllSkill& s) {
    Character* t = s._suffer();
    if (!Alive(t)) return;
    // Touching the player ends the whirlwind after 0.1 seconds and rewards the catch by level:
    // nothing below 3, a cooldown cut of 50 from 3 and of 100 from 6. From 9 the damage value is
    // also added to the shield.
    if (t == s.PlayerFighter()) {
        engine::Weak<AllSkill> self(&s);
        RunAfter(s, 0.1f, [self] {
            AllSkill* me = self.Get();
            if (!me) return;
            // Level, damage and model are copied out before Recycle, because afterwards the
            // instance belongs to the pool and its fields may be changed.
            const int level = me->skillLevel;
            const float d = me->skillDamage;
            IPlayerModel* m = me->playerModel;
            me->Recycle();
            if (level >= 9) {
                DecreaseCD(14, 100);
                if (m) Add(m->Shield, d);
            } else if (level >= 6) {
                DecreaseCD(14, 100);
            } else if (level >= 3) {
                DecreaseCD(14, 50);
            }
        });
        return;
    }
    // Companions are OtherCharacters too, so the type is checked as well; contacts with them
    // neither deal damage nor count as hits.
    if (!dynamic_cast<OtherCharacter*>(t) || t->myType != CharacterType::enemy) return;
    ++s._n;
    Deal(s, s.user(), t, s.skillDamage, DamageType::normal, "回旋风暴");
    t->GetHitted(300);
    s.PlayVFX(t);
    auto* enemies = Tarnwick::Interface().GetSystem<IEnemySystem>();
    const int left = enemies ? enemies->EnemyCount.Value() : 0;
    // While any enemy is counted, min gives 1, so the first hit alone starts the return and later
    // hits don't push the whirlwind again. With a count of 0 no return starts.
    if (s._n != std::min(1, left)) return;
    engine::Weak<AllSkill> self(&s);
    // The return begins 0.6 seconds after that hit. The new layer changes what the effect can
    // touch, and the x scale is set from the caster's camp, not negated. The push is 800 to the
    // left, or to the right for an enemy's cast. As a routine of the effect it is dropped if the
    // effect ends first.
    RunAfter(s, 0.6f, [self] {
        AllSkill* me = self.Get();
        if (!me) return;
        me->GetNode().SetLayer(layers::ReturningEffect);
        const bool enemyCaster = me->UserCamp == WhichCamp::enemy;
        const engine::Vec2 scale = me->GetNode().LocalScale();
        me->GetNode().SetLocalScale({enemyCaster ? -1.f : 1.f, scale.y});
        if (auto* body = me->GetNode().GetComponent<engine::Rigidbody2D>())
            body->AddForce({enemyCaster ? 800.f : -800.f, 0});
    });
}

// ---- skill 16: heals companions -----------------------------------------------------------------

void Enter16(AllSkill& s, engine::Collider2D& other) {
    // Contacts are handled in a staggered row: the nth waits n times 0.05 seconds, so the third
    // comes at 0.15. The fighter is held weakly because it may be gone by then.
    ++s._n;
    engine::Weak<AllSkill> self(&s);
    engine::Weak<Character> who(other.GetComponentInParent<Character>());
    Later(s, static_cast<float>(s._n) * 0.05f, [who](AllSkill& me) {
        auto* c = dynamic_cast<OtherCharacter*>(who.Get());
        if (!c || !me.FirstTimeFor(c)) return;
        if (c->charactorProp.canHealing) {
            // Heals 35 percent of the companion's maximum: 70 for a maximum of 200.
            c->RestoreHP(c->maxHP * 0.35f);
            me.PlayVFX(c);
        }
    });
}

// ---- skill 17: the bobbing star -----------------------------------------------------------------

engine::Routine Bob(AllSkill& s) {
    // Up to 0.7 in 0.3 s and back to 0.3 in 0.3 s, for as long as the star flies.
    float t = 0;
    // Never returns by itself; it stops with the effect that runs it.
    for (;;) {
        co_await engine::WaitFixedStep{};
        engine::Engine* e = s.GetEngine();
        // Time wraps at 0.6 seconds. The height is 0.5 at 0.15, 0.7 at 0.3 and 0.5 again at 0.45;
        // both ends of the cycle are at 0.3, so the wrap causes no jump.
        t = std::fmod(t + (e ? e->GetTime().deltaTime : 0), 0.6f);
        const float y = t < 0.3f ? 0.3f + 0.4f * (t / 0.3f) : 0.7f - 0.4f * ((t - 0.3f) / 0.3f);
        // x is read anew at each step and written back, so the bobbing changes only the height and
        // leaves the forward flight alone.
        const engine::Vec2 p = s.GetNode().LocalPosition();
        s.GetNode().SetLocalPosition({p.x, y});
    }
}

// ---- skill 20: the shield -----------------------------------------------------------------------

engine::Routine Fade20(AllSkill& s) {
    // Shrinks the effect evenly from its present scale to nothing in half a second, then recycles
    // it: after 0.125 seconds it is at 0.75 of its size.
    const engine::Vec2 from = s.GetNode().LocalScale();
    for (float t = 0; t < 0.5f;) {
        co_await engine::WaitFrame{};
        engine::Engine* e = s.GetEngine();
        // Without an engine there is no clock, so the whole half second is added and the loop ends
        // after this pass.
        t += e ? e->GetTime().deltaTime : 0.5f;
        // A long last frame can take t past 0.5; the lower limit of 0 keeps the scale from turning
        // negative and mirroring the shield.
        const float k = std::max(0.f, 1 - t / 0.5f);
        s.GetNode().SetLocalScale({from.x * k, from.y * k});
    }
    s.Recycle();
}

void Init20(AllSkill& s) {
    IPlayerModel* m = s.playerModel;
    s.GetNode().SetLocalPosition({0.05f, 0.5f});
    // Sent before this effect subscribes, so it removes an older shield of skill 20 and not the
    // new one.
    Send(KillShieldEvent{20});
    engine::Weak<AllSkill> self(&s);
    Listen<KillShieldEvent>(s, [self](KillShieldEvent ev) {
        AllSkill* me = self.Get();
        if (!me || ev.skillID != 20) return;
        // Outside a battle a replaced shield takes its own points back, down to 0 at the lowest,
        // so repeated casts don't pile up. In battle the points stay and the new cast adds to
        // them.
        if (IPlayerModel* pm = me->playerModel; pm && !pm->inBattle)
            pm->Shield = std::max(0.f, pm->Shield.Value() - me->skillDamage);
        me->Recycle();
    });
    s.FollowCharacter(CasterPart(s.user(), "Shield"));
    Listen<PlayerDamagedEvent>(s, [self](PlayerDamagedEvent) {
        AllSkill* me = self.Get();
        if (!me) return;
        if (auto* burst = me->GetNode().GetComponentInChildren<engine::render::ParticleBurst>()) burst->Restart();
        // MP comes back from level 3 on, as 1, 2 or 4 percent of MP(): at level 6 with 200 MP each
        // damage event restores 4. Below 3 only the particles restart.
        const float percent = ByLevel(me->skillLevel, 0.f, 1.f, 2.f, 4.f);
        if (percent > 0 && me->playerModel)
            if (Character* player = me->PlayerFighter()) player->RestoreMP(me->playerModel->MP() * percent / 100);
    });
    if (!m) return;
    Add(m->Shield, s.skillDamage);
    // Shield can change several times at or below 0 while the fade runs; the flag lets only the
    // first change start it. It is shared because the observer outlives this call.
    auto fading = std::make_shared<bool>(false);
    m->Shield
        .Register([self, fading](const float& shield) {
            AllSkill* me = self.Get();
            if (!me || shield > 0 || *fading || !me->IsActiveAndEnabled()) return;
            *fading = true;
            me->StartRoutine(Fade20(*me));
        })
        .UnRegisterWhenDisabled(s.GetNode());
}

// ---- the casts ----------------------------------------------------------------------------------

void Init0(AllSkill& s, IPlayerModel& m) {
    PlaceAt(s, CasterPart(s.user(), "Body/Hand"));
    Add(m.ap_OneBattle, s.skillDamage);
    // The checks aren't exclusive, so the rates add up: 10 from level 3, 35 from level 6 and 80
    // from level 9.
    if (s.skillLevel >= 3) Add(m.ap_Rate_inBattle, 10.f);
    if (s.skillLevel >= 6) Add(m.ap_Rate_inBattle, 25.f);
    if (s.skillLevel >= 9) Add(m.ap_Rate_inBattle, 45.f);
    s.RecycleEndBattle();
}

void Init1(AllSkill& s, IPlayerModel& m) {
    Character* caster = s.user();
    s.SetSuffer(caster);
    engine::Node* hand = CasterPart(caster, "Body/Hand");
    PlaceAt(s, hand);
    s.FollowCharacter(hand);
    // The player's bonus goes into the model for one battle, while another caster gets it on the
    // fighter itself. For the player, a count of exactly 1 for skill 11 adds 80 percent of AP: 40
    // for an AP of 50.
    if (caster && caster == s.PlayerFighter()) {
        Add(m.atk_OneBattle, s.skillDamage);
        if (s.skillSystem && s.skillSystem->GetSkillSuperCount(11) == 1) Add(m.atk_OneBattle, m.AP() * 0.8f);
    } else if (caster) {
        caster->AddATKOneBattle(s.skillDamage);
    }
    // These steps add up as well: 5, then 15, then 35 in all at level 9.
    if (s.skillLevel >= 3) Add(m.attackDamage_Rate_OneBattle, 5.f);
    if (s.skillLevel >= 6) Add(m.attackDamage_Rate_OneBattle, 10.f);
    if (s.skillLevel >= 9) Add(m.attackDamage_Rate_OneBattle, 20.f);
    s.RecycleEndBattle();
    s.ContinuousSkill(s.UserCamp);
}

void Init4(AllSkill& s, IPlayerModel& m) {
    // Passes a random skill ID from the player's own list to GetSkill. An empty list is skipped,
    // as there would be no entry to index.
    if (!m.skillList.empty()) {
        const auto& entry = m.skillList[static_cast<std::size_t>(
            engine::Random::Instance().Range(0, static_cast<int>(m.skillList.size())))];
        if (auto f = entry.find("skillID"); f != entry.end()) m.GetSkill(f->second);
    }
    s.Recycle();
}

void Init9(AllSkill& s, IPlayerModel& m) {
    if (Character* player = s.PlayerFighter()) player->RestoreMP(s.skillDamage);
    s.PlayVFX(s.user());
    if (s.skillLevel >= 3) {
        // Written as designed; the effect goes back to the pool below, in this very cast, which
        // ends the subscription before any MP is spent.
        engine::Weak<AllSkill> self(&s);
        IPlayerModel* pm = &m;
        Listen<PlayerUseMPEvent>(s, [self, pm](PlayerUseMPEvent ev) {
            AllSkill* me = self.Get();
            if (!me) return;
            const float spent = ev.MPSpend;
            Add(pm->ap_OneBattle, spent * 0.1f);
            if (me->skillLevel >= 6) Add(pm->Shield, spent * 0.4f);
            if (me->skillLevel >= 9) {
                Add(pm->Shield, spent * 0.4f);
                Add(pm->ap_OneBattle, spent * 0.1f);
            }
        });
    }
    s.Recycle();
}

void Init11(AllSkill& s, IPlayerModel& m) {
    // Crit damage is a whole number, so the fraction is cut off: 12.7 adds 12.
    Add(m.critDamage_OneBattle, static_cast<int>(s.skillDamage));
    Add(m.maxMoveSpeed_OneBattle, 50.f);
    // Dodge rises by 10 from level 3 and by 30 in all from level 6. Level 9 adds no further dodge;
    // instead each dodge by the player raises crit damage by 50.
    if (s.skillLevel >= 3) Add(m.dodge_inBattle, 10.f);
    if (s.skillLevel >= 6) Add(m.dodge_inBattle, 20.f);
    if (s.skillLevel >= 9) {
        engine::Weak<AllSkill> self(&s);
        IPlayerModel* pm = &m;
        Listen<CharacterDodge>(s, [self, pm](CharacterDodge ev) {
            AllSkill* me = self.Get();
            if (me && ev.character && ev.character == me->PlayerFighter()) Add(pm->critDamage_OneBattle, 50);
        });
    }
    s.PlayVFX(s.user());
}

void Init12(AllSkill& s, IPlayerModel& m) {
    Add(m.Shield, s.skillDamage);
    // The box sits on the effect for 0.1 seconds and is then moved 10 up, out of reach, so the
    // strike meets only those near at the cast while the visuals play on. The offset is set to 0
    // first because a reused instance still has the moved box.
    auto* area = s.GetNode().GetComponent<engine::BoxCollider2D>();
    if (area) area->SetOffset({0, 0});
    engine::Weak<engine::BoxCollider2D> weakArea(area);
    RunAfter(s, 0.1f, [weakArea] {
        if (auto* a = weakArea.Get()) a->SetOffset({0, 10});
    });
    s.Recycle(1);
}

void Init13(AllSkill& s, IPlayerModel& m) {
    Add(m.critRate_OneBattle, s.skillDamage);
    Add(m.critDamage_OneBattle, static_cast<int>(s.skillDamage));
    if (s.skillLevel >= 3) {
        engine::Weak<AllSkill> self(&s);
        IPlayerModel* pm = &m;
        Listen<PlayerCritEvent>(s, [self, pm](PlayerCritEvent ev) {
            AllSkill* me = self.Get();
            if (!me) return;
            const int r = engine::Random::Instance().Range(0, 100);
            // The limit itself counts as a success, so 2, 7 and 19 mean 3, 8 and 20 chances in 100
            // for rolls from 0 to 99. The -1 of the lowest band can never be met. A crit of 50
            // then adds 20 to the shield.
            if (r <= ByLevel(me->skillLevel, -1, 2, 7, 19)) Add(pm->Shield, ev.damage * 0.4f);
        });
    }
    s.PlayVFX(s.user());
    s.RecycleEndBattle();
}

void Init18(AllSkill& s, IPlayerModel& m) {
    Add(m.cDDecrease_OneBattle, s.skillDamage);
    // The check keeps levels below 3 from making the call at all, so the 0 of the first band is
    // never passed on; the others pass 50, 100 or 200.
    if (s.skillLevel >= 3) s.PlayerIncreaseAP(10, ByLevel(s.skillLevel, 0.f, 50.f, 100.f, 200.f));
    s.PlayVFX(s.user());
    s.RecycleEndBattle();
}

void Init19(AllSkill& s, IPlayerModel& m) {
    Character* caster = s.user();
    if (caster) s.FollowCharacter(&caster->GetNode());
    // The player's defence goes into the model, with 2, 4 or 6 more from levels 3, 6 and 9, and
    // the effect ends with the battle. If the count for this skill is exactly 1, its level is also
    // added to the damage reduction rate.
    if (caster && caster == s.PlayerFighter()) {
        Add(m.def_inBattle, s.skillDamage);
        if (s.skillLevel >= 3) Add(m.def_BattleADD, ByLevel(s.skillLevel, 0.f, 2.f, 4.f, 6.f));
        if (s.skillSystem && s.skillSystem->GetSkillSuperCount(19) == 1) Add(m.damageDesRate_OneBattle, s.skillLevel);
        s.RecycleEndBattle();
        return;
    }
    if (caster) caster->damageDesRate += s.skillDamage;
    engine::Weak<AllSkill> self(&s);
    engine::Weak<Character> who(caster);
    // For another caster the effect is tied to that fighter's death instead of the battle's end;
    // deaths of others are ignored.
    Listen<EnemyDieEvent>(s, [self, who](EnemyDieEvent ev) {
        if (AllSkill* me = self.Get(); me && ev.me && ev.me == who.Get()) me->Recycle();
    });
}

void Init22(AllSkill& s, IPlayerModel& m) {
    Add(m.steal_OneBattle, s.skillDamage);
    const float maxHP = m.HP();
    // A share of HP(): 20 percent below level 3, 40 from 3 and 60 from 6, so 500 HP at level 4
    // gives 200. HP_fill and current HP both rise by this amount.
    const float gain = maxHP * ByLevel(s.skillLevel, 0.2f, 0.4f, 0.6f, 0.6f);
    // Uses the current HP before the gain below: 200 HP gives a shield of 30. Placed after it, the
    // gain would count towards the shield too.
    if (s.skillLevel >= 9) Add(m.Shield, m.currentHP.Value() * 15 / 100);
    Add(m.HP_fill, gain);
    Add(m.currentHP, gain);
    m.CanHitted = false;
    engine::Weak<AllSkill> self(&s);
    // The price of the skill: each of the player's hits on a target costs the player the damage
    // value as true damage, with the struck target named as the attacker.
    Listen<PlayerAttackHitEvent>(s, [self](PlayerAttackHitEvent ev) {
        AllSkill* me = self.Get();
        if (me && ev.target) Deal(*me, ev.target, me->PlayerFighter(), me->skillDamage, DamageType::trueDamage, "狂化自伤");
    });
    s.RecycleEndBattle();
}

}  // namespace

// Gives an effect's node the colliders, areas and children that its rule works with. The child
// names must match the lookups in Init2, Init6 and Init7, which otherwise find nothing. IDs that
// fall to the default get no shape from here.
void Shape_0_22(engine::Node& root, int skillID) {
    auto* body = root.GetComponent<engine::Rigidbody2D>();
    switch (skillID) {
        case 2: {
            // It waits above its caster and looks out for a target well ahead.
            SkillTriggerBox(root, {16, 3}, {0, -0.5f});
            root.AddComponent<WaitingCast>();
            for (int i = 0; i < 4; ++i) {
                engine::Node* child = root.CreateChild("Fire " + std::to_string(i));
                auto* rb = child->AddComponent<engine::Rigidbody2D>();
                rb->SetGravityScale(0);
                rb->SetFreezeRotation(true);
                child->AddComponent<engine::CircleCollider2D>()->SetRadius(0.12f);
                child->AddComponent<Skill_2_0>();
                // Stays off until Init2 has given the child its place and layer.
                child->SetActive(false);
            }
            break;
        }
        case 6: {
            SkillTriggerBox(root, {0.45f, 0.45f}, {0, 0});
            // This is the size at scale 1; Enter6 enlarges it by level, so at level 5 the 2.4
            // becomes 3.6.
            engine::Node* blast = SkillArea(root, "FireballArea", {2.4f, 2.4f}, {0, 0});
            blast->SetLayer(layers::FriendEffect);
            blast->AddComponent<Test_Fireball>();
            break;
        }
        case 7: {
            // A flask that flies, falls, spins and breaks on what it hits.
            SkillTriggerBox(root, {0.3f, 0.3f}, {0, 0});
            // A second collider beside the trigger box: the flask's rule runs from collisions in
            // Collide7, and Enter_0_22 has no case for it.
            root.AddComponent<engine::CircleCollider2D>()->SetRadius(0.15f);
            if (body) {
                body->SetGravityScale(1);
                body->SetFreezeRotation(false);
            }
            SkillArea(root, "PosionArea", {2.4f, 1.4f}, {0, 0.3f})->AddComponent<Test_Posion>();
            break;
        }
        case 12:
            SkillTriggerBox(root, {3.2f, 1.6f}, {0, 0});
            break;
        case 15:
            SkillTriggerBox(root, {2.6f, 1.4f}, {0, 0.6f});
            break;
        case 16:
            SkillTriggerBox(root, {5, 1.6f}, {0, 0.6f});
            break;
        case 17:
            SkillTriggerBox(root, {0.5f, 0.5f}, {0, 0});
            break;
        case 21:
            SkillTriggerBox(root, {0.6f, 1.4f}, {0, 0});
            break;
        default:
            break;
    }
}

// Starts the rule of a cast and returns whether there was one. Without a player model it returns
// false before any case runs, so the cases can take the model by reference.
bool Init_0_22(AllSkill& s) {
    IPlayerModel* model = s.playerModel;
    if (!model) return false;
    IPlayerModel& m = *model;
    switch (s.skillID) {
        case 0:
            Init0(s, m);
            return true;
        case 1:
            Init1(s, m);
            return true;
        case 2:
            Init2(s);
            return true;
        case 3:
            // Set and not added: a second cast before the attack replaces the steal value, while
            // the crit rate grows by another 100. The effect can go at once, since both values
            // live in the model.
            m.steal_OneAttack = s.skillDamage;
            Add(m.critRate_OneAttack, 100.f);
            s.Recycle();
            return true;
        case 4:
            Init4(s, m);
            return true;
        case 5:
            s.PlayVFX(s.user());
            if (Character* player = s.PlayerFighter()) player->RestoreHP(s.skillDamage);
            s.Recycle(1);
            return true;
        case 6:
            Init6(s);
            return true;
        case 7:
            Init7(s);
            return true;
        case 8:
            Init8(s);
            return true;
        case 9:
            Init9(s, m);
            return true;
        case 10:
            Init10(s);
            return true;
        case 11:
            Init11(s, m);
            return true;
        case 12:
            Init12(s, m);
            return true;
        case 13:
            Init13(s, m);
            return true;
        case 14:
            s.ShootBullet(400);
            s.Recycle(5);
            return true;
        // Acts only through contacts: Enter_0_22 poisons whoever touches it until the battle ends.
        case 15:
            s.RecycleEndBattle();
            return true;
        case 16:
            s.EffectFriendly();
            s.Recycle(1);
            return true;
        case 17: {
            // Enter_0_22 counts hits here to limit the cooldown cuts, so each cast has to start
            // from 0 again.
            s._skill17 = 0;
            const engine::Vec2 p = s.GetNode().LocalPosition();
            // 0.3 is the lowest point of Bob, so the star starts where the bobbing begins.
            s.GetNode().SetLocalPosition({p.x, 0.3f});
            s.ShootBullet(380);
            if (s.IsActiveAndEnabled()) s.StartRoutine(Bob(s));
            s.Recycle(2);
            return true;
        }
        case 18:
            Init18(s, m);
            return true;
        case 19:
            Init19(s, m);
            return true;
        case 20:
            Init20(s);
            return true;
        case 21:
            s.ShootBullet(600);
            s.Recycle(5);
            return true;
        case 22:
            Init22(s, m);
            return true;
        default:
            return false;
    }
}

// Returns true when the ID has a rule here, even if this contact was ignored, for example because
// the target is dead. False means that no case exists for the ID.
bool Enter_0_22(AllSkill& s, engine::Collider2D& other) {
    Character* t = s._suffer();
    switch (s.skillID) {
        case 2:
            Enter2(s);
            return true;
        case 6:
            Enter6(s);
            return true;
        case 12:
            if (!Alive(t)) return true;
            Deal(s, s.user(), t, s.skillDamage, DamageType::trueDamage, "原力");
            t->GetHitted(800);
            return true;
        case 14:
            Enter14(s);
            return true;
        case 15:
            if (!Alive(t)) return true;
            t->GetBuff(BuffType::Posion, static_cast<int>(s.skillDamage));
            if (s.skillLevel >= 3) s.IncreasePosion(t, 5, ByLevel(s.skillLevel, 0, 2, 4, 10));
            return true;
        case 16:
            // Takes the collider itself, because the fighter is looked up from it and kept for the
            // delayed heal.
            Enter16(s, other);
            return true;
        case 17:
            if (!Alive(t)) return true;
            Deal(s, s.user(), t, s.skillDamage, DamageType::normal, "星光术");
            t->GetHitted(50);
            // Only the first four hits of a cast shorten the cooldown, by 22 each, so a star that
            // passes through six targets asks for 88 in all.
            if (++s._skill17 <= 4) DecreaseCD(17, 22);
            return true;
        case 21:
            if (!Alive(t)) return true;
            Deal(s, s.user(), t, s.skillDamage, DamageType::attack, "剑气");
            s.PlayVFX(t);
            return true;
        default:
            return false;
    }
}

// None of these skills acts on a lasting contact, so the answer is false for every ID.
bool Stay_0_22(AllSkill& s, engine::Collider2D& /*other*/) {
    switch (s.skillID) {
        default:
            return false;
    }
}

bool Collision_0_22(AllSkill& s, const engine::Collision2D& collision) {
    switch (s.skillID) {
        case 7:
            Collide7(s, collision);
            return true;
        default:
            return false;
    }
}

}  // namespace tarnwick::skillrules
