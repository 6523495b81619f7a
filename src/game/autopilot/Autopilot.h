#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Math.h"
#include "kit/Architecture.h"

namespace engine {
class Engine;
class Node;
}  // namespace engine

namespace tarnwick {

class IPlayerModel;

struct AutopilotOptions {
    int runs = 1;
    std::optional<int> gameType;
    std::optional<int> difficulty;
    std::uint64_t seed = 0;
    std::string strategy = "greedy";
    bool json = false;
    // The first run continues the saved run through the continue button, when there is one.
    bool continueFirst = false;
    // A run that shows no step for this much game time has stopped advancing.
    double watchdogSeconds = 600;
};

// What one autoplayed run came to.
struct AutopilotSummary {
    int run = 0;
    std::uint64_t seed = 0;
    int gameType = 0;
    int difficulty = 0;
    bool won = false;
    int level = 0;
    int steps = 0;
    double gameSeconds = 0;
    long long goldEarned = 0;
    long long superGoldEarned = 0;
    std::vector<std::pair<int, int>> skills;  // ID, level
    std::vector<int> items;
};

// One press the player could make now, by node path; the strategy picks among them.
struct AutoPress {
    std::string path;
    std::string label;  // what the press means, for the step line
    int score = 0;      // the greedy preference: highest first, the first of equals
};

class AutoStrategy {
  public:
    virtual ~AutoStrategy() = default;
    // Index into a non-empty list.
    virtual std::size_t Pick(const std::vector<AutoPress>& legal) = 0;
    virtual bool Greedy() const = 0;
};

// "greedy" or "random" (seeded); nothing for another name.
std::unique_ptr<AutoStrategy> MakeAutoStrategy(const std::string& name, std::uint64_t seed);

// The seed of run i of a batch seeded with batchSeed: the runs differ, the batch replays.
std::uint64_t AutopilotRunSeed(std::uint64_t batchSeed, int run);

// Plays whole runs as a player does: every press is a pointer tap on a button at its node path,
// from the home screen's start button to the end panel and back home. It reads the screen and the
// models to decide, never calls a rule. One line per step and a summary per run go to the sink.
class Autopilot {
  public:
    using Sink = std::function<void(const std::string&)>;
    Autopilot(AutopilotOptions options, Sink sink);
    ~Autopilot();
    Autopilot(const Autopilot&) = delete;
    Autopilot& operator=(const Autopilot&) = delete;

    // Once after every frame.
    void After(engine::Engine& engine);
    bool Finished() const { return finished_; }
    // A run stopped advancing, or the game could not be set up.
    bool Failed() const { return failed_; }
    const std::vector<AutopilotSummary>& Summaries() const { return summaries_; }

  private:
    struct Panel;
    enum class Phase { Loading, Home, Starting, InRun, Ending };

    void Setup();
    void PrepareProfile();
    void AtHome(engine::Engine& engine);
    void InRun(engine::Engine& engine);
    bool Press(engine::Engine& engine, const std::string& path);
    void StartDrag(engine::Node& list);
    void DragStep(engine::Engine& engine);
    bool Shown(engine::Engine& engine, const std::string& path) const;
    void OnStepStart();
    void OnStepEnd(const std::string& des, bool isContinue);
    void OnGameEnd(bool win);
    void Snapshot(const IPlayerModel& player);
    std::size_t RecordCount() const;
    void Fail(const std::string& why);
    void Emit(const std::string& text, const std::string& json);
    std::vector<AutoPress> Legal(engine::Engine& engine, const Panel& panel);

    AutopilotOptions options_;
    Sink sink_;
    std::unique_ptr<AutoStrategy> strategy_;
    std::vector<Panel> panels_;
    std::vector<kit::Unregister> subscriptions_;
    Phase phase_ = Phase::Loading;
    bool finished_ = false;
    bool failed_ = false;
    bool setUp_ = false;
    bool homeChosen_ = false;
    int homeAttempts_ = 0;
    int wantType_ = -1, wantLevel_ = -1;  // what is still to be chosen at home
    bool dragging_ = false;
    int dragFrame_ = 0;
    engine::Vec2 dragFrom_{};
    int run_ = 0;
    int waitFrames_ = 0;
    long long frame_ = 0;
    long long lastPressFrame_ = -1000;
    std::string shownPanel_;
    long long shownSince_ = 0;
    double now_ = 0;
    double lastStepTime_ = 0;
    double runStartTime_ = 0;
    // The step in progress and what was pressed in it.
    int stepLevel_ = 0;
    int stepIndex_ = 0;
    int stepKind_ = 0;
    std::vector<std::string> chosen_;
    bool stepOpen_ = false;
    // A continued run must come back at the saved step: level and step, or -1 once checked.
    int expectLevel_ = -1;
    int expectStep_ = -1;
    bool revived_ = false;
    // The history's record count when the run started: the run's own record comes after it.
    std::size_t recordsAtStart_ = 0;
    AutopilotSummary current_;
    std::vector<AutopilotSummary> summaries_;
};

}  // namespace tarnwick
