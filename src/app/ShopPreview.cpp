/*
 * Polls each frame until a run is in progress and its layer is active, then opens the shop once
 * through the MainUI on the canvas.
 */
#include "app/ShopPreview.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "game/frame/Tarnwick.h"
#include "game/player/IPlayerModel.h"
#include "game/ui/MainUI.h"

namespace tarnwick::app {

void ShopPreview::After(engine::Engine& engine) {
    if (!on_ || opened_ || !Tarnwick::Exists()) return;
    auto* player = Tarnwick::Interface().GetModel<IPlayerModel>();
    engine::Node* game = engine.Find("Canvas/Game");
    // Once the run's layer is in: the home screen has slid away.
    if (!player || !player->InGame.Value() || !game || !game->ActiveSelf()) return;
    engine::Node* canvas = engine.Find("Canvas");
    auto* root = canvas ? canvas->GetComponent<MainUI>() : nullptr;
    if (!root) return;
    // Set only once the MainUI is found; until then later frames try again.
    opened_ = true;
    root->OpenShop();
}

}  // namespace tarnwick::app
