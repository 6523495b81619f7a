/*
 * Turns the skill table into loaded templates, damage and cost figures, cast events and
 * description text. Once data is ready, the rows are sorted into lists and a template load is
 * started for each; SkillLoadReady goes out when the last one succeeds. A cast from a skill slot
 * checks the cost against the player's MP, sends SendSkillEvent through UseSkill, then announces
 * the use and the MP spent. Figures are worked out on demand from the table row and the player
 * model, so they follow the player's current stats. Handlers set up in OnInit clear per-attack and
 * per-skill bonuses and react to damage, poison and the end of a run.
 */
#include "game/skills/SkillSystem.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "game/combat/Character.h"
#include "game/data/IDataModel.h"
#include "game/data/SkillData.h"
#include "game/frame/CombatEvents.h"
#include "game/frame/RunEvents.h"
#include "game/frame/SkillEvents.h"
#include "game/frame/TextFormat.h"
#include "game/player/IPlayerModel.h"
#include "game/run/RunCalls.h"
#include "game/skills/SkillTemplates.h"

namespace tarnwick {

namespace {

// Skill 26's remaining cool-down loses this share at every hit the player takes.
constexpr int kSkill26 = 26;
constexpr int kSkill26CutPercent = 40;
constexpr int kSkill21 = 21;
constexpr int kMaxDesEntries = 4;

// The shortest text that reads back as the same float: 15, 0.5, 20.
std::string Num(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    // to_chars writes no terminating zero, so the string is built from the range it filled.
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

// Flat damage bonus by level. The highest threshold is tested first and the steps do not add up:
// level 7 gives 2, not 1 + 2.
int Skill21Bonus(int level) {
    if (level >= 9) return 4;
    if (level >= 6) return 2;
    if (level >= 3) return 1;
    return 0;
}

}  // namespace

// The models are fetched first because LoadSkills and the handlers below reach through them;
// playerModel_ is used without a null check.
void SkillSystem::OnInit() {
    playerModel_ = GetModel<IPlayerModel>();
    dataModel_ = GetModel<IDataModel>();
    // Registered before the tables are in, so the loads on data ready find them.
    if (engine::Engine* e = engine::Engine::Current()) RegisterSkillTemplates(*e);

    RegisterEvent<DataAlready>([this](DataAlready) { LoadSkills(); });
    RegisterEvent<PlayerAttackHitEvent>([this](PlayerAttackHitEvent) {
        playerModel_->critRate_OneAttack = 0.f;
        playerModel_->steal_OneAttack = 0.f;
        playerModel_->maxMoveSpeed_OneAttack = 0.f;
    });
    RegisterEvent<PlayerDamagedEvent>(
        [this](PlayerDamagedEvent) { runcall::PlayerRestoreMP(playerModel_, RestoreMPOnDamage.Value()); });
    RegisterEvent<PlayerDamagedEvent>([this](PlayerDamagedEvent) {
        SendEvent(DecreaseSomeSkillCDEvent{kSkill26, kSkill26CutPercent});
    });
    RegisterEvent<GameEndEvent>([this](GameEndEvent) { playerModel_->canDie = true; });
    // The one-skill discount ends with the cast that used it. UseSkillOnSkillWindow has already
    // fixed its cost by the time it sends this event.
    RegisterEvent<PlayerUseSkillEvent>(
        [this](PlayerUseSkillEvent) { playerModel_->mPSpendDecrease_OneSkill = 0.f; });
    RegisterEvent<SomeoneBePosioned>([this](SomeoneBePosioned e) {
        const float steal = playerModel_->PosionSteal.Value();
        // The steal is a percentage of the poison damage, with a floor of 1 once it is above zero:
        // 5 with damage 200 restores 10, while 5 with damage 10 gives 0.5 and restores 1.
        if (steal > 0) runcall::PlayerRestoreHP(playerModel_, std::max(steal * e.damage / 100, 1.f));
    });
}

// Rebuilds everything from the table and may run again. With no table or engine it returns before
// clearing, so the earlier lists stay. An empty table starts no load and therefore announces
// nothing.
void SkillSystem::LoadSkills() {
    const SkillData* table = dataModel_ ? dataModel_->skillData() : nullptr;
    engine::Engine* e = engine::Engine::Current();
    if (!table || !e) return;
    skillLists.clear();
    skill_Ter.clear();
    OneTimeSkill.clear();
    skillList.clear();
    loadedCount_ = 0;
    // Each load callback keeps the number of its round, so one that arrives after a newer reload
    // is dropped and cannot fill the new list or raise its count.
    const int round = ++loadRound_;
    // A separate pass, because the callback compares loadedCount_ with the size of skillLists.
    // Were the list still growing, a load that finished at once could match a partial size and
    // announce too early.
    for (const auto& row : table->dataArray) skillLists.push_back(row.ID);
    for (const auto& row : table->dataArray) {
        auto& tier = skill_Ter[row.Ter];
        if (row.CoolDown <= 1000) OneTimeSkill.push_back(row.ID);
        tier.push_back(row.ID);
        const int id = row.ID;
        e->Assets().Load<engine::NodeTemplate>(row.Name,
                                               [this, id, round](std::shared_ptr<engine::NodeTemplate> t) {
                                                   // A failed load is logged by the catalogue; the
                                                   // announcement then never comes.
                                                   if (!t || round != loadRound_) return;
                                                   skillList[id] = std::move(t);
                                                   if (++loadedCount_ == static_cast<int>(skillLists.size()))
                                                       SendEvent(SkillLoadReady{&skillLists});
                                               });
    }
}

// Returns null when there is no table or it yields no row for the ID; callers test for that before
// using the row.
const SkillDataRow* SkillSystem::Row(int skillID) const {
    const SkillData* table = dataModel_ ? dataModel_->skillData() : nullptr;
    return table ? table->GetValue(skillID) : nullptr;
}

// Reads one array entry, counting a missing one as 0. The error is logged once per row ID, so
// further gaps in the same row, even in another array, stay silent.
float SkillSystem::Entry(const SkillDataRow& row, const std::vector<float>& values, int i) const {
    if (i >= 0 && static_cast<std::size_t>(i) < values.size()) return values[static_cast<std::size_t>(i)];
    if (shortArraysLogged_.insert(row.ID).second)
        engine::log::Error("SkillData " + std::to_string(row.ID) + " 的伤害数组缺少第 " + std::to_string(i) +
                           " 项，按 0 计");
    return 0;
}

// Base plus growth for each level above the first, plus the attack and ability shares, all scaled
// by SkillDamageRate as a percentage. With base 10, growth 5, ADCoe 0.5, APCoe 0, level 3, atk 20
// and a rate of 100, this is 10 + 10 + 10 = 30; skill 21 would add 1 before the scaling.
float SkillSystem::GetNormalDamage(int skillID, int level, float atk, float ap, int entry) const {
    const SkillDataRow* row = Row(skillID);
    if (!row) return 0;
    const float bonus = skillID == kSkill21 ? static_cast<float>(Skill21Bonus(level)) : 0.f;
    const float raw = bonus + Entry(*row, row->BaseDamage, entry) +
                      Entry(*row, row->BaseDamage_Change, entry) * static_cast<float>(level - 1) +
                      Entry(*row, row->ADCoe, entry) * atk + Entry(*row, row->APCoe, entry) * ap;
    return playerModel_->SkillDamageRate.Value() * raw / 100;
}

// MP cost after the player's reduction, never below zero: a spend of 3 with a reduction of 5 costs
// 0. An unknown skill also gives 0.
float SkillSystem::CastCost(int skillID) const {
    const SkillDataRow* row = Row(skillID);
    if (!row) return 0;
    return std::max(row->MPSpend - playerModel_->MPSpendDecrease(), 0.f);
}

float SkillSystem::CoolDownSeconds(int skillID) const {
    const SkillDataRow* row = Row(skillID);
    // Written as a negated test so that a NaN cool-down also returns 0.
    if (!row || !(row->CoolDown > 0)) return 0;
    const float d = playerModel_->CDDecrease();
    const float divisor = 1 + d / 100;
    // A reduction of -100 would divide by zero: such a slot is ready at once, as is any that
    // does not come out as a positive time.
    if (divisor == 0) return 0;
    // Equal to CoolDown / (1 + d / 100), so growing reductions have less and less effect and a
    // positive one never reaches zero. For a cool-down of 10 and d = 25, the divisor is 1.25, d /
    // divisor is 20, and 80 percent remains: 8.
    const float t = row->CoolDown * (100 - d / divisor) / 100;
    return std::isfinite(t) && t > 0 ? t : 0;
}

// Casts whatever sits in the slot. A bad slot, a slot without a skillID, an unknown skill or too
// little MP ends it silently, with no event sent; a cost equal to the current MP still passes. MP
// is not deducted here, only reported through PlayerUseMPEvent.
void SkillSystem::UseSkillOnSkillWindow(int slot) {
    const SkillList& owned = playerModel_->skillList;
    if (slot < 0 || static_cast<std::size_t>(slot) >= owned.size()) return;
    const auto it = owned[static_cast<std::size_t>(slot)].find("skillID");
    if (it == owned[static_cast<std::size_t>(slot)].end()) return;
    const int id = it->second;
    const SkillDataRow* row = Row(id);
    if (!row) return;
    const float cost = CastCost(id);
    if (cost > playerModel_->currentMP.Value()) return;
    Character* player = runcall::PlayerFighter(playerModel_);
    const engine::Vec3 pos = player ? engine::Vec3(player->GetNode().LocalPosition()) : engine::Vec3{};
    UseSkill(id, playerModel_->GetSkillLevel(id), static_cast<float>(playerModel_->ATK()), playerModel_->AP(),
             pos, player);
    SendEvent(PlayerUseSkillEvent{id, row->SpendSort, cost, slot});
    SendEvent(PlayerUseMPEvent{cost});
}

// Uses damage entry 0 only. The event carries the row's full MPSpend, not the reduced cost, and a
// null caster counts as the friendly camp.
void SkillSystem::UseSkill(int skillID, int level, float atk, float ap, engine::Vec3 position,
                           Character* caster) {
    const SkillDataRow* row = Row(skillID);
    if (!row) return;
    SendEvent(SendSkillEvent{skillID, level, GetNormalDamage(skillID, level, atk, ap, 0), row->MPSpend,
                             position, caster ? caster->myCamp : WhichCamp::friend_, caster});
}

// For callers that already have a damage figure: it is passed on unscaled, the level comes from
// the player model and the position is left at its default.
void SkillSystem::UseSkill(int skillID, float damage, Character* caster) {
    const SkillDataRow* row = Row(skillID);
    if (!row) return;
    SendEvent(SendSkillEvent{skillID, playerModel_->GetSkillLevel(skillID), damage, row->MPSpend,
                             engine::Vec3{}, caster ? caster->myCamp : WhichCamp::friend_, caster});
}

// Builds rich text: the description with its figures filled in, then the level 3, 6 and 9
// upgrades. An unknown skill gives an empty string.
std::string SkillSystem::SkillDes(int skillID, bool inGame) const {
    const SkillDataRow* row = Row(skillID);
    if (!row) return {};
    const int level = playerModel_->GetSkillLevel(skillID);
    const std::size_t entries = row->BaseDamage.size();
    std::string text;
    // A row with no damage entries, or more than kMaxDesEntries, skips the description and shows
    // only the upgrade lines.
    if (entries >= 1 && entries <= kMaxDesEntries) {
        std::vector<std::string> args;
        for (std::size_t i = 0; i < entries; ++i) {
            const int v = static_cast<int>(i);
            const float figure =
                inGame ? GetNormalDamage(skillID, level + 1, static_cast<float>(playerModel_->ATK()),
                                         playerModel_->AP(), v)
                       : row->BaseDamage[i];
            std::string growth = "+每级" + Num(Entry(*row, row->BaseDamage_Change, v));
            // Coefficients are stored as fractions and shown as percentages, 0.5 as 50%. Those
            // that are zero or negative are left out.
            if (const float ap = Entry(*row, row->APCoe, v) * 100; ap > 0)
                growth += "+<color=blue>" + Num(ap) + "%法伤</color>";
            if (const float ad = Entry(*row, row->ADCoe, v) * 100; ad > 0)
                growth += "+<color=#FF8C00>" + Num(ad) + "%攻击力</color>";
            args.push_back(Num(figure) + "<color=#708090>(" + growth + ")</color>");
        }
        text = FillFormat(row->Description_Chinese, args);
    }
    // The yellow tag opens before lv.3 and must close exactly once, after the last upgrade
    // reached: after up_1 at levels 3 to 5, up_2 at 6 to 8, up_3 from 9. At level 7 the first two
    // are yellow. Below 3 it is never opened, so only the outer grey tag closes at the end.
    text += level >= 3 ? "\n\n<color=#708090>  <color=yellow>lv.3 " : "\n\n<color=#708090>  lv.3 ";
    text += row->up_1;
    text += level >= 3 && level <= 5 ? "</color>\n  lv.6 " : "\n  lv.6 ";
    text += row->up_2;
    text += level >= 6 && level <= 8 ? "</color>\n  lv.9 " : "\n  lv.9 ";
    text += row->up_3;
    text += level >= 9 ? "</color></color>" : "</color>";
    return text;
}

// Null until the skill's template has loaded, and again after a reload clears the list.
std::shared_ptr<const engine::NodeTemplate> SkillSystem::GetSkill(int skillID) const {
    auto it = skillList.find(skillID);
    return it == skillList.end() ? nullptr : it->second;
}

int SkillSystem::GetSkillSuperCount(int key) {
    return SkillSuperCount[key];
}
void SkillSystem::SetSkillSuperCount(int key, int value) {
    SkillSuperCount[key] = value;
}
// The amount is added without a clamp, so a negative one lowers the count and can take it below
// zero.
void SkillSystem::AddSkillSuperCount(int key, int amount) {
    SkillSuperCount[key] += amount;
}
int SkillSystem::GetSkillNormalCount(int skillID) {
    return SkillNormalCount[skillID];
}
void SkillSystem::SetSkillNormalCount(int skillID, int value) {
    SkillNormalCount[skillID] = value;
}
void SkillSystem::AddSkillNormalCount(int skillID, int amount) {
    SkillNormalCount[skillID] += amount;
}

}  // namespace tarnwick
