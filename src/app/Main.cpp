/*
 * Turns the command line into AppOptions and hands them to one runner. CLI11 writes the parsed
 * values into the options object and enforces the simple needs and excludes rules; rules it cannot
 * express are tested by hand after parsing, where the skill list and screen size are also read
 * from their text. A failed test prints a message and ends with 1 before any runner starts.
 * Otherwise the chosen runner's result is the exit code.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/AppOptions.h"
#include "app/BattlePreview.h"
#include "app/CheckContent.h"
#include "app/CodexPreview.h"
#include "app/OffscreenRunner.h"
#include "app/PanelPreview.h"

// Keep the order of adding options, parsing, checking and choosing a runner: the checks read what
// the parse filled in, and the choice relies on fields set along the way.
int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Pictures of tens of kilobytes to megabytes come and go (decoded sprites, baked copies).
    // glibc raises its mapping threshold each time such a block is freed, after which they come
    // from the heap and fragment it; a fixed threshold maps each on its own and hands it back.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
#endif
    using tarnwick::app::AppOptions;
    // The options below are bound to these fields by reference, so this object must exist before
    // they are added and last through the parse.
    AppOptions o;
    CLI::App cli{"Tarnwick: a roguelike auto-battler"};
    cli.add_flag("--headless", o.headless,
                 "no window, null renderer, fixed 1/60 s frames as fast as the CPU allows");
    cli.add_option("--frames", o.frames, "stop after N frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--data-dir", o.dataDir,
                   "persistent data folder (else TARNWICK_DATA_DIR, else the per-user folder)");
    cli.add_option("--content", o.contentDir,
                   "the content folder (else the one beside the binary or in the source tree)");
    cli.add_option("--seed", o.seed, "seeds the first run started (and the game's one random source before it)");
    cli.add_option("--screenshot", o.screenshot, "saves the last frame as PNG");
    cli.add_flag("--check-content", o.checkContent,
                 "loads the tables, checks every cross-reference, exits non-zero naming each problem");
    // The pointer is kept because later options name it in their excludes. In CLI11 that rule
    // works both ways, so stating it on one side is enough.
    auto* startRun =
        cli.add_flag("--start-run", o.startRun,
                     "after the tables are loaded, picks the game type and difficulty and presses start");
    auto* autoplay = cli.add_flag("--autoplay", o.autoplay,
                                  "plays whole runs headless through the interface, one line per step and a "
                                  "summary per run")
                         ->excludes(startRun);
    // Given without --autoplay this is an error, and a count of 0 is refused.
    cli.add_option("--runs", o.runs, "with --autoplay: how many runs")->check(CLI::PositiveNumber)->needs(autoplay);
    cli.add_option("--strategy", o.strategy, "with --autoplay: greedy (the default) or random")
        ->check(CLI::IsMember({"greedy", "random"}));
    cli.add_flag("--json", o.json, "with --autoplay: the lines as JSON")->needs(autoplay);
    auto* balance = cli.add_flag("--balance", o.balance,
                                 "plays --runs-per-cell runs for each game type and difficulty 0, 5, ..., 50 in "
                                 "worker processes and writes DIR/balance.md and DIR/balance.json")
                        ->excludes(startRun)
                        ->excludes(autoplay);
    cli.add_option("--runs-per-cell", o.runsPerCell, "with --balance: runs per game type and difficulty (100)")
        ->check(CLI::PositiveNumber)
        ->needs(balance);
    cli.add_option("--out", o.balanceOut, "with --balance: the report's folder (balance)")->needs(balance);
    cli.add_option("--jobs", o.jobs, "with --balance: worker processes (one per core)")
        ->check(CLI::PositiveNumber)
        ->needs(balance);
    cli.add_option("--game-type", o.gameType,
                                    "game type for --start-run or --autoplay: 0 normal, 1 hard, 2 omen")
                         ->check(CLI::Range(0, 2));
    cli.add_option("--difficulty", o.difficulty,
                       "difficulty for --start-run (0 to the highest unlocked) or --autoplay (unlocked first)")
            ->check(CLI::Range(0, 50));
    // Excludes --start-run but not --autoplay, which uses the flag to play the saved run first.
    cli.add_flag("--continue", o.continueRun,
                 "presses the continue button once the tables are loaded (with --autoplay: plays the saved "
                 "run first, when there is one)")
        ->excludes(startRun);
    // CLI11 looks up an option given by name at once, so --continue has to be added above this,
    // and --preview-battle above --skills.
    cli.add_flag(
           "--preview-battle", o.previewBattle,
           "starts a run and a battle with two enemies and a boss, and keeps enemies coming (a skill lab)")
        ->excludes("--continue");
    // Held as text during the parse; ParseSkillList turns it into pairs afterwards and can name
    // the bad entry.
    std::string skills;
    cli.add_option("--skills", skills,
                   "with --preview-battle: ID:LEVEL[,ID:LEVEL...] given to the player, cast automatically "
                   "and pressed on the skill bar whenever usable")
        ->needs("--preview-battle");
    cli.add_option("--export-stats", o.exportStats,
                   "at exit, writes the battle statistics of this run of the program (battles recorded so far "
                   "and the one in progress) to FILE as an .xlsx workbook")
        ->type_name("FILE");
    cli.add_flag("--preview-advert", o.previewAdvert,
                 "once the tables are loaded, shows the advert stand-in as the test advert button does");
    cli.add_flag("--open-shop", o.openShop,
                 "with --start-run or --continue: opens the shop over the run once it is in progress");
    cli.add_flag("--time-to-start", o.timeToStart,
                 "says on stdout how long after launch the home screen's start button first takes a press");
    cli.add_option("--tap", o.taps,
                   "once the tables are loaded, taps the node at PATH (repeatable, in order), as a finger would")
        ->type_name("PATH");
    // Any text is accepted here; CodexPreview::Valid checks the page after the parse.
    cli.add_option("--open-codex", o.openCodex,
                   "once the tables are loaded, slides the codex in on PAGE (menu, item, skill, equipment, "
                   "enemy) with the page's first entry expanded")
        ->type_name("PAGE");
    auto* openHistory = cli.add_flag("--open-history", o.openHistory,
                                     "once the home screen is up, opens the run history (战绩)");
    cli.add_option("--history-detail", o.historyDetail,
                   "with --open-history: opens the detail of the Nth run from the newest (0)")
        ->check(CLI::NonNegativeNumber)
        ->needs(openHistory);
    cli.add_option("--tap-after", o.tapAfter,
                   "frames after the tables are loaded before the first --tap (30: the loading screen has faded)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--open-panel", o.openPanel,
                   "opens NAME as the game does, over a run in progress (victory, defeat, settlement, "
                   "skill-description, item-description, forget-skill) or on the home screen (talk)")
        ->type_name("NAME");
    std::string screenSize;
    cli.add_option("--screen-size", screenSize,
                   "with --screenshot or --headless: the screen's size in pixels (1280x720 unless given), e.g. "
                   "1560x720 for 19.5:9 or 960x720 for 4:3")
        ->type_name("WxH");
    // The macro returns from main on a parse error and also after --help, so the lines below run
    // only after a complete parse.
    CLI11_PARSE(cli, argc, argv);
    if (!screenSize.empty()) {
        std::string error;
        // emplace makes the optional hold a value before the text is read. A failed parse leaves
        // the program, so no runner sees a half-read size.
        if (!tarnwick::app::ParseScreenSize(screenSize, o.screenSize.emplace(), error)) {
            std::fprintf(stderr, "--screen-size: %s\n", error.c_str());
            return 1;
        }
        // Either of two options will do, which needs() cannot say, since it asks for every option
        // it is given.
        if (o.screenshot.empty() && !o.headless) {
            std::fprintf(stderr, "--screen-size needs --screenshot or --headless\n");
            return 1;
        }
    }
    // Again either option satisfies the rule. It is tested before --preview-battle sets startRun
    // below, so that flag alone does not satisfy it.
    if ((o.gameType || o.difficulty) && !o.startRun && !o.autoplay) {
        std::fprintf(stderr, "--game-type and --difficulty need --start-run or --autoplay\n");
        return 1;
    }
    // An empty page is valid, so there is no need to ask whether the option was given.
    if (std::string error; !tarnwick::app::CodexPreview::Valid(o.openCodex, error)) {
        std::fprintf(stderr, "--open-codex: %s\n", error.c_str());
        return 1;
    }
    if (std::string error; !tarnwick::app::PanelPreview::Valid(o.openPanel, error)) {
        std::fprintf(stderr, "--open-panel: %s\n", error.c_str());
        return 1;
    }
    // The battle preview waits for a run in progress, so asking for it also asks the autostart to
    // begin one.
    if (o.previewBattle) o.startRun = true;
    if (!skills.empty()) {
        std::string error;
        if (!tarnwick::app::ParseSkillList(skills, o.skills, error)) {
            std::fprintf(stderr, "--skills: %s\n", error.c_str());
            return 1;
        }
    }

    // Resolved once, before any mode is chosen, so the content check and the runners find the
    // folder in the options.
    o.contentDir = tarnwick::app::ResolveContentDir(o, argv[0]);
    // The first matching mode wins: with --check-content and --balance both given, only the check
    // runs.
    if (o.checkContent) return tarnwick::app::RunCheckContent(o.contentDir);
    if (o.balance) return tarnwick::app::RunBalance(o, argv[0]);
    if (o.autoplay) return tarnwick::app::RunAutoplay(o);
    // The headless runner has a null renderer and so no picture to save; with a screenshot asked
    // for, the offscreen runner takes over.
    if (o.headless)
        return o.screenshot.empty() ? tarnwick::app::RunHeadless(o) : tarnwick::app::RunOffscreen(o);
    // A picture of a chosen size is an offscreen one, display or not.
    if (!screenSize.empty()) return tarnwick::app::RunOffscreen(o);
    // Reached when no other mode was asked for. A --screenshot without --headless or a screen size
    // is handled here too.
    return tarnwick::app::RunWindowed(o);
}
