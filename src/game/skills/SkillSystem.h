#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "game/skills/ISkillSystem.h"

namespace tarnwick {

class IPlayerModel;
class IDataModel;
struct SkillDataRow;

class SkillSystem : public ISkillSystem {
  public:
    void UseSkill(int skillID, int level, float atk, float ap, engine::Vec3 position,
                  Character* caster) override;
    void UseSkill(int skillID, float damage, Character* caster) override;
    void UseSkillOnSkillWindow(int slot) override;
    float GetNormalDamage(int skillID, int level, float atk, float ap, int entry) const override;
    float CastCost(int skillID) const override;
    float CoolDownSeconds(int skillID) const override;
    std::string SkillDes(int skillID, bool inGame) const override;
    std::shared_ptr<const engine::NodeTemplate> GetSkill(int skillID) const override;

    int GetSkillSuperCount(int key) override;
    void SetSkillSuperCount(int key, int value) override;
    void AddSkillSuperCount(int key, int amount = 1) override;
    int GetSkillNormalCount(int skillID) override;
    void SetSkillNormalCount(int skillID, int value) override;
    void AddSkillNormalCount(int skillID, int amount = 1) override;

    // Effect templates whose loading has completed.
    int LoadedCount() const { return loadedCount_; }

  protected:
    void OnInit() override;

  private:
    void LoadSkills();
    const SkillDataRow* Row(int skillID) const;
    // Entry i of one of the row's damage arrays; a short array reads 0, logged once per skill.
    float Entry(const SkillDataRow& row, const std::vector<float>& values, int i) const;

    IPlayerModel* playerModel_ = nullptr;
    IDataModel* dataModel_ = nullptr;
    std::map<int, std::shared_ptr<const engine::NodeTemplate>> skillList;
    int loadedCount_ = 0;
    // Bumped at every load round, so a completion of an older round is not counted.
    int loadRound_ = 0;
    mutable std::set<int> shortArraysLogged_;
};

}  // namespace tarnwick
