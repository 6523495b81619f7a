// One second of game time of a battle: the player, 3 companions and 30 enemies on the ground, with
// physics, triggers, attacks through the damage pipeline, knock-back, poison from the companions,
// body animations and hit colours. Headless (no renderer), fixed 1/60 s frames. Fighters are made
// tough enough that the fight lasts through every iteration; 3 s of warm-up first.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Files.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAssets.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/ObjectPool.h"
#include "game/combat/FighterTemplates.h"
#include "game/combat/IDamageSystem.h"
#include "game/combat/OtherCharacter.h"
#include "game/combat/Player.h"
#include "game/data/EnemyData.h"
#include "game/data/EquipmentData.h"
#include "game/data/IDataModel.h"
#include "game/data/ImageData.h"
#include "game/data/InventoryItemData.h"
#include "game/frame/Tarnwick.h"
#include "game/player/IPlayerModel.h"

namespace {

using namespace tarnwick;

constexpr float kFrame = 1.f / 60.f;
constexpr int kEnemies = 30;
constexpr int kCompanions = 3;
constexpr float kTough = 1e8f;

// The rows refer to each other by number, so an ID changed in one table must change in the others:
// fighters name icons 101 to 104, weapon 1003 and armour 2001; those two have a gear row and an
// item row each, and both items use picture 120. Each table gets its Init after its last row and
// before the model receives it.
void PutTables(IDataModel& data) {
    auto enemies = std::make_shared<EnemyData>();
    for (int id : {1, 7, 17}) {
        EnemyDataRow r;
        r.ID = id;
        r.Name = "Fighter" + std::to_string(id);
        r.Name_Chinese = "战士" + std::to_string(id);
        r.Weight = 1;
        r.Idle_icon = 101;
        r.Attack_icon = 102;
        r.Hitted_icon = 103;
        r.Die_icon = 104;
        r.Weapon = 1003;
        r.Aromr = 2001;
        enemies->dataArray.push_back(r);
    }
    enemies->Init();
    data.SetEnemyData(enemies);
    auto gear = std::make_shared<EquipmentData>();
    for (int id : {1003, 2001}) {
        EquipmentDataRow r;
        r.ID = id;
        r.Offset_InBattle = {0.1f, 0.2f};
        r.HandR_pos = {0.2f, 0.45f};
        r.HandL_pos = {-0.2f, 0.45f};
        r.HandR_pos_attack = {0.4f, 0.5f};
        r.HandR_rot_attack = {0, 0, -60};
        r.HandL_pos_attack = {-0.1f, 0.5f};
        r.HandR_pos_hitted = {0.1f, 0.4f};
        r.HandL_pos_hitted = {-0.3f, 0.4f};
        r.attackRange = 0.8f;
        r.attackTime = 0.2f;
        r.attackSpeed = 1;
        gear->dataArray.push_back(r);
    }
    gear->Init();
    data.SetEquipmentData(gear);
    auto items = std::make_shared<InventoryItemData>();
    for (int id : {1003, 2001}) {
        InventoryItemDataRow r;
        r.ID = id;
        r.image = 120;
        items->dataArray.push_back(r);
    }
    items->Init();
    data.SetInventoryItemData(items);
    auto images = std::make_shared<ImageData>();
    // Gives addresses such as "bench/image101". No such file is needed, because the sprite loader
    // registered in Battle makes a picture for whatever address it is asked.
    for (int id : {101, 102, 103, 104, 120})
        images->dataArray.push_back({id, "bench/image" + std::to_string(id)});
    images->Init();
    data.SetImageData(images);
}

// Owns the engine and the temporary folder for one benchmark call. The engine is a member, so it
// exists before the constructor body starts and outlives the destructor body, where the game
// singleton is destroyed.
struct Battle {
    engine::Engine engine;
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "tarnwick-battle-bench";

    Battle() {
        engine::log::SetConsoleLevel(engine::log::Level::Error);
        // A fixed seed starts the shared random source at the same point for each battle built.
        engine::Random::Instance().Seed(5);
        std::filesystem::remove_all(folder);
        // The folder must be set before DataPath is asked for prefs.json, so that the stored
        // preferences land in the folder that the destructor deletes.
        engine::files::SetDataFolder(folder);
        engine::KeyValueStore::Instance().SetFile(engine::files::DataPath("prefs.json"));
        engine.Assets().SetSynchronous(true);
        engine.Assets().SetContentRoot(folder / "no-content");
        // Ignores the file path and returns a single opaque white pixel, so no picture is read or
        // decoded and the content root can point to a folder that is not created here.
        engine.Assets().RegisterKind<engine::render::Sprite>(
            [](const std::string& address, const std::filesystem::path&, std::string&) {
                return engine::render::Sprite::FromPixels(address, 1, 1, {255, 255, 255, 255});
            });
        // No look has hands or buff icons of its own here.
        engine.Assets().RegisterKind<engine::render::OptionalSprite>(
            [](const std::string&, const std::filesystem::path&, std::string&) {
                return std::make_shared<engine::render::OptionalSprite>();
            });
        Tarnwick& arch = Tarnwick::Interface();
        // The tables go in before any fighter is created, since the Init calls below pass IDs 17
        // and 1, which are rows in them.
        PutTables(*arch.GetModel<IDataModel>());
        ConfigureCombatPhysics(engine);
        RegisterFighterTemplates(engine);

        engine::Node* ground = engine.CreateNode("Ground");
        EnsureFighterFloor(*ground);

        auto* model = arch.GetModel<IPlayerModel>();
        model->InGame.SetValue(true);
        model->inBattle = true;
        // Maximum and current health are set to the same value before the player node is created,
        // so the player starts at full health.
        model->HP_normal.SetValue(kTough);
        model->currentHP.SetValue(kTough);
        model->attackTimes.SetValue(2);
        model->critRate.SetValue(20);
        CreatePlayerNode(*ground);
        engine.Frame(kFrame);

        auto& pool = engine.Module<engine::ObjectPool>();
        for (int i = 0; i < kCompanions; ++i) {
            // The lambda tells the pool how to build a fighter for this template; its argument is
            // true for companions here and false for enemies below.
            engine::Node* n = pool.Take(
                kCompanionTemplate, [] { return BuildFighterNode(true); }, *ground);
            n->GetComponent<OtherCharacter>()->Init(17, CharacterType::friend_, 3, EnemyType::Normal, kTough,
                                                    12, 5, 1, 1);
        }
        for (int i = 0; i < kEnemies; ++i) {
            CharactorProp p;
            p.charactorID = 1;
            p.MaxHP = kTough;
            p.atk = 8;
            p.def = 20;
            p.Weight = 1;
            p.Level = 4;
            engine::Node* n = pool.Take(
                kEnemyTemplate, [] { return BuildFighterNode(false); }, *ground);
            auto* e = n->GetComponent<OtherCharacter>();
            // Every tenth enemy is an elite: i = 9, 19 and 29, so three of the thirty.
            e->Init(p, CharacterType::enemy, i % 10 == 9 ? EnemyType::Elite : EnemyType::Normal);
            // Spread over the ground so that some fight at once and others walk in.
            n->SetLocalPosition({2.f + static_cast<float>(i) * 0.27f, 0});
        }
        for (int i = 0; i < 180; ++i) engine.Frame(kFrame);
    }
    // Refills health and caps poison at 5 stacks: 12 become 5, while 3 stay 3. Dead fighters are
    // skipped, not revived, so this has to run often enough that nobody dies in between. It relies
    // on the fighters being direct children of the node named "Ground".
    void KeepFighting() {
        for (auto& child : engine.Root().Find("Ground")->Children())
            if (auto* f = child->GetComponent<OtherCharacter>(); f && f->isAlive) {
                f->currentHP.SetValue(kTough);
                f->posionCount = std::min(f->posionCount, 5);
            }
    }
    // The singleton would otherwise carry its models into the next battle, and the folder its
    // saved files.
    ~Battle() {
        Tarnwick::DestroyForTests();
        std::filesystem::remove_all(folder);
    }
};

void BM_BattleSecond(benchmark::State& state) {
    Battle battle;
    auto* damage = Tarnwick::Interface().GetSystem<IDamageSystem>();
    // Read after the warm-up in the constructor, so damage dealt there is not counted. The same
    // key must be used for the second reading below.
    const float before = damage->DamageFor_enemy().Get("普通攻击");
    for (auto _ : state) {
        // Sixty frames of 1/60 s make one game second, so the reported milliseconds are the cost
        // per game second.
        for (int i = 0; i < 60; ++i) battle.engine.Frame(kFrame);
        // After each second everyone is put back on their feet (a few microseconds), so that the
        // thousandth second is as busy as the first: poison stacks would otherwise end the fight.
        battle.KeepFighting();
    }
    // The benchmark is only worth its number if fighting goes on in it.
    const float dealt = damage->DamageFor_enemy().Get("普通攻击") - before;
    // One iteration is one game second, so dividing by iterations gives damage per second: 6,000
    // dealt over 200 iterations would report 30.
    state.counters["player_and_companion_damage_per_s"] =
        benchmark::Counter(dealt / static_cast<float>(state.iterations()));
    if (dealt <= 0) state.SkipWithError("nobody fought");
}
// With a minimum time, the library may call the function several times with growing iteration
// counts, and each call builds and destroys its own Battle.
BENCHMARK(BM_BattleSecond)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
