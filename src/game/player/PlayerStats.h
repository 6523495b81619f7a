#pragma once
// Every stat of the player, once: the member declarations of IPlayerModel and the reset table the
// run flow walks are both expanded from this list, so a stat cannot exist in one and miss the other.
//
// Rows are in the order the run reset and the battle-end reset apply them.
//   VALUE: an observable value; PLAIN: a plain field.
//   Columns: type, name, value when constructed, value at run start, value after every battle.
//   keep   the reset leaves the stat alone
//   byRun  the run flow sets it itself: it needs the difficulty row, or has to act before the value
//          changes (HP_normal, currentHP, mP at run start; Shield keeps ShieldStayRate percent after
//          LoseShieldOnBattleEnd was sent)
//   empty  the list is emptied (the skill list through ResetSkill, so ResetSkillEvent goes out)
// A one-battle value starts every run at its after-battle value, before the fighter initialises from
// it: otherwise the first run of a launch would see the constructed value (mana 300 on top of the
// base) where every later run sees the cleared one.

// clang-format off
#define TARNWICK_PLAYER_STATS(VALUE, PLAIN)                                                             \
    /* run state */                                                                                      \
    PLAIN(bool,                      canDie,                     true,     true,   keep)                 \
    VALUE(float,                     GameSpeed,                  1,        keep,   keep)                 \
    VALUE(bool,                      InGame,                     false,    true,   keep)                 \
    PLAIN(bool,                      inBattle,                   false,    false,  false)                \
    PLAIN(::tarnwick::PlayerHandle,  Player,                     {},       keep,   keep)                 \
    VALUE(std::string,               Name,                       "KVR",    keep,   keep)                 \
    VALUE(bool,                      IsWalking,                  false,    keep,   keep)                 \
    VALUE(bool,                      CanMove,                    true,     true,   keep)                 \
    VALUE(bool,                      CanHitted,                  true,     true,   true)                 \
    PLAIN(::tarnwick::SkillList,     skillList,                  {},       empty,  keep)                 \
    PLAIN(std::vector<int>,          itemList,                   {},       empty,  keep)                 \
    PLAIN(::tarnwick::CharacterList, Survent_Normal,             {},       keep,   keep)                 \
    PLAIN(::tarnwick::CharacterList, Survent_Range,              {},       keep,   keep)                 \
    VALUE(int,                       Gold,                       0,        0,      keep)                 \
    VALUE(float,                     GoldRate,                   100,      keep,   keep)                 \
    VALUE(int,                       RestPoint,                  2,        2,      keep)                 \
    /* health, defence and damage taken */                                                               \
    VALUE(float, HP_normal,                                      800,      byRun,  keep)                 \
    VALUE(float, HP_fill,                                        0,        0,      0)                    \
    VALUE(float, currentHP,                                      10,       byRun,  keep)                 \
    VALUE(int,   RestoreHP_Rate,                                 100,      100,    keep)                 \
    VALUE(float, hp_BattleRestore_rate,                          0,        0,      keep)                 \
    VALUE(float, hp_BattleRestore_count,                         0,        0,      keep)                 \
    VALUE(float, def,                                            50,       50,     keep)                 \
    VALUE(float, def_inBattle,                                   0,        keep,   0)                    \
    VALUE(float, def_BattleADD,                                  0,        keep,   0)                    \
    VALUE(float, Shield,                                         0,        0,      byRun)                \
    VALUE(float, ShieldStayRate,                                 0,        0,      keep)                 \
    VALUE(float, shield_Damage_Rate,                             0,        0,      keep)                 \
    VALUE(float, shield_Damage_Rate_oneBattle,                   0,        0,      keep)                 \
    VALUE(float, dodge,                                          0,        0,      keep)                 \
    VALUE(float, dodge_inBattle,                                 0,        keep,   0)                    \
    VALUE(int,   damageDesRate,                                  0,        0,      keep)                 \
    VALUE(int,   damageDesRate_OneHitted,                        0,        keep,   keep)                 \
    VALUE(int,   damageDesRate_OneBattle,                        0,        0,      0)                    \
    VALUE(float, damageDesRate_professional,                     0,        keep,   keep)                 \
    VALUE(int,   damageDesCount,                                 0,        0,      keep)                 \
    VALUE(int,   damageDesCount_OneHitted,                       0,        keep,   keep)                 \
    VALUE(int,   damageDesCount_OneBattle,                       0,        0,      0)                    \
    VALUE(float, damageRelease_Rate,                             0,        0,      keep)                 \
    VALUE(float, damageRelease_Range_Rate,                       0,        0,      keep)                 \
    VALUE(bool,  damage_threshold,                               false,    keep,   false)                \
    /* mana and skill cost */                                                                            \
    VALUE(float, mP,                                             300,      byRun,  keep)                 \
    VALUE(float, mP_oneBattle,                                   300,      0,      0)                    \
    VALUE(float, mP_rate,                                        100,      100,    keep)                 \
    VALUE(float, currentMP,                                      50,       keep,   keep)                 \
    VALUE(float, mp_BattleRestore_rate,                          0,        0,      keep)                 \
    VALUE(float, mp_BattleRestore_count,                         0,        0,      keep)                 \
    VALUE(float, mPSpendDecrease,                                0,        0,      keep)                 \
    VALUE(float, mPSpendDecrease_OneSkill,                       0,        0,      keep)                 \
    VALUE(float, mPSpendDecrease_OneBattle,                      0,        0,      0)                    \
    /* movement */                                                                                       \
    VALUE(float, CurrentMoveSpeed,                               0,        keep,   keep)                 \
    VALUE(float, maxMoveSpeed,                                   10,       10,     keep)                 \
    VALUE(float, maxMoveSpeed_OneAttack,                         0,        keep,   keep)                 \
    VALUE(float, maxMoveSpeed_OneBattle,                         0,        0,      0)                    \
    VALUE(float, maxMoveSpeed_EveryBattle,                       0,        0,      keep)                 \
    VALUE(float, AimMoveSpeed,                                   10,       keep,   keep)                 \
    /* attack */                                                                                         \
    VALUE(int,   atk,                                            20,       20,     keep)                 \
    VALUE(float, atk_OneBattle,                                  0,        0,      0)                    \
    VALUE(int,   atk_Rate,                                       100,      100,    keep)                 \
    VALUE(float, atk_Rate_OneBattle,                             0,        0,      0)                    \
    VALUE(int,   apTurnAtk_Rate,                                 0,        0,      keep)                 \
    VALUE(float, atk_PlusDamage_HPRate,                          0,        0,      keep)                 \
    VALUE(float, atk_PlusDamage_HPRate_oneBattle,                0,        0,      0)                    \
    VALUE(float, atk_PlusDamage_HPRate_withShieldRate_oneBattle, 100,      100,    100)                  \
    VALUE(int,   attackTimes,                                    1,        1,      keep)                 \
    VALUE(float, attackDamage_Rate,                              100,      100,    keep)                 \
    VALUE(float, attackDamage_Rate_Rate,                         100,      100,    keep)                 \
    VALUE(float, attackDamage_Rate_OneBattle,                    0,        0,      0)                    \
    VALUE(float, ATKDamage_Rate,                                 100,      100,    keep)                 \
    VALUE(float, attackSpeed_Range,                              100,      100,    keep)                 \
    VALUE(float, attackSpeed_Range_OneBattle,                    0,        0,      0)                    \
    VALUE(float, critRate,                                       0,        5,      keep)                 \
    VALUE(float, critRate_OneAttack,                             0,        keep,   0)                    \
    VALUE(float, critRate_OneBattle,                             0,        0,      0)                    \
    VALUE(int,   critDamage,                                     150,      200,    keep)                 \
    VALUE(int,   critDamage_OneBattle,                           0,        0,      0)                    \
    VALUE(float, steal,                                          0,        0,      keep)                 \
    VALUE(float, steal_OneAttack,                                0,        keep,   keep)                 \
    VALUE(float, steal_OneBattle,                                0,        0,      0)                    \
    VALUE(float, steal_OnLowHealth,                              0,        0,      keep)                 \
    VALUE(float, steal_OnCrit,                                   0,        0,      keep)                 \
    /* spells and skills */                                                                              \
    VALUE(float, ap,                                             0,        0,      keep)                 \
    VALUE(float, ap_OneBattle,                                   0,        0,      0)                    \
    VALUE(float, ap_Fix,                                         100,      100,    keep)                 \
    VALUE(float, ap_Rate,                                        100,      100,    keep)                 \
    VALUE(float, ap_Rate_inBattle,                               0,        keep,   0)                    \
    VALUE(float, hpTurnAP_rate,                                  0,        0,      keep)                 \
    VALUE(bool,  skillCrit,                                      false,    false,  keep)                 \
    VALUE(float, SkillDamageRate,                                100,      100,    keep)                 \
    VALUE(int,   Level_plus,                                     0,        0,      keep)                 \
    VALUE(float, cDDecrease,                                     0,        0,      keep)                 \
    VALUE(float, cDDecrease_Rest,                                0,        keep,   keep)                 \
    VALUE(float, cDDecrease_OneBattle,                           0,        0,      0)                    \
    VALUE(float, cDDecrease_Rate,                                1,        1,      keep)                 \
    /* status effects and companions */                                                                  \
    VALUE(int,   posionPower,                                    1,        1,      keep)                 \
    VALUE(float, PosionTime,                                     1,        1,      keep)                 \
    VALUE(float, PosionSteal,                                    0,        0,      keep)                 \
    VALUE(float, BurnDamageRate,                                 100,      100,    keep)                 \
    VALUE(float, BurnAPRate,                                     30,       30,     keep)                 \
    VALUE(float, burnTime,                                       1,        1,      keep)                 \
    VALUE(float, burnTime_oneBattle,                             0,        0,      keep)                 \
    VALUE(int,   SummonCount,                                    3,        3,      keep)
// clang-format on
