#include "app/HomePanelPress.h"

#include <cstdio>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/UIModule.h"
#include "game/data/IDataModel.h"
#include "game/frame/Tarnwick.h"

namespace tarnwick::app {

void HomePanelPress::After(engine::Engine& engine) {
    if (which_.empty() || done_ || !Tarnwick::Exists()) return;
    auto* data = Tarnwick::Interface().GetModel<IDataModel>();
    if (!data || !data->Loaded()) return;
    // The home screen wires its buttons a frame after the tables; the home slides in meanwhile.
    if (++readyFrames_ < 60) return;
    done_ = true;
    const char* button = which_ == "shop" ? "Canvas/Home/Game/Game_Normal/Image/Button (3)"
                                          : "Canvas/Home/Game/Game_Normal/Image/Button (2)";
    engine::Node* n = engine.Find(button);
    if (!n || !engine.Module<engine::ui::UIModule>().Tap(*n))
        std::fprintf(stderr, "--open-home: could not tap %s\n", button);
}

}  // namespace tarnwick::app
