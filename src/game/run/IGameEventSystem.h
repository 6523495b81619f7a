#pragma once
#include "engine/scene/Weak.h"
#include "kit/Architecture.h"

namespace engine {
class Component;
class Node;
}  // namespace engine

namespace tarnwick {

class Merchant;
class GroundLevel;

// The map events between battles: the bonfire of a rest step, the statue of a blessing step, the
// battle spawner on "GameControllerMgr", and the weighted draw of an event kind.
class IGameEventSystem : public kit::ISystem {
  public:
    // Never placed; kept for the map objects that may come.
    class Merchant* merchant = nullptr;
    // "Game/GroundLevel/bonfire" and "Game/GroundLevel/statue", found when the system initialises
    // and again whenever a scene built anew has replaced them. The system outlives the scene, so
    // every scene object it keeps is a weak handle.
    engine::Weak<engine::Node> bonfire;
    engine::Weak<engine::Node> statue;
    // Set by the ground-level marker when it first becomes active.
    engine::Weak<class GroundLevel> groundLevel;
    // The interface root, handed over at every run start; the map objects open its rest and
    // blessing windows ("Game/RestWindow", "Game/UpgradeWindow", "Game/UpgradeWindow2" below it).
    engine::Weak<engine::Component> mainUI;

    // A map-event kind 1 to 5 drawn by the weights of card rows 1 to 5.
    virtual int GetAGameEvent() = 0;
    // Starts the battle spawner on "GameControllerMgr".
    virtual void CreatEnemy() = 0;
    virtual void GetRest() = 0;
    virtual void GetPray() = 0;
    virtual void GetPray2() = 0;
    virtual void GetPray3(bool isContinue) = 0;
    virtual void Merchant() = 0;
};

}  // namespace tarnwick
