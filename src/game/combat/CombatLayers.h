#pragma once
// The physics layers of the fighters. The collision matrix, the templates and the rules that move
// a fighter between layers all name them from here.
namespace tarnwick::layers {

inline constexpr int Ground = 0;
// Enemies: their object and "Body", then "Body/AttackArea".
inline constexpr int Enemy = 7;
inline constexpr int EnemyAttack = 8;
// The player and companions, then their attack areas.
inline constexpr int Friend = 9;
inline constexpr int FriendAttack = 10;
// A dead fighter: it lies on the ground and touches nothing else.
inline constexpr int Dead = 15;

}  // namespace tarnwick::layers
