#pragma once
#include "app/AppOptions.h"
#include "app/BattlePreview.h"
#include "app/ShopPreview.h"
#include "app/StartTimer.h"
#include "app/TapDriver.h"
#include "app/CodexPreview.h"
#include "app/HistoryPreview.h"
#include "app/PanelPreview.h"
#include "game/run/RunCommandLine.h"

namespace engine {
class Engine;
}

namespace tarnwick {
class IDataModel;
}

namespace tarnwick::app {

// What the command line asks of a running game, for every runner: press start or continue, put
// the preview fighters down, and say once on stdout that the button was pressed. After every frame,
// and Finish once when the runner stops.
class CommandLineDrivers {
  public:
    explicit CommandLineDrivers(const AppOptions& o)
        : autostart_({o.startRun, o.gameType, o.difficulty, o.continueRun}),
          preview_(o.previewBattle, o.skills),
          exportStats_(o.exportStats),
          previewAdvert_(o.previewAdvert),
          shop_(o.openShop),
          startTimer_(o.timeToStart),
          taps_(o.taps, o.tapAfter),
          codex_(o.openCodex),
          history_(o.openHistory, o.historyDetail),
          panel_(o.openPanel) {}
    void After(engine::Engine& engine);
    // What the drivers report when the runner stops (the preview's totals), and the statistics
    // export; false when the export could not be written.
    bool Finish(engine::Engine& engine) const;

  private:
    RunAutostart autostart_;
    BattlePreview preview_;
    std::string exportStats_;
    bool previewAdvert_;
    ShopPreview shop_;
    bool reported_ = false;
    bool advertShown_ = false;
    StartTimer startTimer_;
    TapDriver taps_;
    CodexPreview codex_;
    HistoryPreview history_;
    PanelPreview panel_;
};

// The load errors on stderr, under one heading.
void PrintLoadErrors(const IDataModel& data);

}  // namespace tarnwick::app
