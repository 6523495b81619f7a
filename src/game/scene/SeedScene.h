#pragma once

namespace engine {
class Node;
}

namespace tarnwick {

// On the home screen: the small "种子" button and the seed entry pop-up it opens
// ("Home/SeedButton", "Home/SeedPanel").
void BuildSeedEntry(engine::Node& home);
// The "每日挑战" button ("Home/DailyButton"); built before the game-type list, which covers it.
void BuildDailyButton(engine::Node& home);

}  // namespace tarnwick
