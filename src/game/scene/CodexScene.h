#pragma once

namespace engine {
class Node;
}

namespace tarnwick {

// The codex: its button "AtlasButton" in the home screen's top-left corner and the panel
// "Test_Atlas", which waits beyond the right edge until the button slides it in.
void BuildCodex(engine::Node& home);

}  // namespace tarnwick
