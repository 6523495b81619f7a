/*
 * Animates a currency number towards its target. The two panels feed CurrencyCounter from a bound
 * value: ShowAt sets the first number, each later change calls CountTo, and Update moves the shown
 * number frame by frame until it meets the target.
 */
#include "game/ui/GoldPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Text.h"
#include "game/combat/CombatMath.h"
#include "game/frame/ITimeSystem.h"
#include "game/player/IPlayerModel.h"
#include "game/player/IPlayerSaveModel.h"

namespace tarnwick {

engine::ui::Text* CurrencyCounter::Label() {
    engine::Node* n = GetNode().FindChild("Text");
    return n ? n->GetComponent<engine::ui::Text>() : nullptr;
}

void CurrencyCounter::SetScale(float s) {
    if (engine::Node* n = GetNode().FindChild("Text")) n->SetLocalScale({s, s});
}

void CurrencyCounter::ShowAt(int value) {
    shown_ = target_ = value;
    changeGold_ = false;
    SetScale(1);
    if (auto* t = Label()) t->SetText(std::to_string(value));
}

void CurrencyCounter::CountTo(int value) {
    target_ = value;
    changeGold_ = true;
}

void CurrencyCounter::Update(float dt) {
    if (!changeGold_) return;
    engine::Node* text = GetNode().FindChild("Text");
    // Widened to 64 bits so that the difference of two distant int values cannot overflow.
    const long long s = shown_, t = target_;
    if (s < t) {
        if (text) text->SetLocalScale({scale[0], scale[1]});
        // The step is twice the gap per second plus one. With dt 0.25 and a gap of 100 it is 51;
        // with a gap of 1 the sum is 1.5, and the lower bound of 1 keeps the number moving. The
        // min stops it from passing the target.
        const long long step = combat::Trunc(dt * static_cast<float>(t - s) * 2 + 1);
        shown_ = static_cast<int>(std::min(t, s + std::max(step, 1LL)));
    } else if (s > t) {
        if (text) text->SetLocalScale({scale[0], scale[1]});
        const long long step = combat::Trunc(dt * static_cast<float>(s - t) * 2 + 1);
        shown_ = static_cast<int>(std::max(t, s - std::max(step, 1LL)));
    }
    if (auto* label = Label()) label->SetText(std::to_string(shown_));
    // Also ends a run whose target equalled the shown number from the start, after one update.
    if (shown_ == target_) {
        SetScale(1);
        changeGold_ = false;
    }
}

void GoldPanel::Start() {
    auto* player = GetModel<IPlayerModel>();
    if (!player) return;
    ShowAt(player->Gold.Value());
    auto* time = GetSystem<ITimeSystem>();
    // The subscription may run a second later, when the panel could be gone; the weak reference is
    // tested before this is used.
    engine::Weak<engine::Component> self(this);
    auto subscribe = [self, this, player] {
        if (!self) return;
        player->Gold.Register([this](int v) { CountTo(v); }).UnRegisterWhenDestroyed(GetNode());
        // A change during the wait would otherwise be missed until the next one.
        CountTo(player->Gold.Value());
    };
    if (time)
        time->AddDelayTask(kSubscribeDelay, subscribe);
    else
        subscribe();
}

void SuperGoldPanel::Start() {
    auto* profile = GetModel<IPlayerSaveModel>();
    if (!profile) return;
    // Subscribes straight after the first display, so no change can slip in between and no
    // catch-up is needed.
    ShowAt(profile->SuperGold.Value());
    profile->SuperGold.Register([this](int v) { CountTo(v); }).UnRegisterWhenDestroyed(GetNode());
}

}  // namespace tarnwick
