#include "game/ui/TalkToPlayer.h"

#include "engine/scene/Node.h"
#include "game/ui/PanelWiring.h"

namespace tarnwick {

void TalkToPlayer::OnEnable() {
    if (engine::Node* b = dlcButton.Get()) b->SetActive(false);
    // Wired on the first showing only: wiring at every showing would stack one more listener
    // each time the notice comes back.
    if (wired_) return;
    wired_ = true;
    for (const char* path : {"Button/Orange", "Button/Green"}) panel::OnPress(GetNode(), path, [this] { Dismiss(); });
}

void TalkToPlayer::Dismiss() {
    panel::ClosePopup(GetNode());
    if (engine::Node* b = dlcButton.Get()) b->SetActive(true);
}

}  // namespace tarnwick
