/*
 * Brings the game up in a fixed order: folders and preferences, random generator, scene, then the
 * seed for the next run. Paths and generator are set first so that they already apply while the
 * scene is built.
 */
#include "game/frame/GameBoot.h"

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Files.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Random.h"
#include "engine/scene/Engine.h"
#include "game/frame/Tarnwick.h"
#include "game/run/IRunSeedSystem.h"
#include "game/scene/GameScene.h"

namespace tarnwick {

void BootGame(engine::Engine& engine, const BootOptions& options) {
    engine.Assets().SetContentRoot(options.contentDir);
    engine::files::SetDataFolder(options.dataDir);
    engine::KeyValueStore::Instance().SetFile(engine::files::DataPath("prefs.json"));
    // Tests whether a seed was given, not its value, so a seed of 0 is used like any other.
    if (options.seed)
        engine::Random::Instance().Seed(*options.seed);
    else
        engine::Random::Instance().Reseed();
    BuildGameScene(engine);
    auto& c = Tarnwick::Interface();
    // The first run draws from the given seed too, not only what comes before it.
    if (options.seed)
        if (auto* seeds = c.GetSystem<IRunSeedSystem>()) seeds->SetNextSeed(*options.seed);
}

}  // namespace tarnwick
