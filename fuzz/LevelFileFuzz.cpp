// The level-file reader: the input as a file in the level folder, picked in the level player as
// the player picks it; a level it accepts must survive being written and read again.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/Log.h"
#include "game/level/LevelFile.h"
#include "game/level/LevelPlayer.h"

using namespace tarnwick;
using namespace tarnwick::fuzz;
using namespace tarnwick::level;

namespace {

void Seeds(const fs::path& out) {
    int n = 0;
    for (const fs::path& f : FilesUnder(fs::path(TARNWICK_FIXTURES) / "level"))
        WriteSeed(out, "fixture-" + std::to_string(n++), ReadFile(f));
    WriteSeed(out, "empty-level", WriteLevelXml({}));
    WriteSeed(out, "every-brush",
              WriteLevelXml({{"Ground", 0, 0}, {"Player", -3, 1}, {"Enemy", 12, -2}, {"NextLevel", 40, 0}}));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietLogs();
    WriteSeedsIfAsked(Seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path dir = Scratch() / "data";
    EmptyFolder(LevelFolder(dir));
    WriteFile(LevelFolder(dir) / "level.xml", std::string_view(reinterpret_cast<const char*>(data), size));
    engine::log::Capture capture;
    LevelPlayer player;
    player.Wake(dir);
    if (!player.Pick("level.xml")) {
        if (player.LastError().empty() || capture.ErrorCount() == 0)
            Finding("a refused level gave no reason");
        if (!player.Placed().empty() || player.CurrentState() != LevelPlayer::State::Selection)
            Finding("a refused level placed items");
        return 0;
    }
    const LevelReadResult again = ReadLevelXml(WriteLevelXml(player.Placed()));
    if (!again.ok || again.items != player.Placed())
        Finding("an accepted level does not read back as written");
    return 0;
}
