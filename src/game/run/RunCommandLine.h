#pragma once
#include <optional>
#include <string>

namespace engine {
class Engine;
class Node;
namespace ui {
class Button;
class ScrollList;
}  // namespace ui
}  // namespace engine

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
// same handlers a player's press runs; a game type and difficulty are chosen first on the
// game-type list and the difficulty arrows. Call After(engine) after every frame.
class RunAutostart {
  public:
    explicit RunAutostart(RunStartRequest request) : request_(request) {}

    void After(engine::Engine& engine);
    bool Pressed() const { return pressed_; }
    // A line for the shell once the button was pressed (or why it was not).
    const std::string& Report() const { return report_; }

  private:
    struct HomeWidgets {
        explicit HomeWidgets(engine::Engine& engine);
        engine::ui::Button* chooser = nullptr;
        engine::ui::Button* left = nullptr;
        engine::ui::Button* right = nullptr;
        engine::ui::Button* start = nullptr;
        engine::Node* list = nullptr;
        engine::ui::ScrollList* scroller = nullptr;
    };
    std::string ChooseOnHome(HomeWidgets& home);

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
