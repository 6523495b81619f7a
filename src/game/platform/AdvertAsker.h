#pragma once

namespace tarnwick {

// Who asked for a rewarded advert: ADComplete pays only that one.
enum class AdvertAsker {
    TestButton,         // Test_SDK
    BossRewardRefresh,  // the boss reward panel's refresh button
    Revival,            // the defeat panel's revival button
};

}  // namespace tarnwick
