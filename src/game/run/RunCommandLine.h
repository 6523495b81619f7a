#pragma once
#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace tarnwick {

class GameStartButtom;

// What the command line asks of the home screen: start a run (with a game type and difficulty
// picked first) or continue the saved one.
struct RunStartRequest {
    bool startRun = false;
    std::optional<int> gameType = std::nullopt;
    std::optional<int> difficulty = std::nullopt;
    bool continueRun = false;
};

// Presses the home screen's start or continue button once the tables are loaded, through the
// same handlers a player's press runs. Call After(engine) after every frame.
class RunAutostart {
  public:
    explicit RunAutostart(RunStartRequest request) : request_(request) {}

    void After(engine::Engine& engine);
    bool Pressed() const { return pressed_; }
    // A line for the shell once the button was pressed (or why it was not).
    const std::string& Report() const { return report_; }

  private:
    RunStartRequest request_;
    GameStartButtom* button_ = nullptr;
    bool pressed_ = false;
    bool finished_ = false;
    int waitFrames_ = 0;
    std::string report_;
};

// Where the run stands, for the shell: level and step, or that no run is in progress.
std::string DescribeRun();

}  // namespace tarnwick
