#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace tarnwick {

struct BootOptions {
    std::string contentDir;
    std::string dataDir;
    std::optional<std::uint64_t> seed;
};

// Points the engine at the content and data folders, builds the scene and the container. The
// tables then load over the next frames.
void BootGame(engine::Engine& engine, const BootOptions& options);

}  // namespace tarnwick
