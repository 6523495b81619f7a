#pragma once
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace tarnwick::app {

// Taps nodes by path once the tables are loaded, one a few frames after the other, as a finger
// would: for screenshots of what a press opens. A path that cannot be tapped is said on stderr.
class TapDriver {
  public:
    explicit TapDriver(std::vector<std::string> paths) : paths_(std::move(paths)) {}
    void After(engine::Engine& engine);

  private:
    std::vector<std::string> paths_;
    std::size_t next_ = 0;
    int wait_ = 30;  // frames after the tables are in: the loading screen has faded away
};

}  // namespace tarnwick::app
