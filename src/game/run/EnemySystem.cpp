/*
 * Keeps track of whether a battle is being fought and announces its end, and holds the character
 * templates that others ask for. BeginBattle opens a battle and sets EnemyCount; the observer on
 * that count calls EnemyClear, which waits a moment once no enemy is left and then sends
 * LevelStepEnd and BattleEndEvent in that order. Starting, ending or resetting the game closes the
 * battle, and a pending announcement then does nothing.
 */
#include "game/run/EnemySystem.h"

#include <string>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/frame/CombatEvents.h"
#include "game/frame/ITimeSystem.h"
#include "game/frame/RunEvents.h"
#include "game/player/IPlayerModel.h"
#include "game/run/IProcessSystem.h"
#include "game/run/RunCalls.h"

namespace tarnwick {

namespace {
constexpr float kClearDelay = 1.5f;
}

void EnemySystem::OnInit() {
    playerModel_ = GetModel<IPlayerModel>();
    timeSystem_ = GetSystem<ITimeSystem>();
    processSystem_ = GetSystem<IProcessSystem>();
    EnemyCount.Register([this](const int& count) { EnemyClear(count); });
    RegisterEvent<DataAlready>([this](DataAlready) { LoadTemplates(); });
    RegisterEvent<GameStartEvent>([this](GameStartEvent) { EndBattle(); });
    RegisterEvent<GameEndEvent>([this](GameEndEvent) { EndBattle(); });
    RegisterEvent<GameResetEvent>([this](GameResetEvent) { EndBattle(); });
}

void EnemySystem::LoadTemplates() {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    for (int sort : enemySortLists) {
        e->Assets().Load<engine::NodeTemplate>("Character " + std::to_string(sort),
                                               [this, sort](std::shared_ptr<engine::NodeTemplate> t) {
                                                   // A failed load stores nothing, so the ready event
                                                   // below is held back until there are as many
                                                   // templates as listed sorts. The loads may finish in
                                                   // any order.
                                                   if (!t) return;
                                                   EnemyList[sort] = std::move(t);
                                                   if (EnemyList.size() == enemySortLists.size())
                                                       SendEvent(CharacterLoadReadyEvent{&enemySortLists});
                                               });
    }
}

const engine::NodeTemplate* EnemySystem::GetCharacter(int sort) const {
    auto it = EnemyList.find(sort);
    return it == EnemyList.end() ? nullptr : it->second.get();
}

int EnemySystem::BeginBattle(int enemyCount) {
    // A new id makes delayed tasks of earlier battles fail IsBattleOn. All battle fields are set
    // before EnemyCount, since that assignment can call EnemyClear at once.
    ++battleId_;
    battleOn_ = true;
    clearScheduled_ = false;
    battleRun_ = processSystem_ ? processSystem_->RunId() : 0;
    EnemyCount = enemyCount;
    // A battle without enemies ends like a cleared one; an unchanged count would never say so.
    if (enemyCount <= 0) EnemyClear(EnemyCount.Value());
    return battleId_;
}

bool EnemySystem::IsBattleOn(int battleId) const {
    return battleOn_ && battleId == battleId_ && processSystem_ && processSystem_->IsRunOn(battleRun_);
}

void EnemySystem::EnemyClear(int count) {
    // With the player dead, an empty field does not count as a win, so no end is scheduled.
    if (count > 0 || !runcall::PlayerAlive(playerModel_)) return;
    // For a negative count this changes the value and can re-enter the method through the
    // observer; clearScheduled_ then keeps the outer call from adding a second task.
    EnemyCount = 0;
    if (clearScheduled_ || !IsBattleOn(battleId_)) return;
    clearScheduled_ = true;
    const int battle = battleId_;
    timeSystem_->AddDelayTask(kClearDelay, [this, battle] {
        // The battle may have been closed or replaced during the delay, so the id taken when
        // scheduling is checked again.
        if (!IsBattleOn(battle)) return;
        // Closed before the events go out, so a handler that begins the next battle does not have
        // it switched off afterwards.
        EndBattle();
        SendEvent(LevelStepEnd{});
        SendEvent(BattleEndEvent{});
    });
}

}  // namespace tarnwick
