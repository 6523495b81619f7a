#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/ui/Listeners.h"

namespace engine::ui {

// The few keyboard keys a desktop build reacts to. Anything else never reaches the game.
enum class Key : std::uint8_t { Space, Escape, Digit1, Digit2, Digit3, Digit4, F11 };

// Key presses, queued (by the window, by tests) and handed to the listeners in the input phase
// of the next frame, in the order they came. Held keys repeat nothing: one
// press, one delivery.
class KeyInput : public EngineModule {
  public:
    explicit KeyInput(Engine& /*engine*/) {}

    void Press(Key key) { queue_.push_back(key); }
    Listeners<Key> onPress;

    void OnInput() override;

  private:
    std::vector<Key> queue_;
};

}  // namespace engine::ui
