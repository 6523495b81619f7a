/*
 * Lets a button press ask for a rewarded advert, with canWatchAD as the gate between presses.
 * ShowAD closes the gate, and a delay task opens it again. A system or button that is not found
 * only has its own step skipped.
 */
#include "game/platform/Test_SDK.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "game/frame/ITimeSystem.h"
#include "game/platform/IAdvertService.h"
#include "game/platform/IAdvertSystem.h"

namespace tarnwick {

void Test_SDK::Start() {
    // ShowAD may come before the engine's start step; either way the step runs once.
    if (started_) return;
    started_ = true;
    adverts_ = GetSystem<IAdvertSystem>();
    time_ = GetSystem<ITimeSystem>();
    if (auto* service = GetSystem<IAdvertService>()) service->PreloadRewardedVideo(AdvertOrientation::Vertical);
    if (auto* button = GetComponent<engine::ui::Button>()) {
        engine::Weak<Test_SDK> self(this);
        button->onClick.AddListener([self] {
            if (Test_SDK* s = self.Get()) s->ShowAD();
        });
    }
}

void Test_SDK::ShowAD() {
    if (!canWatchAD) return;
    if (!started_) Start();
    // Closed before the request, so a press that comes in while the advert is being asked for is
    // already ignored.
    canWatchAD = false;
    if (adverts_) adverts_->ShowRewardedVideo(AdvertAsker::TestButton);
    engine::Weak<Test_SDK> self(this);
    auto again = [self] {
        if (Test_SDK* s = self.Get()) s->canWatchAD = true;
    };
    // Without a time system nothing could open the gate later, so it opens at once.
    if (time_)
        time_->AddDelayTask(kGuardSeconds, again);
    else
        again();
}

}  // namespace tarnwick
