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
    // The first tap waits firstWait frames after the tables are in (the loading screen fades in 30).
    TapDriver(std::vector<std::string> paths, int firstWait = 30) : paths_(std::move(paths)), wait_(firstWait) {}
    void After(engine::Engine& engine);

  private:
    std::vector<std::string> paths_;
    std::size_t next_ = 0;
    int wait_;
};

}  // namespace tarnwick::app
