/*
 * Puts the map events of a run into the scene and draws which kind comes next. A rest shows the
 * bonfire and a prayer shows the statue; both are placed at PlaceX and started through their
 * Bonfire component. A battle start is passed on to the spawner. Scene nodes are looked up again
 * before each use, so one that was absent at start can still be found later.
 */
#include "game/run/GameEventSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Engine.h"
#include "game/data/EventData.h"
#include "game/data/IDataModel.h"
#include "game/frame/ITimeSystem.h"
#include "game/frame/RunEvents.h"
#include "game/player/IPlayerModel.h"
#include "game/run/Bonfire.h"
#include "game/run/Test_CreatEnemy.h"

namespace tarnwick {

namespace {
constexpr float kReadyDelay = 0.2f;
constexpr int kEventKinds = 5;
}  // namespace

void GameEventSystem::OnInit() {
    playerModel_ = GetModel<IPlayerModel>();
    timeSystem_ = GetSystem<ITimeSystem>();
    dataModel_ = GetModel<IDataModel>();
    if (timeSystem_) timeSystem_->AddDelayTask(kReadyDelay, [this] { SendEvent(GameEventReady{}); });
    RegisterEvent<DataAlready>(
        [this](DataAlready) { eventData_ = dataModel_ ? dataModel_->eventData() : nullptr; });
    RegisterEvent<BattleStartEvent>([this](BattleStartEvent) { CreatEnemy(); });
    FindSceneNodes();
    if (!creatEnemyMgr_ || !bonfire || !statue)
        engine::log::Error(
            "map events: \"GameControllerMgr\", \"Game/GroundLevel/bonfire\" or "
            "\"Game/GroundLevel/statue\" is missing from the scene");
}

void GameEventSystem::FindSceneNodes() {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    if (!creatEnemyMgr_) creatEnemyMgr_ = e->Find("GameControllerMgr");
    if (!bonfire) bonfire = e->Find("Game/GroundLevel/bonfire");
    if (!statue) statue = e->Find("Game/GroundLevel/statue");
}

// Runs on each BattleStartEvent and can also be called directly; without a spawner it logs and
// leaves the battle empty.
void GameEventSystem::CreatEnemy() {
    FindSceneNodes();
    auto* spawner = creatEnemyMgr_ ? creatEnemyMgr_->GetComponent<Test_CreatEnemy>() : nullptr;
    if (!spawner) {
        engine::log::Error(
            "map events: no battle spawner on \"GameControllerMgr\"; the battle has no enemies");
        return;
    }
    spawner->CreatEnemy();
}

// The type tells the shared Bonfire component which event it stands for: 0 is the rest, 1 to 3 are
// the prayers. The node is moved before Init runs.
void GameEventSystem::Approach(engine::Node* object, int type, bool isContinue) {
    if (!object) return;
    object->SetLocalPosition({PlaceX, 0});
    if (auto* b = object->GetComponent<Bonfire>()) b->Init(type, isContinue);
}

void GameEventSystem::GetRest() {
    // Sent before the lookup, so listeners hear of the rest even when the scene has no bonfire.
    SendEvent(GetRestEvent{});
    FindSceneNodes();
    if (!bonfire) return;
    // Off and on again: a bonfire still in sight from the last rest starts over.
    bonfire->SetActive(false);
    bonfire->SetActive(true);
    Approach(bonfire.Get(), 0, false);
}

void GameEventSystem::PlaceStatue(int type, bool isContinue) {
    FindSceneNodes();
    // The bonfire is hidden first, even if there is no statue to show in its place.
    if (bonfire) bonfire->SetActive(false);
    if (!statue) return;
    statue->SetActive(true);
    Approach(statue.Get(), type, isContinue);
}

void GameEventSystem::GetPray() {
    PlaceStatue(1, false);
}
void GameEventSystem::GetPray2() {
    PlaceStatue(2, false);
}
void GameEventSystem::GetPray3(bool isContinue) {
    PlaceStatue(3, isContinue);
}

// Weighted draw: walks the running sum until it reaches r. With weights 10, 0 and 20 the sums are
// 10, 10 and 30, so r = 15 passes kinds 1 and 2 and returns 3.
int GameEventSystem::GetAGameEvent() {
    if (changeWeight) {
        // The weights are read once, so the event table must be there by the first draw. A kind
        // without a row gets weight 0.
        for (int kind = 1; kind <= kEventKinds; ++kind) {
            const EventDataRow* row = eventData_ ? eventData_->GetValue(kind) : nullptr;
            weightDict.emplace_back(kind, row ? row->Weight : 0);
        }
        changeWeight = false;
    }
    int sum = 0;
    for (const auto& [kind, weight] : weightDict) sum += weight;
    const int r = engine::Random::Instance().Range(0, sum + 1);
    int running = 0;
    for (const auto& [kind, weight] : weightDict) {
        running += weight;
        if (running >= r) return kind;
    }
    // Reached when no running sum gets up to r; the caller still receives a valid kind.
    return 1;
}

}  // namespace tarnwick
