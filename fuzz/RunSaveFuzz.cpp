// The run-save files "SaveDataInGame" and "WillGetDataInGame": the game launched over a data
// folder holding them, then the continue button pressed and the restored run played a while.
//
// Input: the run file, then (after a zero byte, which JSON text never holds) the offers file;
// without a zero byte there is no offers file.
#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "game/frame/GameStartButtom.h"
#include "game/frame/Tarnwick.h"
#include "game/player/IPlayerSaveModel.h"
#include "game/player/RunRecords.h"

using namespace tarnwick;
using namespace tarnwick::fuzz;

namespace {

constexpr const char* kRunFile = "SaveDataInGame";
constexpr const char* kWillGetFile = "WillGetDataInGame";

// Builds the starting inputs by launching the game on a scratch folder and letting its own save
// code write the records, so their text has the form the game itself produces.
void Seeds(const fs::path& out) {
    const fs::path dir = Scratch() / "seed";
    EmptyFolder(dir);
    Launch game(dir);
    IPlayerSaveModel* profile = Tarnwick::Interface().GetModel<IPlayerSaveModel>();
    // Saves the record under the given name and reads the file straight back, before a later save
    // under the same name can replace it.
    auto written = [&](const auto& record, const char* name) {
        profile->SaveData(name, record);
        return ReadFile(dir / name);
    };
    PlayerSave_inGame fresh;
    PlayerSave_inGame midRun;
    midRun.hasInGameFile = true;
    midRun.Level_inGame = 2;
    midRun.Step_inGame = 1;
    midRun.HardLevel_inGame = 3;
    midRun.Gold_inGame = 250;
    midRun.RewardOrderCount = 4;
    midRun.CurrentHP = 180.5f;
    midRun.CurrentMP = 40;
    midRun.PassAward_HP = 20;
    midRun.Potion_inGame = {3001};
    // The skill lists match in length, three IDs and three levels, as do the three card lists with
    // one entry apiece.
    midRun.skillID_inGame = {0, 5, 23};
    midRun.skillLevel_inGame = {1, 3, 2};
    midRun.itemsID_inGame = {1, 2};
    midRun.cardsID_inGame = {1};
    midRun.cardsLevel_inGame = {2};
    midRun.cardsValue_inGame = {1.5f};
    midRun.upgrade_inGame = {1, 2};
    midRun.enemyUpgrades[3] = {1, 2};
    WillGet_inGame offers;
    offers.skill_willGet = {3, 7, 9};
    offers.card_willGet = {1, 2, 3};
    offers.item_willGet = {1, 2};
    offers.upgrades_willGet = {1, 2, 3};
    // Built by count, because a string made from the literal "\0" would stop at the zero and come
    // out empty.
    const std::string zero(1, '\0');
    WriteSeed(out, "new", written(fresh, kRunFile));
    WriteSeed(out, "mid-run", written(midRun, kRunFile) + zero + written(offers, kWillGetFile));
    WriteSeed(out, "mid-run-no-offers", written(midRun, kRunFile));
    int n = 0;
    for (const fs::path& f : FilesUnder(fs::path(TARNWICK_FIXTURES) / "run"))
        if (f.filename().string().starts_with(kRunFile))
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
    const char* text = reinterpret_cast<const char*>(data);
    const void* zero = std::memchr(text, 0, size);
    // For the five bytes of {}, a zero and [], the zero is at offset 2: the run file gets bytes 0
    // and 1, the offers file bytes 3 and 4. Only the first zero splits; later ones stay in the
    // offers.
    const std::size_t runSize = zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - text) : size;
    WriteFile(dir / kRunFile, std::string_view(text, runSize));
    // A zero as the last byte still creates an offers file, an empty one, which is a different
    // case from having no file.
    if (zero) WriteFile(dir / kWillGetFile, std::string_view(text + runSize + 1, size - runSize - 1));

    // Must exist before the launch, so that errors logged while the game starts are counted too.
    engine::log::Capture capture;
    Launch game(dir);
    auto* button = game.Scene().CreateNode("continue button")->AddComponent<GameStartButtom>();
    game.Frames(1);
    button->GameContinue();
    game.Frames(120);
    if ((KeptAside(dir, kRunFile) > 0 || KeptAside(dir, kWillGetFile) > 0) && capture.ErrorCount() == 0)
        Finding("a damaged run file was set aside without an error line");
    // What the game holds now is written as a file that reads back.
    IPlayerSaveModel* profile = Tarnwick::Interface().GetModel<IPlayerSaveModel>();
    LoadOutcome outcome = LoadOutcome::Missing;
    profile->LoadData<PlayerSave_inGame>(kRunFile, outcome);
    // Only Damaged is a finding. Missing is accepted, so a run that leaves no run file behind
    // passes.
    if (outcome == LoadOutcome::Damaged) Finding("the run file the game wrote does not read back");
    return 0;
}
