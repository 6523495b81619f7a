#pragma once

namespace engine {
class Node;
}

namespace tarnwick {

// The home screen under "Canvas/Home": title, start and continue, locker and shop buttons, the
// game-type chooser with its list of cards, the difficulty arrows and the top strip. The locker
// and shop pop-ups are added beside it by the interface scene.
void BuildHomeScreen(engine::Node& home);

}  // namespace tarnwick
