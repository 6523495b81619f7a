#pragma once
#include <utility>
#include <vector>

#include "game/run/IGameEventSystem.h"

namespace tarnwick {

class IPlayerModel;
class ITimeSystem;
class IDataModel;
class EventData;

class GameEventSystem : public IGameEventSystem {
  public:
    int GetAGameEvent() override;
    void CreatEnemy() override;
    void GetRest() override;
    void GetPray() override;
    void GetPray2() override;
    void GetPray3(bool isContinue) override;
    void Merchant() override {}

    // Where a map object appears, to walk towards the fighter from there.
    static constexpr float PlaceX = 10.f;

  protected:
    void OnInit() override;

  private:
    void PlaceStatue(int type, bool isContinue);
    static void Approach(engine::Node* object, int type, bool isContinue);

    // Finds the map objects and the spawner of the current scene where a handle is empty.
    void FindSceneNodes();

    engine::Weak<engine::Node> creatEnemyMgr_;
    IPlayerModel* playerModel_ = nullptr;
    ITimeSystem* timeSystem_ = nullptr;
    IDataModel* dataModel_ = nullptr;
    const EventData* eventData_ = nullptr;
    // Event kind 1 to 5 to its weight, in insertion order; read once, before the first draw.
    std::vector<std::pair<int, int>> weightDict;
    bool changeWeight = true;
};

}  // namespace tarnwick
