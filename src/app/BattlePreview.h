#pragma once

namespace engine {
class Engine;
}

namespace tarnwick::app {

// For looking at the fighters: once a run is in progress, puts two enemies and a boss of the first
// level on the ground through the enemy creation system. Call After(engine) after every frame.
class BattlePreview {
  public:
    explicit BattlePreview(bool enabled) : enabled_(enabled) {}
    void After(engine::Engine& engine);

  private:
    bool enabled_;
    bool done_ = false;
    int framesInRun_ = 0;
};

}  // namespace tarnwick::app
