/*
 * Gives each command-line driver its turn after every frame, in a fixed order, and does the
 * closing reports. The reported_ and advertShown_ flags keep the autostart's message and the
 * advert to one time each.
 */
#include "app/CommandLineDrivers.h"

#include <cstdio>

#include "game/combat/IDamageSystem.h"
#include "game/data/IDataModel.h"
#include "game/frame/Tarnwick.h"
#include "game/platform/IAdvertSystem.h"

namespace tarnwick::app {

void CommandLineDrivers::After(engine::Engine& engine) {
    // Before the autostart presses anything: the figure is of the home screen as a player meets it.
    startTimer_.After(engine);
    taps_.After(engine);
    autostart_.After(engine);
    preview_.After(engine);
    shop_.After(engine);
    codex_.After(engine);
    history_.After(engine);
    panel_.After(engine);
    // The report is empty until the autostart has something to say, so it is polled every frame.
    if (!autostart_.Report().empty() && !reported_) {
        reported_ = true;
        std::printf("%s\n", autostart_.Report().c_str());
    }
    if (previewAdvert_ && !advertShown_ && Tarnwick::Exists()) {
        auto& c = Tarnwick::Interface();
        if (auto* data = c.GetModel<IDataModel>(); data && data->Loaded()) {
            // Set before the advert system is looked up, so a missing system is not asked for
            // again on later frames.
            advertShown_ = true;
            if (auto* adverts = c.GetSystem<IAdvertSystem>()) adverts->ShowRewardedVideo(AdvertAsker::TestButton);
        }
    }
}

// Without an export path, or with no game interface to read from, there is nothing to write and
// that counts as success.
bool CommandLineDrivers::Finish(engine::Engine& engine) const {
    preview_.Finish(engine);
    if (exportStats_.empty() || !Tarnwick::Exists()) return true;
    auto* damage = Tarnwick::Interface().GetSystem<IDamageSystem>();
    if (!damage) return false;
    // Has to come before the export, so the battle still in progress is in the file too.
    damage->RecordOpenBattle();
    if (!damage->ExportData(exportStats_)) {
        std::fprintf(stderr, "--export-stats: could not write %s\n", exportStats_.c_str());
        return false;
    }
    std::printf("battle statistics written to %s\n", exportStats_.c_str());
    return true;
}

void PrintLoadErrors(const IDataModel& data) {
    std::fprintf(stderr, "内容加载失败 (content failed to load):\n");
    for (const auto& e : data.LoadErrors()) std::fprintf(stderr, "  %s\n", e.c_str());
}

}  // namespace tarnwick::app
