/*
 * Tries the cheap sources first and returns the first path that exists, so the external fc-match
 * process runs only after the environment variable and the fixed paths have failed.
 */
#include "engine/render/FontFile.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace engine::render {

std::string FindGameFont() {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (const char* env = std::getenv("TARNWICK_FONT"); env && *env && fs::exists(env, ec)) return env;
    for (const char* p :
         {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
          "/usr/share/fonts/wenquanyi/wqy-microhei/wqy-microhei.ttc"})
        if (fs::exists(p, ec)) return p;
    // Elsewhere fontconfig knows where it went.
    std::string found;
    if (FILE* f = popen("fc-match -f '%{file}' 'WenQuanYi Micro Hei' 2>/dev/null", "r")) {
        char buf[1024];
        while (std::fgets(buf, sizeof buf, f)) found += buf;
        pclose(f);
    }
    // fc-match names its closest match even when the wanted font is not installed, so the path
    // must contain "wqy" to be accepted.
    if (!found.empty() && found.find("wqy") != std::string::npos && fs::exists(found, ec)) return found;
    return {};
}

}  // namespace engine::render
