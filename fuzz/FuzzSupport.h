#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
namespace render {
class SpriteLoading;
}
}  // namespace engine

namespace tarnwick::fuzz {

namespace fs = std::filesystem;

// Console logging is off unless TARNWICK_FUZZ_LOG is set: millions of inputs, each logging why it
// was refused, would bury the fuzzer's own report.
void QuietLogs();

// A folder of this process's own under the temporary folder, removed at exit. Parallel fuzzers and
// the tests never share one.
const fs::path& Scratch();
// Empties the folder (making it if need be) so that no file of one input is seen by the next.
void EmptyFolder(const fs::path& folder);
void WriteFile(const fs::path& path, std::string_view bytes);
std::string ReadFile(const fs::path& path);
// Regular files under a folder, sorted; nothing when it is missing.
std::vector<fs::path> FilesUnder(const fs::path& folder);
// Files in the folder whose names start with "<name>.damaged-": what KeepAside made.
std::size_t KeptAside(const fs::path& folder, std::string_view name);

// When TARNWICK_FUZZ_SEEDS names a folder, the target writes its seed corpus there (from the
// shipped content, the test fixtures and records the game itself writes) and the process exits.
void WriteSeedsIfAsked(void (*write)(const fs::path& folder));
void WriteSeed(const fs::path& folder, const std::string& name, std::string_view bytes);

// A broken promise of a reader: reported, then aborted so libFuzzer keeps the input.
[[noreturn]] void Finding(const std::string& what);

// One launch of the game over a data folder, as the app does it (shipped content, assets loaded
// synchronously), run until the tables are in. Closing it tears the container down.
class Launch {
  public:
    explicit Launch(const fs::path& dataFolder);
    ~Launch();
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    void Frames(int n);
    bool Loaded() const;
    engine::Engine& Scene() { return *engine_; }

  private:
    std::shared_ptr<engine::render::SpriteLoading> spriteLoading_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace tarnwick::fuzz
