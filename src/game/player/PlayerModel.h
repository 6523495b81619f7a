/*
 * Declares the concrete player model, which answers stat queries through const getters and changes
 * the player through skill, item and reset calls. Run start and battle end have separate resets,
 * because some stats last a whole run while others last a single battle.
 */
#pragma once
#include "game/player/IPlayerModel.h"

namespace tarnwick {

class PlayerModel : public IPlayerModel {
  public:
    float HP() const override;
    float DEF() const override;
    float Shield_Damage_Rate() const override;
    float Dodge() const override;
    float MP() const override;
    float MPSpendDecrease() const override;
    float MaxSpeed() const override;
    float AP_rate() const override;
    float ap_beforeTurn() const override;
    float AP() const override;
    int ATK() const override;
    float Atk_PlusDamage_HPRate() const override;
    float AttackDamage_Rate() const override;
    float AttackSpeed_Range() const override;
    float CritRate() const override;
    int CritDamage() const override;
    float Steal() const override;
    float CDDecrease() const override;
    int DamageDesRate() const override;
    int DamageDesCount() const override;
    float BurnTime() const override;

    void AddSkill(int skillID) override;
    bool GetSkill(int skillID) override;
    void LoadSkill(int skillID, int level) override;
    int GetSkillLevel(int skillID) const override;
    void ForgetSkill(int skillID) override;
    void ResetSkill() override;
    void AddItem(int itemID) override;

    // afterEach defaults to an empty std::function. Invoking an empty one throws
    // std::bad_function_call, so an implementation has to test it before calling it.
    void ApplyRunStartValues(const std::function<void(std::string_view stat)>& afterEach = {}) override;
    void ApplyBattleEndValues() override;

  protected:
    // Every stat already holds its value from construction.
    void OnInit() override {}
};

}  // namespace tarnwick
