/*
 * Turns the IDs of gear, passives, upgrades and eaten skills into effects on the running game. An
 * installer picks a case by ID and mostly registers lambdas through On or Watch; when an event
 * arrives, the lambda changes a value on playerModel or acts through helpers such as Heal, Cast
 * and Hurt. These registrations share one list, skillFunction, which ClearFunction empties while
 * raising installs_, so that tasks queued by Later and LaterInBattle lapse. OnInit must come
 * first, since the installers do nothing without playerModel. Installing a reacting ID twice with
 * no clear between doubles its reactions.
 */
#include "game/gear/EquipmentFunctionSystem.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "game/combat/Character.h"
#include "game/combat/CombatMath.h"
#include "game/combat/IDamageSystem.h"
#include "game/combat/Player.h"
#include "game/data/IDataModel.h"
#include "game/data/RuleIds.h"
#include "game/frame/CombatEvents.h"
#include "game/frame/ITimeSystem.h"
#include "game/frame/RunEvents.h"
#include "game/frame/SkillEvents.h"
#include "game/player/IPlayerModel.h"
#include "game/run/IGameContinueSystem.h"
#include "game/run/ILevelSystem.h"
#include "game/skills/ISkillSystem.h"

namespace tarnwick {

namespace {

// p percent: a uniform r from 0 to 99 and p > r.
bool Chance(float p) {
    // Chance(21) succeeds for r from 0 to 20, which is 21 values of 100. Zero or less never
    // succeeds, 100 or more does on each call, and a fraction acts like the next whole number, so
    // 0.5 counts as 1.
    return p > static_cast<float>(engine::Random::Instance().Range(0, 100));
}

// The sum is formed before the cast back to T. An int stat of 10 plus 2.7f makes 12.7 and is
// stored as 12, so fractions are lost on each call instead of building up. A negative amount takes
// a bonus back.
template <class T, class U>
void Add(kit::ObservableValue<T>& stat, U amount) {
    stat = static_cast<T>(stat.Value() + amount);
}

}  // namespace

// Joining skillFunction is what lets ClearFunction remove a reaction. The handlers in OnInit call
// RegisterEvent directly instead, because they have to outlast a clear.
template <class E>
void EquipmentFunctionSystem::On(std::function<void(const E&)> reaction) {
    RegisterEvent<E>([reaction = std::move(reaction)](E e) {
        reaction(e);
    }).AddToUnregisterList(skillFunction);
}

// Gives a reaction to one changing value the same lifetime as On gives to an event; armour 2004
// and item 10034 depend on it.
template <class T>
void EquipmentFunctionSystem::Watch(kit::ObservableValue<T>& value, std::function<void(const T&)> reaction) {
    value.Register(std::move(reaction)).AddToUnregisterList(skillFunction);
}

void EquipmentFunctionSystem::OnInit() {
    gameContinueSystem = GetSystem<IGameContinueSystem>();
    playerModel = GetModel<IPlayerModel>();
    timeSystem = GetSystem<ITimeSystem>();
    skillSystem = GetSystem<ISkillSystem>();
    levelSystem = GetSystem<ILevelSystem>();
    damageSystem = GetSystem<IDamageSystem>();

    // Weapon 1001 marks an enemy once, so the mark has to go when that enemy dies. The same pass
    // drops handles whose fighter no longer exists, which keeps the list short.
    RegisterEvent<EnemyDieEvent>([this](EnemyDieEvent e) {
        std::erase_if(enemiesEffected,
                      [&](const engine::Weak<Character>& c) { return !c.Get() || c.Get() == e.me; });
    });
    RegisterEvent<DataAlready>([this](DataAlready) {
        if (auto* data = GetModel<IDataModel>()) equipmentData = data->equipmentData();
    });
    // A reset run keeps nothing of its gear: a leftover armour reaction would otherwise re-arm a
    // revival in a run without that armour.
    RegisterEvent<GameResetEvent>([this](GameResetEvent) { ClearFunction(); });
    // A BattleStartEvent reaction that calls LaterInBattle needs the number already raised when it
    // runs, or its task would carry the old number and be dropped. Registering here, ahead of the
    // installers, puts these handlers first in line.
    RegisterEvent<BattleStartEvent>([this](BattleStartEvent) { ++battles_; });
    RegisterEvent<BattleEndEvent>([this](BattleEndEvent) { ++battles_; });
}

// Unregistering alone would leave delayed tasks, such as the reflected damage of armour 2008, free
// to run after the clear; raising installs_ makes them stale. The three flags are set directly by
// weapons 1004 to 1006 and armour 2002 rather than by a reaction, so they are reset by hand.
void EquipmentFunctionSystem::ClearFunction() {
    skillFunction.UnRegisterAll();
    enemiesEffected.clear();
    ++installs_;
    if (Character* p = PlayerFighter()) p->isRange = false;
    canSummonSnake = false;
    restAddATK = false;
}

// Remembers installs_ when the task is queued and compares it when the time is up: queued at 3 and
// cleared once, it finds 4 and the task is dropped. Without a time system the task is discarded,
// not run at once.
void EquipmentFunctionSystem::Later(float seconds, std::function<void()> task) {
    if (!timeSystem) return;
    timeSystem->AddDelayTask(seconds, [this, installs = installs_, task = std::move(task)] {
        if (installs == installs_) task();
    });
}

// A task queued under battle number 7 finds 8 after that battle ends and 9 in the next one, and
// lapses either way. InBattle covers a task queued between battles, whose number could still
// match.
void EquipmentFunctionSystem::LaterInBattle(float seconds, std::function<void()> task) {
    if (!timeSystem) return;
    timeSystem->AddDelayTask(seconds,
                             [this, installs = installs_, battle = battles_, task = std::move(task)] {
                                 if (installs == installs_ && battle == battles_ && InBattle()) task();
                             });
}

// Looked up again on each call rather than cached, and null when there is no model or no current
// player, so callers must allow for null.
Character* EquipmentFunctionSystem::PlayerFighter() const {
    return playerModel ? static_cast<Character*>(playerModel->Player.Get()) : nullptr;
}

bool EquipmentFunctionSystem::InBattle() const {
    return playerModel && playerModel->inBattle;
}

void EquipmentFunctionSystem::Heal(float hp) const {
    if (Character* p = PlayerFighter()) p->RestoreHP(hp);
}

void EquipmentFunctionSystem::Mana(float mp) const {
    if (Character* p = PlayerFighter()) p->RestoreMP(mp);
}

// The player's position is copied at the moment of the cast, and the player is also passed as the
// last argument. Reactions that need another position or another fighter there call UseSkill
// themselves.
void EquipmentFunctionSystem::Cast(int skillID, int level, float atk, float ap) const {
    Character* p = PlayerFighter();
    if (!skillSystem || !p) return;
    skillSystem->UseSkill(skillID, level, atk, ap, engine::Vec3(p->GetNode().LocalPosition()), p);
}

// Reads playerModel before the other overload makes its checks, so it may only be reached from
// reactions whose installer has tested playerModel.
void EquipmentFunctionSystem::Cast(int skillID, int level) const {
    Cast(skillID, level, static_cast<float>(playerModel->ATK()), playerModel->AP());
}

// Accepts a null fighter and then does nothing, which lets callers pass PlayerFighter() straight
// in.
void EquipmentFunctionSystem::CastOn(int skillID, float value, Character* on) const {
    if (skillSystem && on) skillSystem->UseSkill(skillID, value, on);
}

// The player is the source of the damage, so nothing happens without one. The type travels as an
// int and is cast back here, so pass only a converted DamageType.
void EquipmentFunctionSystem::Hurt(Character* target, float damage, int type, const char* source) const {
    Character* p = PlayerFighter();
    if (damageSystem && p && target)
        damageSystem->Damage(p, target, damage, static_cast<DamageType>(type), source);
}

// Integer division sorts the ID by its thousands: 1004 / 1000 is 1 and goes to Weapon, 2008 / 1000
// is 2 and goes to Armor. Other ranges are ignored. This is also where playerModel is tested for
// both, as they dereference it at once.
void EquipmentFunctionSystem::EquipmentFunction(int equipmentID) {
    if (!playerModel) return;
    if (equipmentID / 1000 == 1)
        Weapon(equipmentID);
    else if (equipmentID / 1000 == 2)
        Armor(equipmentID);
}

void EquipmentFunctionSystem::Weapon(int id) {
    IPlayerModel& m = *playerModel;
    switch (id) {
        // Works once per enemy: the first hit sets the weakness and grants 40 percent of the
        // target's ATK as shield, so an ATK of 50 gives 20. Later hits find the mark and stop.
        case 1001:
            On<PlayerAttackHitEvent>([this](const PlayerAttackHitEvent& e) {
                if (!e.target) return;
                const bool marked =
                    std::any_of(enemiesEffected.begin(), enemiesEffected.end(),
                                [&](const engine::Weak<Character>& c) { return c.Get() == e.target; });
                if (marked) return;
                enemiesEffected.emplace_back(e.target);
                e.target->charactorProp._weapon01Weak = 60;
                Add(playerModel->Shield, e.target->ATK * 0.4f);
            });
            break;
        // Forty hits in a battle give 400 ap and 200 atk in total, and the fortieth also casts
        // skill 24 on the player.
        case 1002:
            On<PlayerAttackHitEvent>([this](const PlayerAttackHitEvent&) {
                if (equipment_1002 > 40) return;
                Add(playerModel->ap_OneBattle, 10);
                Add(playerModel->atk_OneBattle, 5);
                if (++equipment_1002 == 40) {
                    CastOn(24, 10, PlayerFighter());
                    // The test at the top lets 40 through, so the counter jumps to 100 to shut out
                    // further hits until the next battle start sets it to 0.
                    equipment_1002 = 100;
                }
            });
            On<BattleStartEvent>([this](const BattleStartEvent&) { equipment_1002 = 0; });
            break;
        case 1003:
            On<PlayerAttackHitEvent>(
                [this](const PlayerAttackHitEvent&) { Heal(playerModel->HP() * 0.008f); });
            break;
        case 1004:
        case 1005:
            // Both ranged weapons share this code and differ only in their table row, so a new one
            // needs a row in RangedWeapons and a case label here.
            for (const RangedWeapon& r : RangedWeapons)
                if (r.weapon == id)
                    if (Character* p = PlayerFighter()) {
                        p->isRange = true;
                        p->rangeSkill = r.attackSkill;
                        p->playerAttackSpeed = r.attackSpeed;
                    }
            break;
        // Takes effect on installation and registers no reaction.
        case 1006:
            restAddATK = true;
            Add(m.RestPoint, 1);
            break;
        case 1007: {
            // The counter is shared by the two lambdas and lives as long as they do, so a new
            // installation starts from zero.
            auto count = std::make_shared<int>(0);
            On<PlayerAttackHitEvent>([this, count](const PlayerAttackHitEvent&) {
                if (*count >= 20) return;
                ++*count;
                // With an ATK of 100 a hit adds 100 * 0.04 + 5 = 9. The amount is worked out anew
                // on each of the twenty counted hits.
                Add(playerModel->atk_OneBattle,
                    combat::Trunc(static_cast<float>(playerModel->ATK()) * 0.04f + 5));
            });
            On<BattleEndEvent>([count](const BattleEndEvent&) { *count = 0; });
            break;
        }
        case 1008: {
            if (Character* p = PlayerFighter()) p->playerAttackSpeed = 0.4f;
            SendEvent(GetBanana{});
            auto count = std::make_shared<int>(0);
            On<PlayerAttackHitEvent>([this, count](const PlayerAttackHitEvent&) {
                // Counts 0 to 9 pass, so ten hits pay out: 30 range attack speed and 50 crit rate
                // in all. BananaCount reports each step and the return to 0, which keeps its
                // listeners in line with the counter.
                if (*count > 9) return;
                ++*count;
                Add(playerModel->attackSpeed_Range_OneBattle, 3);
                Add(playerModel->critRate_OneBattle, 5);
                SendEvent(BananaCount{*count});
            });
            On<BattleEndEvent>([this, count](const BattleEndEvent&) {
                *count = 0;
                SendEvent(BananaCount{0});
            });
            break;
        }
        default:
            break;
    }
}

void EquipmentFunctionSystem::Armor(int id) {
    IPlayerModel& m = *playerModel;
    switch (id) {
        case 2001:
            On<PlayerDamagedEvent>([this](const PlayerDamagedEvent&) {
                Heal(5);
                Add(playerModel->damageDesRate_OneBattle, 1);
                // Each hit queues its own undo, so three hits within a second stack to 3 and then
                // come off one at a time.
                LaterInBattle(1, [this] { Add(playerModel->damageDesRate_OneBattle, -1); });
            });
            break;
        case 2002:
            canSummonSnake = true;
            On<GetRestEvent>([this](const GetRestEvent&) {
                Cast(8, playerModel->GetSkillLevel(8), static_cast<float>(playerModel->ATK()), 0);
            });
            break;
        case 2003:
            On<PlayerDamagedEvent>([this](const PlayerDamagedEvent&) {
                // The tests run left to right: the pool must exist and hold something before it is
                // indexed, and the 21 percent roll is made only then. Range leaves out its upper
                // bound, so pool.size() can't be picked.
                if (!skillSystem || skillSystem->OneTimeSkill.empty() || !Chance(21)) return;
                const auto& pool = skillSystem->OneTimeSkill;
                const int pick = pool[static_cast<std::size_t>(
                    engine::Random::Instance().Range(0, static_cast<int>(pool.size())))];
                Cast(pick, 1, static_cast<float>(playerModel->ATK()), 0);
            });
            break;
        case 2004: {
            // Computed once on installation and captured by value: HP_normal 300, ATK 40 and AP 20
            // give 30 + 40 + 10 = 80. Later changes to these stats don't alter the shield until
            // the armour is installed again.
            const float shield = m.HP_normal.Value() * 0.1f + static_cast<float>(m.ATK()) + m.AP() * 0.5f;
            if (levelSystem)
                Watch<int>(levelSystem->Level, [this](const int& level) {
                    // True at levels 1, 11, 21 and so on, so canDie is turned off again once in
                    // ten levels.
                    if (level % 10 == 1 && gameContinueSystem)
                        gameContinueSystem->playerSave_InGame.canDie = false;
                });
            On<BattleStartEvent>(
                [this, shield](const BattleStartEvent&) { CastOn(20, shield, PlayerFighter()); });
            break;
        }
        case 2005:
            Add(m.dodge, 10);
            On<CharacterDodge>([this](const CharacterDodge& e) {
                // CharacterDodge carries the fighter that dodged, so other fighters are filtered
                // out before the player is rewarded.
                if (!e.character || e.character != PlayerFighter()) return;
                Add(playerModel->currentMP, playerModel->MP() * 0.15f);
                Add(playerModel->critRate_OneAttack, 100);
            });
            break;
        case 2006:
            On<PlayerDamagedEvent>([this](const PlayerDamagedEvent&) {
                if (Chance(15)) Cast(2004, 1);
            });
            break;
        case 2007:
            Add(m.PosionSteal, 2);
            On<PlayerAttackedEvent>([](const PlayerAttackedEvent& e) {
                if (e.attacker && Chance(60)) e.attacker->GetBuff(BuffType::Posion, 1);
            });
            break;
        case 2008:
            On<PlayerAttackedEvent>([this](const PlayerAttackedEvent& e) {
                // A hit of 50 with HP_normal at 400 returns 5 + 2 = 7, and tiny hits still return
                // at least 1.
                const float back = std::max(e.damage * 0.1f + playerModel->HP_normal.Value() * 0.005f, 1.f);
                // The attacker may be gone when the 0.2 seconds are over, so the task holds a weak
                // handle and tests both the handle and isAlive before it strikes.
                engine::Weak<Character> attacker(e.attacker);
                Later(0.2f, [this, attacker, back] {
                    Character* a = attacker.Get();
                    if (a && a->isAlive) Hurt(a, back, static_cast<int>(DamageType::normal), "脸皮反伤");
                });
            });
            On<PlayerLoseHP>(
                [this](const PlayerLoseHP& e) { Add(playerModel->Shield, e.loseCount * 0.05f); });
            break;
        default:
            break;
    }
}

// Acts at once and registers nothing, unlike the installers around it. Half of the full HP or MP
// is handed to the skill as its value: with 300 HP, skill 5 gets 150.
void EquipmentFunctionSystem::PotionFunction(int potionID) {
    if (!playerModel) return;
    if (potionID == LifePotion) CastOn(5, playerModel->HP() * 0.5f, PlayerFighter());
    if (potionID == ManaPotion) CastOn(27, playerModel->MP() * 0.5f, PlayerFighter());
}

void EquipmentFunctionSystem::OtherFunction(int ID) {
    if (!playerModel) return;
    switch (ID) {
        case 1000:
            On<PlayerWillAttackEvent>([this](const PlayerWillAttackEvent&) {
                Character* p = PlayerFighter();
                if (!skillSystem || !p) return;
                // Calls UseSkill directly because Cast would send the local position, while this
                // skill is given the world position.
                skillSystem->UseSkill(2011, 1, static_cast<float>(playerModel->ATK()), playerModel->AP(),
                                      engine::Vec3(p->GetNode().WorldPosition()), p);
            });
            break;
        case 1001:
            On<PlayerAttackHitEvent>([this](const PlayerAttackHitEvent&) {
                // Counts 0 to 40 pass, so the bonus of 3 is granted on 41 hits, 123 in all, before
                // it stops for the battle.
                if (_profress1001 > 40) return;
                Add(playerModel->cDDecrease_OneBattle, 3);
                ++_profress1001;
            });
            On<BattleEndEvent>([this](const BattleEndEvent&) { _profress1001 = 0; });
            break;
        case 1002: {
            auto count = std::make_shared<int>(0);
            On<PlayerAttackHitEvent>([this, count](const PlayerAttackHitEvent&) {
                // The count rises before the comparison, so hits 1 to 100 each add 2 and later
                // ones add nothing. A new installation begins a new count.
                if (++*count <= 100) Add(playerModel->attackDamage_Rate_OneBattle, 2);
            });
            break;
        }
        case 1003:
            On<PlayerDamagedEvent>([this](const PlayerDamagedEvent&) { Heal(playerModel->HP() * 0.015f); });
            break;
        case 2000:
            On<PlayerAttackHitEvent>([this](const PlayerAttackHitEvent& e) {
                // Three percent of the missing MP: with 200 MP and 100 left this is 3. It is taken
                // before Mana refills anything, so the refill and the damage use the same amount.
                const float m = (playerModel->MP() - playerModel->currentMP.Value()) * 0.03f;
                Mana(m);
                if (e.target && e.target->isAlive)
                    Hurt(e.target, m, static_cast<int>(DamageType::normal), "法师被动");
            });
            break;
        case 2001:
            On<BattleStartEvent>([this](const BattleStartEvent&) {
                Add(playerModel->ap_OneBattle, playerModel->AP() * 0.5f);
            });
            break;
        case 2003:
            On<PlayerUseSkillEvent>([this](const PlayerUseSkillEvent& e) {
                if (!Chance(30)) return;
                // The ID is copied because the event isn't available to the delayed task. The
                // skill's level and ATK are read at the time of the repeat, which is cast with no
                // spell power.
                const int skill = e.skillID;
                Later(0.5f, [this, skill] {
                    Cast(skill, playerModel->GetSkillLevel(skill), static_cast<float>(playerModel->ATK()), 0);
                });
            });
            break;
        default:
            break;
    }
}

void EquipmentFunctionSystem::OtherFunction(int ID, float value) {
    if (playerModel) ItemPassive(ID, value);
}

// Relies on the caller for the playerModel test. The meaning of v depends on the case: often a
// percentage, hence the division by 100, but also a flat amount (10055), a number of hits (10030)
// or a chance (10027).
void EquipmentFunctionSystem::ItemPassive(int id, float v) {
    IPlayerModel& m = *playerModel;
    switch (id) {
        case 10016:
            On<PlayerDamagedEvent>(
                [this, v](const PlayerDamagedEvent&) { Mana(playerModel->MP() * v / 100); });
            break;
        case 10022:
            On<EnemyDieEvent>([this, v](const EnemyDieEvent&) { Mana(playerModel->MP() * v / 100); });
            break;
        case 10023:
            On<EnemyDieEvent>([this, v](const EnemyDieEvent&) {
                // The heal works only during the first 15 seconds of a battle. LaterInBattle
                // matters here: a timer left from an earlier battle would otherwise close the
                // window of the next one too soon.
                if (_func10023) Heal(v * playerModel->HP_normal.Value() / 100);
            });
            On<BattleStartEvent>([this](const BattleStartEvent&) {
                _func10023 = true;
                LaterInBattle(15, [this] { _func10023 = false; });
            });
            break;
        case 10024:
            On<BattleEndEvent>([this, v](const BattleEndEvent&) {
                // Tops HP up to v percent and never lowers it. With 200 HP and v at 50, a player
                // on 60 is healed by 40, while one on 150 gets 0 because of the max.
                Heal(std::max(playerModel->HP() * v / 100 - playerModel->currentHP.Value(), 0.f));
            });
            break;
        case 10027:
            On<PlayerAttackHitEvent>([v](const PlayerAttackHitEvent& e) {
                if (e.target && Chance(v)) e.target->GetBuff(BuffType::Posion, 1);
            });
            break;
        case 10029:
            On<PlayerUseSkillEvent>([this](const PlayerUseSkillEvent&) {
                // The counter begins at 1, so the first payout comes on the fifth skill; after the
                // reset to 0 it takes six. The count carries over from battle to battle.
                if (++_func10029 == 6) {
                    _func10029 = 0;
                    playerModel->mPSpendDecrease_OneSkill = 10000.f;
                }
            });
            break;
        case 10030:
            On<PlayerAttackHitEvent>([this, v](const PlayerAttackHitEvent&) {
                // An exact comparison, so v has to be a whole number. With v at 5 and the counter
                // beginning at 1, the fourth hit pays out first and then each fifth.
                if (static_cast<float>(++_func10030) == v) {
                    _func10030 = 0;
                    Add(playerModel->critRate_OneAttack, 100);
                }
            });
            break;
        case 10031:
            On<EnemyDieEvent>([this, v](const EnemyDieEvent&) {
                Add(playerModel->atk_Rate_OneBattle, v);
                LaterInBattle(10, [this, v] {
                    // Kills stack, and each one queues its own removal after 10 seconds. The test
                    // keeps a removal from starting on a value already at zero or below.
                    if (playerModel->atk_Rate_OneBattle.Value() > 0) Add(playerModel->atk_Rate_OneBattle, -v);
                });
            });
            break;
        case 10032:
            On<PlayerUseSkillEvent>([this, v](const PlayerUseSkillEvent&) {
                // Skills used outside a battle neither count nor pay out, so the crit bonus isn't
                // spent on nothing.
                if (!InBattle()) return;
                if (static_cast<float>(++_func10032) >= v) {
                    _func10032 = 0;
                    Add(playerModel->critRate_OneAttack, 100);
                }
            });
            break;
        case 10033:
            On<BattleStartEvent>([this, v](const BattleStartEvent&) {
                Add(playerModel->atk_OneBattle, combat::Trunc(engine::Random::Instance().RangeF(1, v)));
            });
            break;
        case 10034: {
            auto armed = std::make_shared<bool>(true);
            // armed remembers which side of the 30 percent line the player was on, so the bonus
            // changes only on a crossing. With HP_normal at 200, falling from 70 to 55 adds v,
            // going on to 40 adds nothing, and rising to 65 takes v off again.
            Watch<float>(m.currentHP, [this, v, armed](const float& hp) {
                const bool low = hp <= playerModel->HP_normal.Value() * 0.3f;
                if (low && *armed) {
                    *armed = false;
                    Add(playerModel->steal_OneBattle, v);
                } else if (!low && !*armed) {
                    *armed = true;
                    Add(playerModel->steal_OneBattle, -v);
                }
            });
            // Only the flag is set back; subtracting v here as well would be the late undo of a
            // one-battle bonus that LaterInBattle exists to prevent.
            On<BattleEndEvent>([armed](const BattleEndEvent&) { *armed = true; });
            break;
        }
        case 10037:
            On<PlayerAttackHitEvent>([this, v](const PlayerAttackHitEvent& e) {
                // A weak handle, because the target may die from the hit itself before the 0.1
                // seconds pass. With maxHP at 500 and v at 4 the extra damage is 20.
                engine::Weak<Character> target(e.target);
                Later(0.1f, [this, target, v] {
                    Character* t = target.Get();
                    if (t && t->isAlive)
                        Hurt(t, t->maxHP * v / 100, static_cast<int>(DamageType::normal), "大肉");
                });
            });
            break;
        case 10038:
            On<BattleStartEvent>([this, v](const BattleStartEvent&) {
                Add(playerModel->HP_fill, playerModel->HP() * v / 100);
            });
            break;
        case 10039:
            On<PlayerDamagedEvent>([this, v](const PlayerDamagedEvent& e) { Heal(e.damage * v / 100); });
            break;
        case 10040:
            On<PlayerUseSkillEvent>([this](const PlayerUseSkillEvent&) {
                if (!InBattle()) return;
                Add(playerModel->ap_OneBattle, 40);
                Add(playerModel->atk_OneBattle, 10);
            });
            break;
        case 10045:
            On<PlayerUseSkillEvent>([this](const PlayerUseSkillEvent&) {
                if (!InBattle()) return;
                Add(playerModel->damageDesRate_OneBattle, 2);
                Add(playerModel->damageDesCount_OneBattle, 10);
                // Each skill removes exactly what it added, so two skills within five seconds
                // stack to 4 and 20 and then run out separately.
                LaterInBattle(5, [this] {
                    Add(playerModel->damageDesRate_OneBattle, -2);
                    Add(playerModel->damageDesCount_OneBattle, -10);
                });
            });
            break;
        case 10047:
            On<EnemyDieEvent>([this](const EnemyDieEvent& e) {
                Character* p = PlayerFighter();
                if (!e.me || e.me->myType != CharacterType::enemy || !skillSystem || !p) return;
                // Calls UseSkill directly because the last argument is the fallen enemy, not the
                // player as in Cast. The level is that of skill 33, although skill 2007 is cast.
                skillSystem->UseSkill(2007, playerModel->GetSkillLevel(33),
                                      static_cast<float>(playerModel->ATK()), playerModel->AP(),
                                      engine::Vec3(p->GetNode().LocalPosition()), e.me);
            });
            break;
        case 10048:
            On<BattleStartEvent>([this](const BattleStartEvent&) {
                Add(playerModel->Shield, playerModel->AP() * 2 + static_cast<float>(playerModel->ATK()) * 6);
            });
            break;
        case 10049:
            On<PlayerCritEvent>(
                [this, v](const PlayerCritEvent& e) { Add(playerModel->Shield, v * e.damage / 100); });
            break;
        case 10051:
            On<BattleStartEvent>(
                [this](const BattleStartEvent&) { Add(playerModel->Shield, playerModel->HP() * 0.4f); });
            break;
        case 10052:
            On<EnemyDieEvent>([this, v](const EnemyDieEvent& e) {
                if (!e.me || e.me->myType != CharacterType::enemy) return;
                if (gameContinueSystem) ++gameContinueSystem->playerSave_InGame.RewardOrderCount;
                // These go to the lasting stats and not to the _OneBattle ones, so the gains stay
                // after the battle.
                Add(playerModel->HP_normal, v);
                Add(playerModel->atk, 1);
                Add(playerModel->ap, 3);
            });
            break;
        case 10053:
            On<PlayerUseSkillEvent>([this, v](const PlayerUseSkillEvent&) {
                // Ten skills per battle pay out. The share is taken from atk itself, not from
                // ATK(): v at 5 with atk at 40 gives 2 each time.
                if (_func10053 > 9) return;
                ++_func10053;
                Add(playerModel->atk_OneBattle, v * static_cast<float>(playerModel->atk.Value()) / 100);
            });
            On<BattleStartEvent>([this](const BattleStartEvent&) { _func10053 = 0; });
            break;
        case 10054:
            On<PlayerUseSkillEvent>(
                [this, v](const PlayerUseSkillEvent&) { Heal(playerModel->HP() * v / 100); });
            break;
        case 10055:
            On<PlayerUseSkillEvent>([this, v](const PlayerUseSkillEvent&) {
                ++_func10055;
                // Pays on skills 4, 8, 12, 16 and 20, so five times v in a battle at most.
                if (_func10055 <= 20 && _func10055 % 4 == 0) Add(playerModel->ap_OneBattle, v);
            });
            On<BattleEndEvent>([this](const BattleEndEvent&) { _func10055 = 0; });
            break;
        case 10056:
            On<BattleStartEvent>([this, v](const BattleStartEvent&) {
                Add(playerModel->ap_OneBattle, playerModel->MP() * v / 100);
            });
            break;
        case 10057:
            On<PlayerAttackHitEvent>([this, v](const PlayerAttackHitEvent&) {
                Add(playerModel->Shield, v * static_cast<float>(playerModel->ATK()) / 100);
            });
            break;
        case 10059:
            On<PlayerShieldBroken>([this](const PlayerShieldBroken&) {
                // The flag goes up before the cast, so another broken shield can't trigger it
                // again for 4 seconds. ATK 50, AP 20 and HP 400 make a value of 150 + 20 + 20 =
                // 190.
                if (_func10059) return;
                _func10059 = true;
                CastOn(12,
                       static_cast<float>(playerModel->ATK()) * 3 + playerModel->AP() +
                           playerModel->HP() * 0.05f,
                       PlayerFighter());
                // The cool-down ends whatever happens meanwhile, or the function would stay silent.
                if (timeSystem) timeSystem->AddDelayTask(4, [this] { _func10059 = false; });
            });
            break;
        case 10062:
            On<BattleEndEvent>([this](const BattleEndEvent&) { CastOn(16, 50, PlayerFighter()); });
            break;
        case 10066:
            On<PlayerAttackHitEvent>([this, v](const PlayerAttackHitEvent& e) {
                if (!e.target) return;
                // A hit of 100 on a burning target with BurnDamageRate at 150 adds 100 * 0.3 * 1.5
                // = 45. The roll below is separate and is made whether or not the target burns.
                if (e.target->isBurnt)
                    Hurt(e.target, e.damage * 0.3f * playerModel->BurnDamageRate.Value() / 100,
                         static_cast<int>(DamageType::burn), "易燃剂");
                if (Chance(v)) CastOn(2013, 0, e.target);
            });
            break;
        case 10068:
            On<SomebodyBeBurnt>([this, v](const SomebodyBeBurnt&) {
                if (Chance(5)) SendEvent(DecreaseSomeSkillCDEvent{-1, combat::Trunc(v)});
            });
            break;
        case 10069:
            On<SomebodyBeBurnt>(
                [this, v](const SomebodyBeBurnt& e) { Add(playerModel->Shield, v * e.damage / 100); });
            break;
        case 10070:
            On<SomebodyBeBurnt>([this](const SomebodyBeBurnt& e) {
                if (!e.target || !Chance(5)) return;
                const IPlayerModel& pm = *playerModel;
                // AP 100, BurnAPRate 20 and BurnDamageRate 100 give (20 + 10) * 1 * 3 = 90.
                CastOn(2016,
                       (pm.AP() * pm.BurnAPRate.Value() / 100 + 10) * pm.BurnDamageRate.Value() / 100 * 3,
                       e.target);
            });
            break;
        case 10071:
            On<PlayerUseMPEvent>(
                [this, v](const PlayerUseMPEvent& e) { Add(playerModel->Shield, e.MPSpend * v / 100); });
            break;
        case 10072:
            On<PlayerUseMPEvent>([this, v](const PlayerUseMPEvent& e) {
                Add(playerModel->ap_OneBattle, e.MPSpend * v / 100);
            });
            break;
        case 10074:
            On<LoseShieldOnBattleEnd>([this, v](const LoseShieldOnBattleEnd& e) {
                // The shield is turned into a float before the division, so nothing is cut off
                // early: 200 shield with v at 10 gives 20 HP.
                Add(playerModel->currentHP, v * static_cast<float>(e.shield) / 100);
            });
            break;
        default:
            break;
    }
}

// As with ItemPassive, these effects begin with a later event; nothing changes at the moment of
// the call.
void EquipmentFunctionSystem::UpgradeFunction(int ID, float value) {
    if (!playerModel) return;
    const float v = value;
    switch (ID) {
        case 13:
            On<BattleStartEvent>([this, v](const BattleStartEvent&) {
                const float extra = playerModel->HP() * v / 100;
                Add(playerModel->HP_fill, extra);
                // HP() is read again on purpose of order: the heal comes after HP_fill is raised
                // and works with the maximum that holds then.
                Heal(playerModel->HP() * v / 100);
            });
            break;
        case 17:
            On<PlayerDamagedEvent>(
                [this, v](const PlayerDamagedEvent&) { Add(playerModel->atk_Rate_OneBattle, v); });
            break;
        case 19:
            On<BattleStartEvent>([this, v](const BattleStartEvent&) {
                Add(playerModel->ap_OneBattle, playerModel->AP() * v / 100);
            });
            break;
        default:
            break;
    }
}

// Skill 35 answers the first damage of a battle; other skills are cast at each battle start. The
// level is fixed at the time of eating.
void EquipmentFunctionSystem::EatSkillFunc(int skillID, int skillLevel) {
    if (!playerModel) return;
    if (skillID == 35) {
        On<PlayerDamagedEvent>([this, skillID, skillLevel](const PlayerDamagedEvent&) {
            if (_hurted) return;
            // Set before the cast, so damage that arrives while the skill runs can't cast it a
            // second time.
            _hurted = true;
            Cast(skillID, skillLevel);
        });
        On<BattleStartEvent>([this](const BattleStartEvent&) { _hurted = false; });
        return;
    }
    On<BattleStartEvent>([this, skillID, skillLevel](const BattleStartEvent&) { Cast(skillID, skillLevel); });
}

void EquipmentFunctionSystem::EatSkillAndSaveFunc(int skillID, int skillLevel) {
    EatSkillFunc(skillID, skillLevel);
    if (gameContinueSystem) {
        // The two lists run in parallel: entry i of one belongs to entry i of the other, so they
        // must always be extended together.
        gameContinueSystem->playerSave_InGame.EatedSkill_ID.push_back(skillID);
        gameContinueSystem->playerSave_InGame.EatedSkill_level.push_back(skillLevel);
    }
    // Goes through Later, so a clear within the half second also cancels the cooldown reset.
    Later(0.5f, [this] { SendEvent(ClearAllSkillCD{}); });
}

}  // namespace tarnwick
