#pragma once
// Fighters in battle: damage, hits, crits, dodges, deaths, poison and burns.

#include "game/frame/EventTypes.h"

namespace tarnwick {

class Character;
class OtherCharacter;

struct EnemyBeDamaged {
    float damage = 0;
};
struct PlayerDamageTurnMP {
    float damageRelease = 0;
};
struct CharacterLoadReadyEvent {
    IntList enemies = nullptr;
};
struct EnemyDieEvent {
    Character* me = nullptr;
};
struct SummonDieEvent {};
struct PlayerDie {};
struct PlayerReborn {};
struct PlayerEnd {
    int time = 0;
};
struct LoseShieldOnBattleEnd {
    int shield = 0;
};
struct PlayerUpgradeEvent {};
struct SummonSomeNormalOneEvent {};
struct SomeoneBePosioned {
    Character* target = nullptr;
    int posionCount = 0;
    float damage = 0;
};
struct PlayerDamagedEvent {
    float damage = 0;
};
struct PlayerAttackedEvent {
    float damage = 0;
    Character* attacker = nullptr;
};
struct PlayerAttackHitEvent {
    float damage = 0;
    Character* target = nullptr;
};
struct PlayerWillAttackEvent {
    OtherCharacter* target = nullptr;
    bool isRange = false;
};
struct PlayerCritEvent {
    float damage = 0;
    Character* target = nullptr;
};
struct PlayerShieldBroken {};
struct PlayerLoseHP {
    float loseCount = 0;
};
struct CharacterDodge {
    Character* character = nullptr;
};
// A fighter's number for a hit was shown (after dodges and ticks are sorted out): what the
// battle's look and feel follows, never the rules.
struct FighterStruck {
    Character* sufferer = nullptr;
    float damage = 0;
    bool crit = false;
};
struct SomebodyBeBurnt {
    float damage = 0;
    Character* target = nullptr;
};

}  // namespace tarnwick
