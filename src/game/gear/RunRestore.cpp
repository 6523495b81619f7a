/*
 * Keeps one flag up to date from run events: GameStartEvent sets it to isContinue, and whichever
 * of six later events comes first clears it.
 */
#include "game/gear/RunRestore.h"

#include "game/frame/RunEvents.h"

namespace tarnwick {

void RunRestore::Watch(kit::IArchitecture& container) {
    // Each handler holds its own reference, so the flag lives as long as they do.
    auto flag = restoring_;
    container.RegisterEvent<GameStartEvent>([flag](GameStartEvent e) { *flag = e.isContinue; });
    const auto over = [flag](auto) { *flag = false; };
    container.RegisterEvent<GameContinueEvent>(over);
    container.RegisterEvent<LevelStepEnd>(over);
    container.RegisterEvent<TriggerStep>(over);
    container.RegisterEvent<BattleStartEvent>(over);
    container.RegisterEvent<GameEndEvent>(over);
    container.RegisterEvent<GameResetEvent>(over);
}

}  // namespace tarnwick
