// The balance report: many autoplayed runs per game type and difficulty, in worker processes of
// this program, each with a data folder of its own, summed into a table and a JSON file.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/AppOptions.h"
#include "game/autopilot/Autopilot.h"

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that workers
// inherit this process's environment.
extern char** environ;

namespace tarnwick::app {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Also the number of entries typeNames in RunBalance must have, since that array is indexed by
// game type.
constexpr int kGameTypes = 3;
constexpr int kDifficultyStep = 5;
// With steps of 5 from 0 to 50 there are 11 difficulties per game type, so 33 cells in all.
constexpr int kHighestDifficulty = 50;
constexpr int kRunsPerBatch = 10;

// The sums for one game type and difficulty. Worker threads add to them under the mutex in
// RunBalance. runs counts the summaries received, not the runs asked for, and the rates and means
// divide by it.
struct Cell {
    int gameType = 0;
    int difficulty = 0;
    int runs = 0;
    int wins = 0;
    int failedBatches = 0;
    long long levels = 0, gold = 0, superGold = 0;
    // Keyed by ID; the value is how often the run summaries listed that ID.
    std::map<int, int> skills, items;
    std::vector<std::string> errors;
};

// The work of one worker process. cell is a position in the cells vector, and index numbers the
// batches within that cell, which sets the batch's seed and the name of its error log.
struct Batch {
    std::size_t cell = 0;
    int index = 0;
    int runs = 0;
};

// The worker's standard output, line by line; its exit status in the result.
int RunWorker(const std::vector<std::string>& args, const std::string& errFile, std::vector<std::string>& lines) {
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, standard output becomes the pipe's write end and the read end is closed;
    // standard error goes to a file, so log text cannot mix with the lines parsed here.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    // The pointers borrow the strings in args, which must stay unchanged until the spawn returns.
    // The list has to end in a null pointer.
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so argv[0] must be a usable path; RunBalance resolves one.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to drop its own write end, or read would never report the end of the output.
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return -1;
    }
    std::string pending;
    char buf[4096];
    // read returns 0 once the write end is closed everywhere. An interrupted call is repeated;
    // another error ends the reading.
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        // A read may end in the middle of a line, so the rest waits in pending for the next one.
        // Text after the last newline is not passed on, so the caller sees complete lines only.
        pending.append(buf, static_cast<std::size_t>(n));
        for (std::size_t eol; (eol = pending.find('\n')) != std::string::npos; pending.erase(0, eol + 1))
            lines.push_back(pending.substr(0, eol));
    }
    close(out[0]);
    int status = 0;
    // Reading to the end does not reap the child; waitpid does, and it is repeated when a signal
    // interrupts it.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A worker killed by a signal gives 128 plus the signal number, as shells do: signal 9 becomes
    // 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

std::map<int, std::string> Names(const std::string& contentDir, const char* table) {
    std::map<int, std::string> out;
    std::ifstream in(fs::path(contentDir) / "tables" / (std::string(table) + ".json"));
    // With exceptions off, a missing or malformed file parses to a discarded value, which is no
    // array. The map then stays empty and the report shows IDs in place of names.
    const json rows = json::parse(in, nullptr, false);
    if (!rows.is_array()) return out;
    for (const auto& r : rows)
        if (r.is_object() && r.contains("ID") && r["ID"].is_number_integer() && r.contains("Name_Chinese") &&
            r["Name_Chinese"].is_string())
            out[r["ID"].get<int>()] = r["Name_Chinese"].get<std::string>();
    return out;
}

// The map hands over its pairs in ID order and the sort is stable, so equal counts keep the lower
// ID first: counts 1:4, 2:7, 5:4, 9:1 with n = 3 give 2, 1, 5.
std::vector<std::pair<int, int>> Top(const std::map<int, int>& counts, std::size_t n) {
    std::vector<std::pair<int, int>> v(counts.begin(), counts.end());
    std::stable_sort(v.begin(), v.end(), [](auto& a, auto& b) { return a.second > b.second; });
    if (v.size() > n) v.resize(n);
    return v;
}

std::string Percent(int part, int whole) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.0f %%", whole ? 100.0 * part / whole : 0.0);
    return buf;
}

// fmt must take exactly one double. Callers with a fractional value pass it in tenths with n = 10:
// 12.34 goes in as 123 and prints as 12.3.
std::string Mean(long long sum, int n, const char* fmt = "%.1f") {
    char buf[32];
    std::snprintf(buf, sizeof buf, fmt, n ? static_cast<double>(sum) / n : 0.0);
    return buf;
}

// The shape the shipped content must keep: easy at 0, hard at the top, no rise on the way up.
std::vector<std::string> CurveProblems(const std::vector<Cell>& cells) {
    std::vector<std::string> out;
    for (int t = 0; t < kGameTypes; ++t) {
        // -1 marks that no rate has been seen yet for this game type. The comparison needs the
        // cells of a type in rising order of difficulty, as RunBalance builds them.
        double last = -1;
        for (const auto& c : cells) {
            if (c.gameType != t) continue;
            if (c.runs == 0) {
                out.push_back("game type " + std::to_string(t) + ", difficulty " + std::to_string(c.difficulty) +
                              ": no run finished");
                continue;
            }
            const double rate = 100.0 * c.wins / c.runs;
            if (c.difficulty == 0 && rate < 80)
                out.push_back("game type " + std::to_string(t) + ": " + Percent(c.wins, c.runs) + " won at difficulty 0 (at least 80 %)");
            if (c.difficulty == kHighestDifficulty && rate >= 10)
                out.push_back("game type " + std::to_string(t) + ": " + Percent(c.wins, c.runs) + " won at difficulty 50 (under 10 %)");
            // A rise of up to 5 points is tolerated: from 40 % to 45 % passes, to 46 % is
            // reported. A cell without runs leaves last alone, so its neighbours are compared with
            // each other.
            if (last >= 0 && rate > last + 5)
                out.push_back("game type " + std::to_string(t) + ": the win rate rises from " + Mean(static_cast<long long>(last * 10), 10) +
                              " % to " + Mean(static_cast<long long>(rate * 10), 10) + " % at difficulty " + std::to_string(c.difficulty));
            last = rate;
        }
    }
    return out;
}

}  // namespace

// Splits the cells into batches, lets a pool of threads each run one worker process at a time, and
// writes the report once the threads have joined.
int RunBalance(const AppOptions& o, const char* argv0) {
    const auto started = std::chrono::steady_clock::now();
    const int perCell = std::max(1, o.runsPerCell);
    const fs::path outDir = o.balanceOut.empty() ? fs::path("balance") : fs::path(o.balanceOut);
    const fs::path work = outDir / "work";
    std::error_code ec;
    // Clears logs and data folders left by an earlier report. The next call overwrites ec, so only
    // a failure to create the folder stops the report.
    fs::remove_all(work, ec);
    fs::create_directories(work, ec);
    if (ec) {
        std::fprintf(stderr, "--balance: cannot create %s: %s\n", work.string().c_str(), ec.message().c_str());
        return 1;
    }
    // On Linux this link names the running program whatever argv[0] says; argv[0] made absolute is
    // the fallback.
    std::string self = fs::read_symlink("/proc/self/exe", ec).string();
    if (ec || self.empty()) self = fs::absolute(argv0).string();

    std::vector<Cell> cells;
    for (int t = 0; t < kGameTypes; ++t)
        for (int d = 0; d <= kHighestDifficulty; d += kDifficultyStep) {
            Cell c;
            c.gameType = t;
            c.difficulty = d;
            cells.push_back(std::move(c));
        }
    std::vector<Batch> batches;
    // 25 runs per cell become batches of 10, 10 and 5, numbered 0 to 2.
    for (std::size_t c = 0; c < cells.size(); ++c)
        for (int done = 0, i = 0; done < perCell; done += kRunsPerBatch, ++i)
            batches.push_back({c, i, std::min(kRunsPerBatch, perCell - done)});
    // The longest batches (the easy cells, whose runs last) first, so the last workers are not alone.
    std::stable_sort(batches.begin(), batches.end(),
                     [&](const Batch& a, const Batch& b) { return cells[a.cell].difficulty < cells[b.cell].difficulty; });
    // The fixed default gives repeated reports the same batch seeds.
    const std::uint64_t seed = o.seed.value_or(1);
    // hardware_concurrency may return 0 when the count is unknown, so at least one worker is
    // forced.
    const int workers = o.jobs > 0 ? o.jobs : std::max(1u, std::thread::hardware_concurrency());

    // Guards the batch queue, the counters below, the sums in cells and the progress line while
    // the threads run.
    std::mutex mutex;
    std::vector<int> batchesLeft(cells.size(), 0);
    for (const auto& b : batches) ++batchesLeft[b.cell];
    std::size_t next = 0, batchesDone = 0;
    int cellsDone = 0;
    // The estimate scales the elapsed time by the batches left: 30 of 90 done in 60 s gives 120 s
    // more. The threads call this with the mutex held; the first call comes before they start.
    auto progress = [&] {
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        const double left = batchesDone ? elapsed * (batches.size() - batchesDone) / batchesDone : 0;
        std::fprintf(stderr, "\rbalance: %d/%zu cells, %zu/%zu batches, %.0f s, about %.0f s left   ", cellsDone,
                     cells.size(), batchesDone, batches.size(), elapsed, left);
        std::fflush(stderr);
    };
    auto worker = [&](int w) {
        for (;;) {
            Batch b;
            {
                // Held only to claim a batch. The inner block releases it before the worker
                // process runs, or the batches would run one after another.
                std::lock_guard lock(mutex);
                if (next >= batches.size()) return;
                b = batches[next++];
            }
            // Read without the lock, which works because gameType and difficulty do not change
            // once the threads have started.
            const Cell& cell = cells[b.cell];
            const fs::path dir = work / ("w" + std::to_string(w));
            std::error_code e;
            // Each thread has its own folder and empties it before a batch, so no save carries
            // over from the previous one.
            fs::remove_all(dir, e);
            fs::create_directories(dir, e);
            // The seed depends on the batch and not on the thread, so the number of workers does
            // not change it. Game type 2, difficulty 50, batch 3 gives 205003. Numbers stay
            // distinct for batch indices below 500, as neighbouring difficulties lie 500 apart.
            const std::uint64_t batchSeed =
                AutopilotRunSeed(seed, cell.gameType * 100000 + cell.difficulty * 100 + b.index);
            std::vector<std::string> args = {self, "--autoplay", "--json", "--runs", std::to_string(b.runs),
                                             "--game-type", std::to_string(cell.gameType), "--difficulty",
                                             std::to_string(cell.difficulty), "--seed", std::to_string(batchSeed),
                                             "--strategy", o.strategy, "--data-dir", (dir / "data").string(),
                                             "--content", o.contentDir};
            std::vector<std::string> lines;
            // Kept beside the worker folders, not inside one, since those are wiped for the next
            // batch.
            const std::string errFile = (work / ("batch-" + std::to_string(cell.gameType) + "-" +
                                                 std::to_string(cell.difficulty) + "-" + std::to_string(b.index) + ".err"))
                                            .string();
            const int rc = RunWorker(args, errFile, lines);
            // Held to the end of this pass, so the sums, counters and progress line change
            // together.
            std::lock_guard lock(mutex);
            Cell& c = cells[b.cell];
            for (const auto& line : lines) {
                // A line that is not JSON yields a discarded value and is skipped by the object
                // checks.
                const json j = json::parse(line, nullptr, false);
                if (j.is_object() && j.value("type", "") == "error") c.errors.push_back(j.value("message", ""));
                if (!j.is_object() || j.value("type", "") != "summary") continue;
                ++c.runs;
                if (j.value("result", "") == "won") ++c.wins;
                c.levels += j.value("level", 0);
                c.gold += j.value("goldEarned", 0LL);
                c.superGold += j.value("superGoldEarned", 0LL);
                if (j.contains("skills") && j["skills"].is_array())
                    for (const auto& s : j["skills"]) ++c.skills[s.value("id", -1)];
                if (j.contains("items") && j["items"].is_array())
                    for (const auto& i : j["items"])
                        if (i.is_number_integer()) ++c.items[i.get<int>()];
            }
            // Covers a failed spawn (-1) too. Summaries that arrived before the failure remain
            // counted, and the error log is kept.
            if (rc != 0) {
                ++c.failedBatches;
            } else {
                fs::remove(errFile, e);
            }
            ++batchesDone;
            if (--batchesLeft[b.cell] == 0) ++cellsDone;
            progress();
        }
    };
    progress();
    std::vector<std::thread> pool;
    for (int w = 0; w < workers; ++w) pool.emplace_back(worker, w);
    // After the joins no thread touches cells, so the code below reads it without the mutex.
    for (auto& t : pool) t.join();
    std::fprintf(stderr, "\n");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    const auto skillNames = Names(o.contentDir, "SkillData");
    const auto itemNames = Names(o.contentDir, "ItemData");
    auto named = [](const std::map<int, std::string>& names, int id) {
        auto it = names.find(id);
        return it != names.end() ? it->second : std::to_string(id);
    };
    const char* typeNames[] = {"普通模式", "困难模式", "恶兆模式"};
    json cellsJson = json::array();
    std::ostringstream md;
    md << "# Balance report\n\n"
       << perCell << " autoplayed runs (strategy \"" << o.strategy << "\", seed " << seed
       << ") per game type and difficulty, " << workers << " workers, " << Mean(static_cast<long long>(seconds * 10), 10)
       << " s in all.\n\nCommand: `tarnwick --balance --runs-per-cell " << perCell << " --out DIR`\n\n";
    const auto problems = CurveProblems(cells);
    md << (problems.empty() ? "The win rates meet the curve: at least 80 % at difficulty 0, under 10 % at 50, no rise "
                              "of more than 5 points from one difficulty to the next.\n\n"
                            : "The win rates miss the curve:\n\n");
    for (const auto& p : problems) md << "- " << p << "\n";
    if (!problems.empty()) md << "\n";
    int failed = 0;
    for (int t = 0; t < kGameTypes; ++t) {
        md << "## " << typeNames[t] << " (game type " << t << ")\n\n"
           << "| Difficulty | Runs | Won | Mean level | Gold | Super gold | Most-held skills | Most-held items |\n"
           << "|---:|---:|---:|---:|---:|---:|---|---|\n";
        for (const auto& c : cells) {
            if (c.gameType != t) continue;
            failed += c.failedBatches;
            std::string skills, items;
            json topSkills = json::array(), topItems = json::array();
            for (auto [id, n] : Top(c.skills, 3)) {
                skills += (skills.empty() ? "" : ", ") + named(skillNames, id) + " " + std::to_string(n);
                topSkills.push_back({{"id", id}, {"runs", n}});
            }
            for (auto [id, n] : Top(c.items, 3)) {
                items += (items.empty() ? "" : ", ") + named(itemNames, id) + " " + std::to_string(n);
                topItems.push_back({{"id", id}, {"runs", n}});
            }
            md << "| " << c.difficulty << " | " << c.runs << " | " << Percent(c.wins, c.runs) << " | "
               << Mean(c.levels, c.runs) << " | " << Mean(c.gold, c.runs, "%.0f") << " | "
               << Mean(c.superGold, c.runs, "%.0f") << " | " << skills << " | " << items << " |\n";
            // The JSON keeps unrounded values and IDs, where the table has rounded figures and
            // names. A cell with no runs gets 0 instead of a division by zero.
            cellsJson.push_back({{"gameType", c.gameType},
                                 {"difficulty", c.difficulty},
                                 {"runs", c.runs},
                                 {"wins", c.wins},
                                 {"winRate", c.runs ? static_cast<double>(c.wins) / c.runs : 0.0},
                                 {"meanLevel", c.runs ? static_cast<double>(c.levels) / c.runs : 0.0},
                                 {"meanGold", c.runs ? static_cast<double>(c.gold) / c.runs : 0.0},
                                 {"meanSuperGold", c.runs ? static_cast<double>(c.superGold) / c.runs : 0.0},
                                 {"failedBatches", c.failedBatches},
                                 {"errors", c.errors},
                                 {"topSkills", topSkills},
                                 {"topItems", topItems}});
        }
        md << "\n";
    }
    if (failed) {
        md << failed << " worker batches ended with an error; their logs are in `" << work.string() << "`:\n\n";
        // Groups equal messages across the cells, so a repeated error takes one line with its
        // count.
        std::map<std::string, int> seen;
        for (const auto& c : cells)
            for (const auto& e : c.errors) ++seen[e];
        for (const auto& [e, n] : seen) md << "- " << e << (n > 1 ? " (" + std::to_string(n) + " times)" : "") << "\n";
    }
    const json report = {{"runsPerCell", perCell}, {"strategy", o.strategy}, {"seed", seed},
                         {"workers", workers},     {"seconds", seconds},     {"cells", cellsJson},
                         {"curveProblems", problems}};
    std::ofstream(outDir / "balance.md") << md.str();
    std::ofstream(outDir / "balance.json") << report.dump(2) << "\n";
    // After a failure the folder stays, because the report points to the logs in it.
    if (!failed) fs::remove_all(work, ec);
    std::printf("balance report written to %s and %s (%.0f s)\n", (outDir / "balance.md").string().c_str(),
                (outDir / "balance.json").string().c_str(), seconds);
    // Only failed batches make the exit code non-zero; a missed win-rate curve is reported in the
    // files alone.
    return failed ? 1 : 0;
}

}  // namespace tarnwick::app
