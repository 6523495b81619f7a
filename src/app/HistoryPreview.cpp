#include "app/HistoryPreview.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "game/data/IDataModel.h"
#include "game/frame/Tarnwick.h"
#include "game/home/HistoryPanel.h"

namespace tarnwick::app {

void HistoryPreview::After(engine::Engine& engine) {
    if (!open_ || done_ || !Tarnwick::Exists()) return;
    auto* data = Tarnwick::Interface().GetModel<IDataModel>();
    engine::Node* node = engine.Find("Canvas/Home/HistoryPanel");
    auto* panel = node ? node->GetComponent<HistoryPanel>() : nullptr;
    if (!data || !data->Loaded() || !panel) return;
    // A few frames of the home screen first, so its start-up has run.
    if (++homeFrames_ < 10) return;
    done_ = true;
    panel->Open();
    if (detail_ >= 0) panel->ShowDetail(detail_);
}

}  // namespace tarnwick::app
