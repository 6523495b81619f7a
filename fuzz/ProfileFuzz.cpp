// The profile file "PlayerSave": the game launched over a data folder holding the input as its
// profile, then a run started with what the profile chose and equips.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "game/frame/GameStartButtom.h"
#include "game/frame/Tarnwick.h"
#include "game/player/IPlayerSaveModel.h"
#include "game/player/PlayerSave_outGame.h"

using namespace tarnwick;
using namespace tarnwick::fuzz;

namespace {

constexpr const char* kProfile = "PlayerSave";

void Seeds(const fs::path& out) {
    // What the game writes: a first launch's profile, and one that has seen some play.
    const fs::path dir = Scratch() / "seed";
    EmptyFolder(dir);
    {
        Launch game(dir);
        IPlayerSaveModel* profile = Tarnwick::Interface().GetModel<IPlayerSaveModel>();
        WriteSeed(out, "new", ReadFile(dir / kProfile));
        PlayerSave_outGame r;
        r.GamePlayerID = "玩家-7";
        r.UnlockHardLevel_Normal = 12;
        r.HardLevel_Normal = 9;
        r.UnlockHardLevel_Hard = 3;
        r.HardLevel_DLC1 = 1;
        r.SuperGold = 4321;
        r.EquipedItem_weapon = 1001;
        r.EquipedItem_armor = 2002;
        r.EquipedItem_potion = 3001;
        r.EquipedItem_body = 7;
        r.AutoSkill = true;
        r.items = {1003, 2001, 1001, 2002, 3001};
        profile->SaveData(kProfile, r);
        WriteSeed(out, "played", ReadFile(dir / kProfile));
    }
    int n = 0;
    for (const fs::path& f : FilesUnder(fs::path(TARNWICK_FIXTURES) / "player"))
        if (f.filename().string().starts_with(kProfile))
            WriteSeed(out, "fixture-" + std::to_string(n++), ReadFile(f));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietLogs();
    WriteSeedsIfAsked(Seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path dir = Scratch() / "data";
    EmptyFolder(dir);
    WriteFile(dir / kProfile, std::string_view(reinterpret_cast<const char*>(data), size));
    engine::log::Capture capture;
    Launch game(dir);
    IPlayerSaveModel* profile = Tarnwick::Interface().GetModel<IPlayerSaveModel>();
    if (KeptAside(dir, kProfile) > 0 && capture.ErrorCount() == 0)
        Finding("a damaged profile was set aside without an error line");
    // Whatever came in, the profile the game wrote back reads back as what it holds.
    LoadOutcome outcome = LoadOutcome::Missing;
    const auto back = profile->LoadData<PlayerSave_outGame>(kProfile, outcome);
    if (outcome != LoadOutcome::Loaded) Finding("the profile the game wrote does not read back");
    if (!(*back == profile->playerSave_OutGame))
        Finding("the profile the game wrote differs from the one it holds");

    auto* button = game.Scene().CreateNode("start button")->AddComponent<GameStartButtom>();
    game.Frames(1);
    button->GameStartNow();
    game.Frames(90);
    return 0;
}
