#pragma once

namespace engine {
class Engine;
class Node;
}  // namespace engine

namespace tarnwick {

// The scene nodes of the run flow: "Game/GroundLevel" (tagged "GroundLevel", where fighters
// stand) with the map objects "bonfire" and "statue", and "GameControllerMgr" with the battle
// spawner, and, waiting out of sight, the book of choices and the chest. Must run before the container is
// built, whose systems find these nodes when they initialise. Building twice adds nothing.
void BuildRunSceneNodes(engine::Engine& engine);

class Test_Book;
class Test_Chest;

// The book of choices and the treasure chest with their parts, under parent. BuildChest gives
// the chest itemCount items; the chest sits on a stand node of its own.
Test_Book* BuildBook(engine::Node& parent);
Test_Chest* BuildChest(engine::Node& parent, int itemCount);

}  // namespace tarnwick
