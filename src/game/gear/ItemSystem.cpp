/*
 * Deals items out of per-quality pools and turns an item's table row into changes on the player
 * model. The table arrives with DataAlready, which also fills the pools; GetAnItem then draws from
 * them, while UpdateItemEvent leads through TriggerItem to Apply. Plain bonuses are added to the
 * player's stats or the skill system at once, and effects that must react to later combat events
 * are handed to the equipment functions. Dealing an item does not apply it: the two paths share
 * only the table.
 */
#include "game/gear/ItemSystem.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/IDataModel.h"
#include "game/data/ItemData.h"
#include "game/data/RuleIds.h"
#include "game/frame/GearEvents.h"
#include "game/frame/RunEvents.h"
#include "game/frame/SkillEvents.h"
#include "game/gear/IEquipmentFunctionSystem.h"
#include "game/gear/PlayerGrants.h"
#include "game/player/IPlayerModel.h"
#include "game/skills/ISkillSystem.h"

namespace tarnwick {

namespace {

using grant::Add;

// Effect 64 halves with every copy: 30, 15, 7.5 …
constexpr float kCushionFirst = 30.f;
// The skills and super counters effects 58, 60, 61, 63 and 73 act on.
constexpr int kCycledSkill = 6;
constexpr int kPoisonFlaskSkill = 17, kWarCrySkill = 11, kHoldSkill = 19, kPsionicSkill = 43;

}  // namespace

// The restore watcher has to be registered before a run starts, because effect 17 asks it whether
// the item is being replayed. Until DataAlready arrives there is no table, so the pools stay empty
// and TriggerItem only logs an error.
void ItemSystem::OnInit() {
    playerModel_ = GetModel<IPlayerModel>();
    dataModel_ = GetModel<IDataModel>();
    restore_.Watch(*GetArchitecture());

    RegisterEvent<DataAlready>([this](DataAlready) {
        itemData_ = dataModel_ ? dataModel_->itemData() : nullptr;
        FillPools();
    });
    RegisterEvent<UpdateItemEvent>([this](UpdateItemEvent e) { TriggerItem(e.itemID); });
    // The refill goes on top of what the last run left in the pools, so IDs that were not dealt
    // are then present more than once.
    RegisterEvent<GameResetEvent>([this](GameResetEvent) {
        item64UsedTime = 0;
        FillPools();
    });
    // The halving of effect 64 belongs to one run, also to one that was not left through a reset.
    RegisterEvent<GameStartEvent>([this](GameStartEvent) { item64UsedTime = 0; });
}

ISkillSystem* ItemSystem::Skills() const {
    return GetSystem<ISkillSystem>();
}
IEquipmentFunctionSystem* ItemSystem::Functions() const {
    return GetSystem<IEquipmentFunctionSystem>();
}

// Replaces itemLists but appends to the pools, for every quality at once. If quality 2 holds items
// 5, 7 and 9 and only 7 is left, its pool becomes 7, 5, 7, 9, and 7 is drawn half of the time.
void ItemSystem::FillPools() {
    if (!itemData_) return;
    itemLists = itemData_->Keys();
    for (int id : itemLists)
        if (const ItemDataRow* row = itemData_->Find(id)) item_Ter[row->Quality].push_back(id);
}

// Refills at one item left, not at none, so the last one is never the forced result as long as the
// table has others of that quality. A quality unknown to the table gets an empty pool from the map
// lookup and ends in NoItem.
int ItemSystem::GetAnItem(int ter) {
    if (item_Ter[ter].size() <= 1) FillPools();
    std::vector<int>& pool = item_Ter[ter];
    if (pool.empty()) {
        engine::log::Warn("item: no item of quality " + std::to_string(ter) + " to deal; nothing is given");
        return NoItem;
    }
    // The result is used directly as an index, so this relies on Range leaving out its upper
    // bound.
    const int at = engine::Random::Instance().Range(0, static_cast<int>(pool.size()));
    const int id = pool[static_cast<std::size_t>(at)];
    pool.erase(pool.begin() + at);
    return id;
}

void ItemSystem::TriggerItem(int itemID) {
    const ItemDataRow* row = itemData_ ? itemData_->GetValue(itemID) : nullptr;
    if (!row) {
        engine::log::Error("item: no row for item " + std::to_string(itemID) + "; its effect is skipped");
        return;
    }
    if (!playerModel_) return;
    Apply(*row);
}

// The offset keeps item passives apart from profession IDs in OtherFunction: effect 51 is
// installed as 10051. Without an equipment function system the passive is dropped silently.
void ItemSystem::InstallPassive(int effect, int value) {
    if (IEquipmentFunctionSystem* f = Functions())
        f->OtherFunction(ItemPassiveBase + effect, static_cast<float>(value));
}

// Expects playerModel_ to be set, which TriggerItem checks. Bonuses are added on top of the
// present value, so copies of an item stack unless a case says otherwise.
void ItemSystem::Apply(const ItemDataRow& row) {
    IPlayerModel& p = *playerModel_;
    const int e = row.EffectType;
    const int v = row.Value;
    const float vf = static_cast<float>(v);
    // The switch has no default, so a new effect needs both a case below and a number inside these
    // bounds; otherwise it does nothing, without a log line.
    if (e < FirstItemEffect || e > LastItemEffect) return;
    ISkillSystem* skills = Skills();
    switch (e) {
        case 1:
            // The stat rises before the heal, which goes through the fighter and its caps; in the
            // other order a fighter at full health could lose the heal.
            Add(p.HP_normal, vf);
            grant::Heal(p, vf);
            break;
        case 2:
            Add(p.mP, vf);
            grant::GainMana(p, vf);
            break;
        case 3:
            Add(p.cDDecrease, vf);
            break;
        case 4:
            Add(p.atk, v);
            break;
        case 5:
            Add(p.maxMoveSpeed_EveryBattle, vf);
            break;
        case 6:
            Add(p.critRate, vf);
            break;
        case 7:
            Add(p.critDamage, v);
            break;
        case 8:
            Add(p.SkillDamageRate, vf);
            break;
        case 9:
            Add(p.ap, vf);
            break;
        case 10:
            Add(p.steal, vf);
            break;
        case 11:
            if (skills) Add(skills->RestoreHPStartBattle, vf);
            break;
        case 12:
            if (skills) Add(skills->RestoreHPEndBattle, vf);
            break;
        case 13:
            if (skills) Add(skills->RestoreMPStartBattle, vf);
            break;
        case 14:
            if (skills) Add(skills->RestoreMPEndBattle, vf);
            break;
        case 15:
            Add(p.RestPoint, v);
            break;
        case 17:
            // The saved skill levels already hold what this gave before the run was left.
            if (!restore_.Restoring()) grant::LevelUpRandomSkills(p, v, "item");
            break;
        case 18:
            Add(p.damageDesRate, v);
            break;
        case 19:
            Add(p.damageDesCount, v);
            break;
        case 20:
            Add(p.RestoreHP_Rate, v);
            break;
        case 21:
            Add(p.atk_Rate, v);
            break;
        case 25:
            Add(p.GoldRate, vf);
            break;
        case 26:
            Add(p.PosionSteal, vf);
            break;
        case 28:
            // Subtracted: a positive table value lowers this stat.
            Add(p.attackSpeed_Range, -vf);
            break;
        case 35:
            // The first copy gives the full value and later ones a single level each: with a value
            // of 2, starting from 0, two copies give 2 and then 3. The event follows the change so
            // that listeners see the new level.
            Add(p.Level_plus, p.Level_plus.Value() != 0 ? 1 : v);
            SendEvent(UpdateSkillEvent{});
            break;
        case 36:
            Add(p.attackTimes, 1);
            // Multiplies what has been gathered so far, so order matters: a rate of 1 raised by
            // 0.2 first ends at 0.48, but raised afterwards at 0.6. Two copies leave 0.16 of the
            // rate.
            p.attackDamage_Rate = p.attackDamage_Rate.Value() * 0.4f;
            break;
        case 41:
            Add(p.critRate, vf);
            p.skillCrit = true;
            break;
        case 42:
            Add(p.mP_rate, vf);
            break;
        case 43:
            Add(p.hp_BattleRestore_count, vf);
            Add(p.hp_BattleRestore_rate, 0.5f);
            break;
        case 44:
            Add(p.mp_BattleRestore_count, vf);
            Add(p.mp_BattleRestore_rate, 0.5f);
            break;
        case 46:
            Add(p.apTurnAtk_Rate, v);
            // Overwrites instead of adding, so whatever blessing 20 put here earlier is gone,
            // while a later purchase counts again.
            p.ap_Fix = 0.f;
            break;
        case 50:
            Add(p.hpTurnAP_rate, vf);
            break;
        case 51:
            // Scales the current value, 100 to 70, so health gained afterwards is not reduced. The
            // table value goes only to the passive.
            p.HP_normal = p.HP_normal.Value() * 0.7f;
            InstallPassive(e, v);
            break;
        case 58:
            SendEvent(CycleUseSkillEvent{kCycledSkill, vf});
            break;
        case 60:
            if (skills) skills->SetSkillSuperCount(kPoisonFlaskSkill, 1);
            break;
        case 61:
            if (skills) skills->SetSkillSuperCount(kWarCrySkill, 1);
            break;
        case 62:
            // The three summons are fixed; the table value is meant for the passive alone.
            Add(p.SummonCount, 3);
            InstallPassive(e, v);
            break;
        case 63:
            if (skills) skills->SetSkillSuperCount(kHoldSkill, 1);
            break;
        case 64:
            // The counter is read before it is raised: 30 / 2^0 = 30 for the first copy, 30 / 2^1
            // = 15 for the second. GameStartEvent zeroes it, so a continued run that replays its
            // items arrives at the same sum.
            Add(p.shield_Damage_Rate, kCushionFirst / std::pow(2.f, static_cast<float>(item64UsedTime)));
            ++item64UsedTime;
            break;
        case 65:
            // The table value is in hundredths and shortens the time: 20 takes off 0.2.
            Add(p.burnTime, -vf / 100.f);
            break;
        case 67:
            Add(p.BurnDamageRate, vf);
            break;
        case 73:
            if (skills) skills->AddSkillSuperCount(kPsionicSkill);
            break;
        case 74:
            Add(p.ShieldStayRate, vf);
            break;
        case 75:
            Add(p.SummonCount, v);
            break;
        case 76:
            Add(p.dodge, vf);
            break;
        case 77:
        case 78:
            Add(p.posionPower, v);
            break;
        // The reactive ones live in the equipment functions.
        // clang-format off
        case 16: case 22: case 23: case 24: case 27: case 29: case 30: case 31: case 32: case 33:
        case 34: case 37: case 38: case 39: case 40: case 45: case 47: case 48: case 49: case 52:
        case 53: case 54: case 55: case 56: case 57: case 59: case 66: case 68: case 69: case 70:
        case 71: case 72:
            InstallPassive(e, v);
            break;
            // clang-format on
    }
}

}  // namespace tarnwick
