#pragma once

namespace engine {
class Engine;
}

namespace tarnwick::app {

// Measures a cold start: from the process's own start to the end of the first frame after which
// a tap on the home screen's start button would start a run (tables in, the button set up, nothing
// drawn over it). Says it once on stdout.
class StartTimer {
  public:
    explicit StartTimer(bool on) : on_(on) {}
    void After(engine::Engine& engine);

  private:
    bool on_;
    bool done_ = false;
    long long frames_ = 0;
};

}  // namespace tarnwick::app
