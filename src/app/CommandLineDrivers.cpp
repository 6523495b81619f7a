#include "app/CommandLineDrivers.h"

#include <cstdio>

#include "game/data/IDataModel.h"

namespace tarnwick::app {

void CommandLineDrivers::After(engine::Engine& engine) {
    autostart_.After(engine);
    preview_.After(engine);
    if (!autostart_.Report().empty() && !reported_) {
        reported_ = true;
        std::printf("%s\n", autostart_.Report().c_str());
    }
}

void PrintLoadErrors(const IDataModel& data) {
    std::fprintf(stderr, "内容加载失败 (content failed to load):\n");
    for (const auto& e : data.LoadErrors()) std::fprintf(stderr, "  %s\n", e.c_str());
}

}  // namespace tarnwick::app
