/*
 * Turns a raw hit into the damage a fighter finally takes, and keeps the battle statistics built
 * from those hits. Damage resolves the first hit at once and queues the player's follow-up hits;
 * each goes through DamageOnce, which picks both sides' stats, applies the rules of the damage
 * type, sends the combat events and ends in the sufferer's Damaged1. Battle events open and close
 * a record that DamageOnce adds to while it is open, and closing it exports the figures. OnInit
 * must run first, since it fetches the models and systems the rest relies on.
 */
#include "game/combat/DamageSystem.h"

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Weak.h"
#include "game/combat/Character.h"
#include "game/combat/CombatMath.h"
#include "game/combat/Player.h"
#include "game/data/IDataModel.h"
#include "game/data/SkillData.h"
#include "game/frame/CombatEvents.h"
#include "game/frame/ITimeSystem.h"
#include "game/frame/RunEvents.h"
#include "game/platform/ISettingsModel.h"
#include "game/platform/StatisticsWorkbook.h"
#include "game/player/IPlayerModel.h"
#include "game/run/ILevelSystem.h"
#include "game/run/IProcessSystem.h"
#include "game/skills/ISkillSystem.h"

namespace tarnwick {

namespace {

// Percent chance rolls draw 0..99.
int Roll() {
    // Callers test rate > roll, so a rate of 0 never succeeds and a rate of 100 always does, the
    // highest draw being 99.
    return engine::Random::Instance().Range(0, 100);
}

// Stands in for a missing attacker (a poison tick before the player exists).
const CharactorProp& NoAttacker() {
    // The default rates of 100 leave damage unscaled, and the static lifetime lets DamageOnce hold
    // a reference to it.
    static const CharactorProp prop;
    return prop;
}

// Callers multiply by 200 over this value, so 200 defence without piercing gives 400 and halves
// the damage, while no defence gives 200 and leaves it whole. The rate cuts defence first, then
// the flat piercing is subtracted.
float DefenceDenominator(const CharactorProp& attacker, const CharactorProp& sufferer) {
    const float denominator = sufferer.def * (100 - attacker._pierceRate) / 100 - attacker._pierce + 200;
    // Piercing beyond the defence would make the factor infinite or negative.
    return std::max(denominator, combat::kMinDefenceDenominator);
}

}  // namespace

void DamageSystem::OnInit() {
    playerModel_ = GetModel<IPlayerModel>();
    timeSystem_ = GetSystem<ITimeSystem>();
    skillSystem_ = GetSystem<ISkillSystem>();
    levelSystem_ = GetSystem<ILevelSystem>();
    processSystem_ = GetSystem<IProcessSystem>();
    settings_ = GetModel<ISettingsModel>();
    RegisterEvent<BattleStartEvent>([this](BattleStartEvent) { BeginBattleRecord(); });
    // A cleared battle sends LevelStepEnd before BattleEndEvent, whose handlers restore health and
    // mana: the battle is taken at the first of the two. A battle left through a panel ends with the run.
    RegisterEvent<LevelStepEnd>([this](LevelStepEnd) { EndBattleRecord(); });
    // Whichever end event comes second finds the record closed and does nothing, so a battle is
    // exported once.
    RegisterEvent<BattleEndEvent>([this](BattleEndEvent) { EndBattleRecord(); });
    RegisterEvent<GameEndEvent>([this](GameEndEvent) { EndBattleRecord(); });
    RegisterEvent<GameResetEvent>([this](GameResetEvent) { EndBattleRecord(); });
    RegisterEvent<BackToHomeEvent>([this](BackToHomeEvent) { EndBattleRecord(); });
    // The per-source sums span a whole run, not one battle, so a continued run keeps them.
    RegisterEvent<GameStartEvent>([this](GameStartEvent e) {
        if (e.isContinue) return;
        damageFor_player_.Clear();
        damageFor_enemy_.Clear();
    });
    RegisterEvent<DataAlready>([this](DataAlready) {
        if (auto* data = GetModel<IDataModel>()) skillData_ = data->skillData();
    });
}

// A true answer also proves playerModel_ is set; DamageOnce dereferences it on that ground.
bool DamageSystem::IsPlayer(const Character* c) const {
    return c && playerModel_ && c == static_cast<const Character*>(playerModel_->Player.Get());
}

// The player's stats are read from the model at each hit, not from the fighter's charactorProp.
// Fields not set here keep their defaults, among them the two weakness rates of 100 that
// DamageOnce multiplies by.
CharactorProp DamageSystem::PlayerSnapshot() const {
    const IPlayerModel& m = *playerModel_;
    CharactorProp p;
    p.MaxHP = m.HP();
    p.atk = static_cast<float>(m.ATK());
    p.def = m.DEF();
    p._damageDesRate = static_cast<float>(m.DamageDesRate());
    p._damageDesCount = static_cast<float>(m.DamageDesCount());
    p._dodge = m.Dodge();
    p._critDamage = static_cast<float>(m.CritDamage());
    p._steal = m.Steal();
    p._critRate = m.CritRate();
    p._atk_HPRate = m.Atk_PlusDamage_HPRate();
    p._attackDamageRate = m.AttackDamage_Rate();
    p.ATK_times = m.attackTimes.Value();
    p._hitPower = 300;
    // With 100 here, the dodge margin in DamageOnce comes down to the sufferer's own dodge.
    p._hit = 100;
    p._weightRate = 1;
    p.Weight = 0;
    p._pierce = 0;
    p._pierceRate = 0;
    p.charactorID = 0;
    p.attackType = 0;
    p._attackSpeedRate = 0;
    p.Level = 0;
    p._skillLevel = 0;
    p._shieldDamageRate = 0;
    p._resotreHPRate = 0;
    return p;
}

void DamageSystem::Damage(Character* attacker, Character* sufferer, float damage, DamageType type,
                          const std::string& source) {
    Damage(attacker, sufferer, damage, type, source, 1);
}

void DamageSystem::Damage(Character* attacker, Character* sufferer, float damage, DamageType type,
                          const std::string& source, float hitPower) {
    if (!sufferer) return;
    DamageOnce(attacker, sufferer, damage, type, source, hitPower);
    if (!IsPlayer(attacker) || type != DamageType::attack || !timeSystem_) return;
    engine::Weak<Character> a(attacker), s(sufferer);
    for (int i = 1; i < playerModel_->attackTimes.Value(); ++i) {
        timeSystem_->AddDelayTask(static_cast<float>(i) * 0.1f, [this, a, s, damage, type, source] {
            // Pooled fighters outlive their battles; only a destroyed one (a torn-down scene) is skipped.
            if (Character* target = s.Get()) DamageOnce(a.Get(), target, damage, type, source, -1);
        });
    }
}

void DamageSystem::DamageOnce(Character* attacker, Character* sufferer, float damage, DamageType type,
                              const std::string& source, float hitPower) {
    const bool attackerIsPlayer = IsPlayer(attacker);
    const bool sufferIsPlayer = IsPlayer(sufferer);
    // Must outlive a and s, which may both refer to it.
    CharactorProp snapshot;
    if (attackerIsPlayer || sufferIsPlayer) snapshot = PlayerSnapshot();
    const CharactorProp& a = attackerIsPlayer ? snapshot : attacker ? attacker->charactorProp : NoAttacker();
    const CharactorProp& s = sufferIsPlayer ? snapshot : sufferer->charactorProp;

    // These sums take the raw damage before any reduction, so a dodged hit counts in full here,
    // unlike in the stats_ totals below.
    if (sufferIsPlayer)
        damageFor_player_.Add(a.charactorName, damage);
    else
        damageFor_enemy_.Add(source, damage);

    // Rates apply before the flat reduction: 100 damage against a 20 percent reduction and a flat
    // 5 gives 75.
    float d = damage * (a._posionWeak / 100) * (a._weapon01Weak / 100);
    d = d * (1 - s._damageDesRate / 100) * (1 - s._releaseDamageRate / 100) - s._damageDesCount;

    bool crit = false;
    float pierce = 0;
    switch (type) {
        case DamageType::pierce:
            pierce = 30;
            [[fallthrough]];
        case DamageType::attack: {
            const int r = Roll();
            const float m = s._dodge - a._hit + 100;
            // Dodge 20 against hit 100 gives a margin of 20, met by rolls 0 to 19. Hit 130 against
            // dodge 10 gives -20, which can't be dodged and instead raises the damage to 120
            // percent.
            if (m > static_cast<float>(r)) {
                SendEvent(CharacterDodge{sufferer});
                type = DamageType::dodge;
                d = 0;
                break;
            }
            if (m < 0) d = d * (a._hit - s._dodge) / 100;

            d = d * ((100 - pierce) * 200 / DefenceDenominator(a, s)) / 100;
            d = d * a._attackDamageRate / 100;
            if (a._critRate > static_cast<float>(Roll())) {
                crit = true;
                d = d * a._critDamage / 100;
                if (hitPower != -1) sufferer->GetHitted(hitPower * a._hitPower * 1.2f, d);
                if (attackerIsPlayer) SendEvent(PlayerCritEvent{d, sufferer});
            } else if (hitPower != -1) {
                sufferer->GetHitted(hitPower * a._hitPower, d);
            }
            // Lifesteal returns at least 1 however small the hit: 2 percent of 20 would be 0.4,
            // but 1 is restored.
            if (a._steal > 0 && attacker) attacker->RestoreHP(std::max(a._steal * d / 100, 1.f));
            // After crit and lifesteal: neither multiplied nor stolen.
            d = d + a._atk_HPRate / 100 * a.MaxHP;
            // Both events carry the figure with the health bonus but before the threshold
            // conversion below; PlayerCritEvent went out without the bonus.
            if (attackerIsPlayer) SendEvent(PlayerAttackHitEvent{d, sufferer});
            if (sufferIsPlayer) SendEvent(PlayerAttackedEvent{d, attacker});
            break;
        }
        // Defence counts, but there is no dodge, crit, lifesteal or hit reaction.
        case DamageType::normal:
            d = d * 200 / DefenceDenominator(a, s);
            break;
        // Defence is ignored, though the reductions above still apply.
        case DamageType::posion:
        case DamageType::posion_orgin:
            SendEvent(SomeoneBePosioned{sufferer, sufferer->posionCount, d});
            break;
        case DamageType::burn:
        case DamageType::burn_orgin:
            if (attackerIsPlayer) {
                d = d * playerModel_->BurnDamageRate.Value() / 100;
                SendEvent(SomebodyBeBurnt{d, sufferer});
            }
            break;
        case DamageType::trueDamage:
            // Going back to the raw argument discards the reductions applied before the switch.
            d = damage;
            break;
        case DamageType::dodge:
            break;
    }

    // Levels are tested from the highest down. At level 9 a hit of 100 adds 20 to the shield and
    // leaves 80, of which 72 goes out with PlayerDamageTurnMP and 8 stays as damage. Below level 3
    // the split is 90 and 10.
    if (sufferIsPlayer && playerModel_->damage_threshold.Value()) {
        const int level = playerModel_->GetSkillLevel(41);
        if (level >= 9) {
            playerModel_->Shield.SetValue(playerModel_->Shield.Value() + d * 0.2f);
            d = d * 0.8f;
        } else if (level >= 6) {
            d = d * 0.8f;
        } else if (level >= 3) {
            d = d * 0.9f;
        }
        SendEvent(PlayerDamageTurnMP{d * 0.9f});
        d = d * 0.1f;
    }

    // Also catches NaN from broken table values.
    if (!(d >= 0)) d = 0;
    // Brings an infinite result down to a finite one before it reaches the totals and the
    // sufferer.
    d = std::min(d, FLT_MAX);
    if (recording_) {
        // The player is tested first, and a hit on a companion adds to neither total.
        if (sufferIsPlayer)
            stats_.allDamage_player += d;
        else if (sufferer->myCamp == WhichCamp::enemy)
            stats_.allDamage_enemy += d;
    }
    sufferer->Damaged1(d, type, crit);
}

void DamageSystem::BeginBattleRecord() {
    // A battle started over one still open (the preview starts its own) ends that one first.
    EndBattleRecord();
    recording_ = true;
    stats_.startTime = static_cast<float>(timeSystem_ ? timeSystem_->CurrentSeconds() : 0);
    stats_.startHP = playerModel_ ? playerModel_->currentHP.Value() : 0;
    stats_.startMP = playerModel_ ? playerModel_->currentMP.Value() : 0;
    stats_.allDamage_enemy = 0;
    stats_.allDamage_player = 0;
    const int level = levelSystem_ ? levelSystem_->Level.Value() : 0;
    const int step = processSystem_ ? processSystem_->levelStep : 0;
    // Steps are shown from 1, so levelStep 0 reads as step 1.
    stats_._des = "第 " + std::to_string(level) + " 关，第 " + std::to_string(step + 1) + " 步";
}

void DamageSystem::EndBattleRecord() {
    if (!recording_) return;
    // Cleared before the export, so later end events return early.
    recording_ = false;
    stats_.endTime = static_cast<float>(timeSystem_ ? timeSystem_->CurrentSeconds() : 0);
    stats_.endHP = playerModel_ ? playerModel_->currentHP.Value() : 0;
    stats_.endMP = playerModel_ ? playerModel_->currentMP.Value() : 0;
    ExportDPS();
}

void DamageSystem::ExportDPS() {
    stats_.ExportDPS(playerModel_ ? playerModel_->HP() : 0, playerModel_ ? playerModel_->MP() : 0);
}

void DamageSystem::RecordOpenBattle() {
    if (!recording_) return;
    // The mark must be added before closing, because closing exports the description. The next
    // battle writes a new one.
    stats_._des += "（未结束）";
    EndBattleRecord();
}

// Returns the path written, or an empty string when writing fails.
std::string DamageSystem::ExportData() {
    const auto folder = settings_ ? settings_->ExportFolder() : std::filesystem::path("exports");
    const auto file = StatisticsFileFor(folder, std::chrono::system_clock::now());
    if (!ExportData(file.string())) return {};
    engine::log::Info("战斗统计已导出：" + file.string());
    return file.string();
}

bool DamageSystem::ExportData(const std::string& file) {
    return WriteStatisticsWorkbook(file, stats_, damageFor_player_, damageFor_enemy_);
}

// Base damage plus attack and ability power, each times its coefficient: base 20 with ATK 50 and
// ADCoe 0.6 gives 50 when AP is 0. ATK() and AP() include the in-battle bonuses. A missing table
// or row gives 0.
float DamageSystem::CalculateDamage(int skillID, const CharactorProp& prop, float /*DamageRate*/) {
    // Tables put in place without a DataAlready (a scene built later) are found here.
    if (!skillData_)
        if (auto* data = GetModel<IDataModel>()) skillData_ = data->skillData();
    if (!skillData_) return 0;
    const auto* row = skillData_->GetValue(skillID);
    if (!row) return 0;
    // Only the first entry of each list is used, and an empty list counts as 0.
    auto first = [](const std::vector<float>& v) { return v.empty() ? 0.f : v[0]; };
    return first(row->BaseDamage) + prop.ATK() * first(row->ADCoe) + prop.AP() * first(row->APCoe);
}

}  // namespace tarnwick
