#pragma once
#include "game/combat/BattleStatistics.h"
#include "game/combat/CharactorProp.h"
#include "game/combat/IDamageSystem.h"

namespace tarnwick {

class IPlayerModel;
class ITimeSystem;
class ISkillSystem;
class ILevelSystem;
class IProcessSystem;
class ISettingsModel;
class SkillData;

class DamageSystem : public IDamageSystem {
  public:
    void Damage(Character* attacker, Character* sufferer, float damage, DamageType type,
                const std::string& source) override;
    void Damage(Character* attacker, Character* sufferer, float damage, DamageType type,
                const std::string& source, float hitPower) override;
    const DamageTotals& DamageFor_player() const override { return damageFor_player_; }
    const DamageTotals& DamageFor_enemy() const override { return damageFor_enemy_; }
    float CalculateDamage(int skillID, const CharactorProp& prop, float DamageRate) override;
    const BattleStatistics& Statistics() const override { return stats_; }
    void RecordOpenBattle() override;
    std::string ExportData() override;
    bool ExportData(const std::string& file) override;

  protected:
    void OnInit() override;

  private:
    // One hit: run once for the hit itself and once for each extra hit.
    void DamageOnce(Character* attacker, Character* sufferer, float damage, DamageType type,
                    const std::string& source, float hitPower);
    // The attacker or sufferer record: a fresh snapshot of the player model for the player.
    CharactorProp PlayerSnapshot() const;
    bool IsPlayer(const Character* c) const;
    void BeginBattleRecord();
    // Takes the end values and appends the battle (ExportDPS).
    void EndBattleRecord();
    void ExportDPS();

    IPlayerModel* playerModel_ = nullptr;
    ITimeSystem* timeSystem_ = nullptr;
    ISkillSystem* skillSystem_ = nullptr;
    const SkillData* skillData_ = nullptr;
    DamageTotals damageFor_player_;
    DamageTotals damageFor_enemy_;
    ILevelSystem* levelSystem_ = nullptr;
    IProcessSystem* processSystem_ = nullptr;
    ISettingsModel* settings_ = nullptr;
    BattleStatistics stats_;
    bool recording_ = false;
};

}  // namespace tarnwick
