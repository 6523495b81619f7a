#pragma once
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Engine;
}

namespace tarnwick::app {

// Parses "FRAME:PATH" (a node path below the scene root, such as
// "Canvas/Game/MovePanel/BossAwardPanel/AwardPanel/Image (0)"); false with a reason otherwise.
bool ParseTap(const std::string& text, std::pair<long long, std::string>& tap, std::string& error);

// Taps UI nodes by path at given frames, as a finger would, so a screenshot can show a panel after
// a press. A node that is missing or covered at its frame is reported on stderr and skipped.
class TapDriver {
  public:
    explicit TapDriver(std::vector<std::pair<long long, std::string>> taps) : taps_(std::move(taps)) {}
    void After(engine::Engine& engine);

  private:
    std::vector<std::pair<long long, std::string>> taps_;
    long long frame_ = 0;
};

}  // namespace tarnwick::app
