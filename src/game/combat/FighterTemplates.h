#pragma once
#include <memory>

namespace engine {
class Engine;
class Node;
class LayerMatrix;
}  // namespace engine

namespace tarnwick {

class Player;

// Addresses of the pooled fighter templates.
inline constexpr const char* kEnemyTemplate = "Character 0";
inline constexpr const char* kCompanionTemplate = "Character 1";

// Registers "Character 0" (enemy) and "Character 1" (companion) in the asset catalogue.
void RegisterFighterTemplates(engine::Engine& engine);

// The node tree of a pooled fighter, as the templates build it (companion: true for "Character 1").
std::unique_ptr<engine::Node> BuildFighterNode(bool companion);

// The player's fighter, built under parent (the ground), named "Player". It starts with the scene.
// It also gives the ground its floor (EnsureFighterFloor).
Player* CreatePlayerNode(engine::Node& parent);

// The floor the fighters stand on: a static box under the ground whose top is the ground's y 0
// (layer 0), made once ("Floor").
engine::Node* EnsureFighterFloor(engine::Node& ground);

// Which fighter layers touch: each attack area sees the bodies of the other side, enemies and the
// player's side block each other, the ground (layer 0) carries every body, and no fighter or
// attack area sees layer 15 (the dead).
void ConfigureCombatLayers(engine::LayerMatrix& layers);
// The game's physics world: the layers above, and solver iterations enough for fighters that stand
// on the ground and push against each other (fewer than the engine's default, which a crowd of 30
// fighters pays for in every step).
void ConfigureCombatPhysics(engine::Engine& engine);

}  // namespace tarnwick
