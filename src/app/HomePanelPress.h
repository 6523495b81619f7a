#pragma once
#include <string>

namespace engine {
class Engine;
}

namespace tarnwick::app {

// --open-home: once the tables are loaded, taps the home button of the equipment locker ("locker")
// or the shop ("shop") with the pointer, as a player would; for looking at those panels.
class HomePanelPress {
  public:
    explicit HomePanelPress(std::string which) : which_(std::move(which)) {}
    void After(engine::Engine& engine);

  private:
    std::string which_;
    int readyFrames_ = 0;
    bool done_ = false;
};

}  // namespace tarnwick::app
