#pragma once
#include <string>

namespace tarnwick {

// The fighting stats of one fighter. Rates are percentages (100 = 100 %). The damage pipeline
// reads the plain fields (`def`, not DEF()); the sums are for the fighters' own uses.
struct CharactorProp {
    bool canHealing = true;
    int charactorID = 0;
    std::string charactorName;
    int Level = 0;
    float MaxHP = 1;
    float currentHP = 1;
    float MaxMP = 1;
    float currentMP = 1;
    float def = 0;
    float def_inBattle = 0;
    float _releaseDamageRate = 0;
    float atk = 0;
    float atk_inBattle = 0;
    int ATK_times = 1;
    float _attackDamageRate = 100;
    float _atk_HPRate = 0;
    float ap = 0;
    float ap_inBattle = 0;
    float _posionWeak = 100;
    float _weapon01Weak = 100;
    float Weight = 0;
    float _hitPower = 200;
    float attackType = 0;
    float _attackSpeedRate = 100;
    float _critRate = 0;
    float _critDamage = 0;
    float _dodge = 0;
    float _pierce = 0;
    float _pierceRate = 0;
    float _steal = 0;
    float _hit = 100;
    float _damageDesRate = 0;
    float _damageDesCount = 0;
    float _weightRate = 0;
    float _resotreHPRate = 0;
    int _skillLevel = 0;
    float _shieldDamageRate = 0;

    float DEF() const { return def + def_inBattle; }
    float ATK() const { return atk + atk_inBattle; }
    float AP() const { return ap + ap_inBattle; }
};

}  // namespace tarnwick
