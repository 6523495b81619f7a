#pragma once
// Small pieces the skill rule files share: stat bonuses, level bands, subscriptions that end with
// the effect, delayed tasks that stay with their cast, damage, and casts made by rules.
#include <functional>
#include <string_view>

#include "engine/scene/Node.h"
#include "game/combat/CharacterTypes.h"
#include "game/frame/SkillEvents.h"
#include "game/frame/Tarnwick.h"
#include "game/skills/AllSkill.h"
#include "kit/ObservableValue.h"

namespace tarnwick::skillrules {

bool Alive(const Character* c);

template <class T>
void Add(kit::ObservableValue<T>& v, T amount) {
    v = v.Value() + amount;
}

// By level band: below 3, 3 to 5, 6 to 8, from 9.
template <class T>
T ByLevel(int level, T below3, T from3, T from6, T from9) {
    if (level >= 9) return from9;
    if (level >= 6) return from6;
    if (level >= 3) return from3;
    return below3;
}

// A subscription that ends when the effect goes back to the pool.
template <class E>
void Listen(AllSkill& s, std::function<void(E)> handler) {
    Tarnwick::Interface().RegisterEvent<E>(std::move(handler)).UnRegisterWhenDisabled(s.GetNode());
}

template <class E>
void Send(const E& e) {
    Tarnwick::Interface().SendEvent(e);
}

void DecreaseCD(int skillID, int percent);

// A delayed task of the timer service for this cast only: the pool may hand the instance to
// another cast before it runs, and then it does nothing.
void Later(AllSkill& s, float seconds, std::function<void(AllSkill&)> task);
// The same in a routine of the effect, so it ends with the effect.
void RunAfter(AllSkill& s, float seconds, std::function<void()> task);

void Deal(AllSkill& s, Character* attacker, Character* target, float amount, DamageType type,
          const char* label);

// A part of the caster's look by name ("Body/Hand", "Shield"); looks name their parts
// differently, so the last part of the path is also looked for anywhere in the fighter.
engine::Node* CasterPart(Character* caster, std::string_view path);
void PlaceAt(AllSkill& s, engine::Node* part);

float PlayerATK(const AllSkill& s);
float PlayerAP(const AllSkill& s);
// The first form of a cast by the player, with its attack and spell power now.
void CastAsPlayer(AllSkill& s, int skillID, int level);

}  // namespace tarnwick::skillrules
