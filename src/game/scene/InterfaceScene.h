#pragma once

namespace engine {
class Node;
}

namespace tarnwick {

// The interface root on the canvas and the nodes it finds by path: the home screen with its start
// and continue buttons, the run's top bar and item buttons, and the panels of the later steps.
void BuildInterface(engine::Node& canvas);

}  // namespace tarnwick
