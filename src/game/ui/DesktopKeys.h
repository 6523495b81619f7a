#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/KeyInput.h"
#include "game/frame/IControllerExtension.h"

namespace tarnwick {

// The keyboard of a desktop build, as a finger on the buttons it stands for: during a run, space
// presses the speed button, escape the pause button (or, with the settings open, their close
// button), 1 to 4 the skill slots; on the home screen escape closes the locker or the shop. A
// key presses through the interface like a tap, so a hidden or covered button is not pressed.
class DesktopKeys : public IControllerExtension {
  public:
    struct Situation {
        bool inRun = false;
        bool settingsOpen = false;
    };
    // The buttons a key would press, first one reachable wins; none for keys that do nothing.
    static std::vector<std::string> PathsFor(engine::ui::Key key, const Situation& now);

    void Start() override;
    void OnDestroy() override;
    // Whether the last key pressed something.
    bool LastPressed() const { return lastPressed_; }

  private:
    void OnKey(engine::ui::Key key);
    Situation Now() const;
    std::uint64_t listener_ = 0;
    bool lastPressed_ = false;
};

}  // namespace tarnwick
