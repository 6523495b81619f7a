#pragma once
// What the reward panels share in showing their texts.
#include <string>

#include "engine/scene/Weak.h"

namespace engine {
class Node;
}

namespace tarnwick {

// Types text out on the node's typing text, or sets it at once on a plain label.
void ShowTyped(const engine::Weak<engine::Node>& node, const std::string& text);

// A blessing's gold price after it has been bought `bought` times: each purchase raises it by half
// the table price, truncated.
int BlessingPrice(int tablePrice, int bought);

}  // namespace tarnwick
