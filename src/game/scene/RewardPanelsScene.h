#pragma once

namespace engine {
class Node;
}

namespace tarnwick {

// The reward panels under the in-run layer: the card window ("CardWindow"), the three blessing
// windows ("UpgradeWindow", "UpgradeWindow2", "UpgradeWindow3") and the boss reward panel
// ("MovePanel/BossAwardPanel"). All start hidden; their events or the statue open them.
void BuildRewardPanels(engine::Node& game);

}  // namespace tarnwick
