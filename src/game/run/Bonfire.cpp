/*
 * Runs a map object that the fighter walks up to. Init starts one routine, which looks at the
 * object's own local x once a frame, first takes away the fighter's top speed, then halts it and
 * opens the window that belongs to the step. The routine remembers the run it was started in and
 * gives up as soon as that run is over.
 */
#include "game/run/Bonfire.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/frame/RunEvents.h"
#include "game/player/IPlayerModel.h"
#include "game/run/IGameEventSystem.h"
#include "game/run/IProcessSystem.h"

namespace tarnwick {

namespace {

// The interface root's windows, by their paths below its node.
const char* WindowPath(int type) {
    switch (type) {
        case 0:
            return "Game/RestWindow";
        case 1:
            return "Game/UpgradeWindow";
        case 2:
            return "Game/UpgradeWindow2";
        default:
            return nullptr;
    }
}

}  // namespace

void Bonfire::Fetch() {
    // A set playerModel_ marks all three as fetched, so a later Init skips the lookups.
    if (playerModel_) return;
    playerModel_ = GetModel<IPlayerModel>();
    gameEventSystem_ = GetSystem<IGameEventSystem>();
    processSystem_ = GetSystem<IProcessSystem>();
}

void Bonfire::Init(int type, bool isContinue) {
    Fetch();
    // One approach at a time: a new step restarts the object.
    StopAllRoutines();
    // The run id is taken now, so a routine left over from an earlier run can tell that it is
    // stale.
    StartRoutine(Approach(type, isContinue, processSystem_->RunId()));
}

engine::Routine Bonfire::Approach(int type, bool isContinue, int runId) {
    for (;;) {
        if (!processSystem_->IsRunOn(runId)) co_return;
        const float x = GetNode().LocalPosition().x;
        // Above 4.4 nothing changes yet; from 4.4 down to just above 3.4 the speed cap is held at
        // 0; at 3.4 or below the fighter stops.
        if (x > SlowDownAt) {
            co_await engine::WaitFrame{};
            continue;
        }
        if (x > StopAt) {
            // The fighter stops accelerating and slows down; the cap is set again each frame.
            playerModel_->maxMoveSpeed = 0.f;
            co_await engine::WaitFrame{};
            continue;
        }
        playerModel_->CurrentMoveSpeed = 0.f;
        playerModel_->CanMove = false;
        if (processSystem_->IsRunOn(runId)) Open(type, isContinue);
        co_return;
    }
}

void Bonfire::Open(int type, bool isContinue) {
    // The third blessing has no window path here; the receiver of the event takes over.
    if (type == 3) {
        SendEvent(StartUpgrade3{isContinue});
        return;
    }
    const char* path = WindowPath(type);
    engine::Component* ui = gameEventSystem_ ? gameEventSystem_->mainUI.Get() : nullptr;
    // An unknown type, a missing interface root and a missing child all end up as a null window
    // and share the error below.
    engine::Node* window = path && ui ? ui->GetNode().Find(path) : nullptr;
    if (!window) {
        engine::log::Error(std::string("map object: the window ") + (path ? path : "?") +
                           " of the interface root is not there; nothing opens");
        return;
    }
    window->SetActive(true);
}

}  // namespace tarnwick
