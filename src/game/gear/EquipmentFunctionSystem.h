#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Weak.h"
#include "game/gear/IEquipmentFunctionSystem.h"
#include "kit/Unregister.h"

namespace tarnwick {

class Character;
class EquipmentData;
class IDamageSystem;
class IGameContinueSystem;
class ILevelSystem;
class IPlayerModel;
class ISkillSystem;
class ITimeSystem;

class EquipmentFunctionSystem : public IEquipmentFunctionSystem {
  public:
    void EquipmentFunction(int equipmentID) override;
    void PotionFunction(int potionID) override;
    void OtherFunction(int ID) override;
    void OtherFunction(int ID, float value) override;
    void UpgradeFunction(int ID, float value) override;
    void ClearFunction() override;
    void EatSkillFunc(int skillID, int skillLevel) override;
    void EatSkillAndSaveFunc(int skillID, int skillLevel) override;

    // Installed reactions, each one registration on the bus or on a value.
    std::size_t ReactionCount() const { return skillFunction.Size(); }

    // Enemies already marked by weapon 1001; a handle reads empty once its fighter is gone.
    std::vector<engine::Weak<Character>> enemiesEffected;
    // Counters of the system itself: they outlive ClearFunction.
    int equipment_1002 = 0;
    int _profress1001 = 0;
    int _profress1002 = 0;
    bool _func10023 = true;
    int _func10029 = 1;
    int _func10030 = 1;
    int _func10032 = 1;
    int _func10053 = 0;
    int _func10055 = 0;
    bool _func10059 = false;
    bool _hurted = false;

  protected:
    void OnInit() override;

  private:
    template <class E>
    void On(std::function<void(const E&)> reaction);
    template <class T>
    void Watch(kit::ObservableValue<T>& value, std::function<void(const T&)> reaction);

    // Runs later unless the reactions were cleared in between (a new run, a reset).
    void Later(float seconds, std::function<void()> task);
    // Runs later only while the battle that asked for it still goes on: a one-battle bonus undone
    // after its battle ended would take from the next battle's values, or below zero.
    void LaterInBattle(float seconds, std::function<void()> task);

    Character* PlayerFighter() const;
    void Heal(float hp) const;
    void Mana(float mp) const;
    // Casts at a level with the given attack and spell power, from the player's position.
    void Cast(int skillID, int level, float atk, float ap) const;
    void Cast(int skillID, int level) const;
    // Casts with a given value on a fighter.
    void CastOn(int skillID, float value, Character* on) const;
    void Hurt(Character* target, float damage, int type, const char* source) const;
    bool InBattle() const;

    void Weapon(int id);
    void Armor(int id);
    void ItemPassive(int id, float v);

    IGameContinueSystem* gameContinueSystem = nullptr;
    IPlayerModel* playerModel = nullptr;
    ITimeSystem* timeSystem = nullptr;
    ISkillSystem* skillSystem = nullptr;
    ILevelSystem* levelSystem = nullptr;
    IDamageSystem* damageSystem = nullptr;
    const EquipmentData* equipmentData = nullptr;
    kit::UnregisterList skillFunction;

    // Bumped by every clear, and by every battle start and end.
    std::uint64_t installs_ = 0;
    std::uint64_t battles_ = 0;
};

}  // namespace tarnwick
