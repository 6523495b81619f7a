#pragma once

namespace engine {
class Engine;
}

namespace tarnwick::app {

// --open-history [--history-detail N]: once the home screen is up, opens the history board, and
// with N the detail of the Nth run from the newest (0), for a look or a screenshot.
class HistoryPreview {
  public:
    HistoryPreview(bool open, int detail) : open_(open), detail_(detail) {}
    void After(engine::Engine& engine);

  private:
    bool open_;
    int detail_;
    bool done_ = false;
    int homeFrames_ = 0;
};

}  // namespace tarnwick::app
