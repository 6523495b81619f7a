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
// Skill effects. 11 touches the player's side, 12 the enemies; a friendly-side effect takes the
// other camp's layer so that it touches its caster's own side.
inline constexpr int EnemyEffect = 11;
inline constexpr int FriendEffect = 12;
// Thrown projectiles (and skill 2's children): enemy side, then friend side. They also land.
inline constexpr int EnemyThrown = 13;
inline constexpr int FriendThrown = 14;
// An effect on its way back to its caster.
inline constexpr int ReturningEffect = 16;
// Orbiting bodies that also knock enemy effects away.
inline constexpr int OrbitEffect = 17;
// A dead fighter: it lies on the ground and touches nothing else.
inline constexpr int Dead = 15;

}  // namespace tarnwick::layers
