#pragma once

namespace engine {
class Node;
}

namespace tarnwick {

// The stops of a run under the in-run layer: "RestWindow", the shop pop-up "ShopWindow", the item
// bar "ItemPanel" and the item description pop-up "ItemDesPanel", each inactive until opened but
// the bar; and the notice pop-up "TalkToPlayer" under the home screen.
void BuildStopPanels(engine::Node& game, engine::Node& home);

}  // namespace tarnwick
