/*
 * Gives fuzz targets their files on disk, a mode that writes seeds instead of fuzzing, and a way
 * to run the real game on a data folder. A failed promise ends in Finding, which aborts the
 * process; WriteFile and Launch report their own failures through it too. Launch owns its engine
 * but reaches the game through the global Tarnwick::Interface(), which its destructor tears down,
 * so one launch must end before the next begins.
 */
#include "FuzzSupport.h"

#include <spdlog/spdlog.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/assets/AssetCatalogue.h"
#include "engine/render/SpriteAssets.h"
#include "engine/scene/Engine.h"
#include "game/data/IDataModel.h"
#include "game/frame/GameBoot.h"
#include "game/frame/Tarnwick.h"

namespace tarnwick::fuzz {

// Only the variable's presence counts: set to an empty string, it still keeps the logs on.
void QuietLogs() {
    if (!std::getenv("TARNWICK_FUZZ_LOG")) spdlog::set_level(spdlog::level::off);
}

namespace {

struct ScratchFolder {
    fs::path path = fs::temp_directory_path() / ("tarnwick-fuzz-" + std::to_string(::getpid()));
    ScratchFolder() {
        // A folder left by an earlier process with the same id is cleared first. The error code
        // keeps removal from throwing, while create_directories still throws if the folder cannot
        // be made.
        std::error_code ec;
        fs::remove_all(path, ec);
        fs::create_directories(path);
    }
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

}  // namespace

const fs::path& Scratch() {
    // Made on the first call and removed by static destruction at a normal exit. An abort skips
    // that, so the folder outlives a finding.
    static const ScratchFolder folder;
    return folder.path;
}

void EmptyFolder(const fs::path& folder) {
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder);
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) Finding("could not write " + path.string());
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> FilesUnder(const fs::path& folder) {
    std::vector<fs::path> out;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return out;
    for (const auto& e : fs::recursive_directory_iterator(folder, ec))
        if (e.is_regular_file()) out.push_back(e.path());
    // Directory iteration has no set order; sorting gives the same list for the same files.
    std::sort(out.begin(), out.end());
    return out;
}

std::size_t KeptAside(const fs::path& folder, std::string_view name) {
    // For "a.json" this counts "a.json.damaged-1" but not "a.json" itself.
    const std::string prefix = std::string(name) + ".damaged-";
    std::size_t n = 0;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.path().filename().string().starts_with(prefix)) ++n;
    return n;
}

void WriteSeedsIfAsked(void (*write)(const fs::path& folder)) {
    const char* dir = std::getenv("TARNWICK_FUZZ_SEEDS");
    if (!dir || !*dir) return;
    fs::create_directories(dir);
    write(dir);
    std::exit(0);
}

void WriteSeed(const fs::path& folder, const std::string& name, std::string_view bytes) {
    WriteFile(folder / name, bytes);
}

void Finding(const std::string& what) {
    std::fprintf(stderr, "FINDING: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

Launch::Launch(const fs::path& dataFolder) : engine_(std::make_unique<engine::Engine>()) {
    engine_->Assets().SetSynchronous(true);
    // Nothing is drawn, so sprites keep their size but not their pixels, as in the headless game.
    // Held here: the setting lasts only while someone holds it.
    spriteLoading_ = engine::render::SpriteLoading::Of(engine_->Assets());
    spriteLoading_->SetPixels(false);
    BootGame(*engine_, BootOptions{TARNWICK_SOURCE_CONTENT, dataFolder.string(), 1});
    IDataModel* data = Tarnwick::Interface().GetModel<IDataModel>();
    // At most 30 frames, half a second of game time; none run if the tables are in straight after
    // the boot.
    for (int i = 0; i < 30 && !(data && data->Loaded()); ++i) engine_->Frame(1.f / 60.f);
    if (!Loaded()) Finding("the shipped tables did not load");
    // The loads asked for on the tables' arrival (fighter templates) complete a frame later.
    Frames(2);
}

Launch::~Launch() {
    // The container goes while the engine still exists. The sprite setting is a member, released
    // after this body, so it outlasts both.
    Tarnwick::DestroyForTests();
    engine_.reset();
}

void Launch::Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Frame(1.f / 60.f);
}

bool Launch::Loaded() const {
    IDataModel* data = Tarnwick::Interface().GetModel<IDataModel>();
    return data && data->Loaded();
}

}  // namespace tarnwick::fuzz
