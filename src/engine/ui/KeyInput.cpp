#include "engine/ui/KeyInput.h"

namespace engine::ui {

void KeyInput::OnInput() {
    // A listener may queue another press (a test, a replay): that one waits for the next frame.
    std::vector<Key> now;
    now.swap(queue_);
    for (Key k : now) onPress.Invoke(k);
}

}  // namespace engine::ui
