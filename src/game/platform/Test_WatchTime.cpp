/*
 * Keeps a text in step with the profile's advert count by rewriting it on enabling, at the start
 * and on each ADComplete event.
 */
#include "game/platform/Test_WatchTime.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/frame/UIEvents.h"
#include "game/player/IPlayerSaveModel.h"

namespace tarnwick {

void Test_WatchTime::OnEnable() {
    Show();
}

void Test_WatchTime::Start() {
    if (subscribed_) return;
    subscribed_ = true;
    // The lambda captures this, so the subscription has to end with the node.
    RegisterEvent<ADComplete>([this](ADComplete) { Show(); }).UnRegisterWhenDestroyed(GetNode());
    Show();
}

void Test_WatchTime::Show() {
    // Found pointers are kept; a failed lookup is tried again at the next call.
    if (!profile_) profile_ = GetModel<IPlayerSaveModel>();
    if (!text_) text_ = GetComponent<engine::ui::Text>();
    if (!profile_ || !text_) return;
    text_->SetText("已收看广告 " + std::to_string(profile_->playerSave_OutGame.WatchADTime) + " 次");
}

}  // namespace tarnwick
