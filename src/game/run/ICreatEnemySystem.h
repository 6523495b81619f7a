#pragma once
#include "kit/Architecture.h"

namespace engine {
class Node;
}

namespace tarnwick {

// Builds one fighter from the pool under the ground: an enemy from the tables with the omens
// applied, or a companion with given numbers. Both yield the fighter's node, or nullptr when none
// was made (no run in progress, a missing row or template).
class ICreatEnemySystem : public kit::ISystem {
  public:
    virtual engine::Node* CreatSomeone(int enemyID, int characterType, int enemyPropID, int enemyType) = 0;
    virtual engine::Node* CreatSomeone(int enemyID, int characterType, int level, int enemyType, float hp,
                                       float atk, float def) = 0;
};

}  // namespace tarnwick
