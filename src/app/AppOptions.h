#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/ScreenSize.h"

namespace tarnwick::app {

struct AppOptions {
    bool headless = false;
    std::optional<long long> frames;
    std::string dataDir;
    std::string contentDir;
    std::optional<std::uint64_t> seed;
    std::string screenshot;
    bool checkContent = false;
    // Presses the home screen's start button (after picking the game type and difficulty) or its
    // continue button once the tables are loaded.
    bool startRun = false;
    std::optional<int> gameType;
    std::optional<int> difficulty;
    bool continueRun = false;
    bool previewBattle = false;
    // With the preview: skills given to the player first, cast automatically and pressed by hand.
    std::vector<std::pair<int, int>> skills;
    // At exit, the statistics workbook of this process's battles (the one in progress included).
    std::string exportStats;
    // Shows the advert stand-in once the tables are loaded, as the test advert button would.
    bool previewAdvert = false;
    // Plays whole runs headless through the interface (the autopilot).
    bool autoplay = false;
    int runs = 1;
    std::string strategy = "greedy";
    bool json = false;
    // The balance report: autoplayed runs per game type and difficulty in worker processes.
    bool balance = false;
    int runsPerCell = 100;
    std::string balanceOut;
    int jobs = 0;  // 0: one per core
    // Opens the shop over the run once it is in progress (with --start-run or --continue).
    bool openShop = false;
    // Says how long after launch the start button first takes a press.
    bool timeToStart = false;
    // Nodes tapped one after the other once the tables are loaded.
    std::vector<std::string> taps;
    // Slides the codex in on this page with its first entry expanded (CodexPreview).
    std::string openCodex;
    // Opens the history board, and with historyDetail >= 0 that run's detail (HistoryPreview).
    bool openHistory = false;
    int historyDetail = -1;
    // Opens a panel no tap reaches (PanelPreview).
    std::string openPanel;
    // Frames after the tables are loaded before the first --tap.
    int tapAfter = 30;
    // The offscreen and headless runners' screen (the offscreen one's picture size); unset, the
    // offscreen runner draws 1280 x 720 and the headless one lays out on the reference screen.
    std::optional<ScreenSize> screenSize;
};

// Folders resolved from the options, the environment and the install layout.
std::string ResolveContentDir(const AppOptions& o, const char* argv0);
std::string ResolveDataDir(const AppOptions& o);

// Runs the game with a window; returns the process exit code. Falls back to headless without a display.
int RunWindowed(const AppOptions& o);
// Runs the game without a window on fixed 1/60 s frames.
int RunHeadless(const AppOptions& o);
// Plays o.runs whole runs headless with the autopilot; non-zero when one stopped advancing.
int RunAutoplay(const AppOptions& o);
// Writes balance.md and balance.json; non-zero when a worker failed.
int RunBalance(const AppOptions& o, const char* argv0);

}  // namespace tarnwick::app
