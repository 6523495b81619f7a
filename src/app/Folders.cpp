/*
 * Chooses the content and data folders: an explicit option wins, then the places found at run
 * time, then a fixed fallback.
 */
#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "app/AppOptions.h"

namespace fs = std::filesystem;

namespace tarnwick::app {

std::string ResolveContentDir(const AppOptions& o, const char* argv0) {
    if (!o.contentDir.empty()) return o.contentDir;
    std::error_code ec;
    // The link to the running binary on Linux; where it cannot be read, argv[0] is used.
    fs::path exe = fs::canonical("/proc/self/exe", ec);
    if (ec && argv0) exe = fs::absolute(argv0, ec);
    // For /opt/bin/game this tries /opt/bin/content, then /opt/share/tarnwick/content, and takes
    // the first with a tables entry.
    for (fs::path p :
         {exe.parent_path() / "content", exe.parent_path().parent_path() / "share/tarnwick/content"})
        if (fs::exists(p / "tables", ec)) return p.string();
    return TARNWICK_SOURCE_CONTENT;
}

std::string ResolveDataDir(const AppOptions& o) {
    if (!o.dataDir.empty()) return o.dataDir;
    // A variable set to nothing counts as unset.
    if (const char* env = std::getenv("TARNWICK_DATA_DIR"); env && *env) return env;
    if (char* pref = SDL_GetPrefPath("Tarnwick", "Tarnwick")) {
        std::string s = pref;
        SDL_free(pref);
        return s;
    }
    return (fs::current_path() / "tarnwick-data").string();
}

}  // namespace tarnwick::app
