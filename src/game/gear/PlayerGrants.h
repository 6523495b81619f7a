#pragma once
// Small steps the item and card rules share on the player model.
#include <string_view>

#include "game/player/IPlayerModel.h"
#include "kit/ObservableValue.h"

namespace tarnwick::grant {

template <class T, class D>
void Add(kit::ObservableValue<T>& stat, D amount) {
    stat = static_cast<T>(stat.Value() + amount);
}

// Through the player's fighter (healing rate, caps, floating numbers); nothing without one.
void Heal(IPlayerModel& p, float hp);
void GainMana(IPlayerModel& p, float mp);

// Learns the skill of a uniformly chosen entry of the skill list once more, count times. With no
// skill learned there is nothing to choose: one line names who lost the levels.
void LevelUpRandomSkills(IPlayerModel& p, int count, std::string_view who);

}  // namespace tarnwick::grant
