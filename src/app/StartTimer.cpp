#include "app/StartTimer.h"

#include <chrono>
#include <cstdio>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/UIModule.h"
#include "game/data/IDataModel.h"
#include "game/frame/GameStartButtom.h"
#include "game/frame/Tarnwick.h"

namespace tarnwick::app {

namespace {

// Taken while the program's statics are set up, before main runs.
const auto kProcessStart = std::chrono::steady_clock::now();

}  // namespace

void StartTimer::After(engine::Engine& engine) {
    if (!on_ || done_) return;
    ++frames_;
    if (!Tarnwick::Exists()) return;
    auto* data = Tarnwick::Interface().GetModel<IDataModel>();
    if (!data || !data->Loaded()) return;
    engine::Node* button = engine.Find("Canvas/Home/Game/Game_Normal/Image/Button");
    auto* starter = button ? button->GetComponent<GameStartButtom>() : nullptr;
    // Active through a whole frame, so its start step has run.
    if (!starter || !starter->canClick) return;
    if (!engine.Module<engine::ui::UIModule>().Reachable(*button)) return;
    done_ = true;
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProcessStart).count();
    std::printf("开始按钮可以按下 (start button takes a press): %.0f ms after launch, frame %lld\n", ms, frames_);
    std::fflush(stdout);
}

}  // namespace tarnwick::app
