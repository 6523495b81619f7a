/*
 * Works through a list of node paths, tapping one at a time with a countdown of frames in between.
 */
#include "app/TapDriver.h"

#include <cstdio>

#include "engine/scene/Engine.h"
#include "engine/ui/UIModule.h"
#include "game/data/IDataModel.h"
#include "game/frame/Tarnwick.h"

namespace tarnwick::app {

void TapDriver::After(engine::Engine& engine) {
    if (next_ >= paths_.size() || !Tarnwick::Exists()) return;
    auto* data = Tarnwick::Interface().GetModel<IDataModel>();
    if (!data || !data->Loaded()) return;
    // Tested before it is lowered: with 10, ten calls return and the eleventh taps.
    if (wait_-- > 0) return;
    const std::string& path = paths_[next_++];
    if (!engine.Module<engine::ui::UIModule>().TapPath(path))
        std::fprintf(stderr, "--tap: \"%s\" cannot be tapped (missing, hidden or covered)\n", path.c_str());
    wait_ = 10;
}

}  // namespace tarnwick::app
