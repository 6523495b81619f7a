#pragma once
// A small battle ground for the combat tests: the container, a handful of table rows, the fighter
// templates, the layer matrix, a floor, and helpers to make fighters and watch events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalogue.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/FloatingText.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAssets.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/ObjectPool.h"
#include "game/combat/Character.h"
#include "game/combat/DamageSystem.h"
#include "game/combat/FighterParts.h"
#include "game/combat/FighterTemplates.h"
#include "game/combat/OtherCharacter.h"
#include "game/combat/Player.h"
#include "game/data/ColorData.h"
#include "game/data/EnemyData.h"
#include "game/data/EquipmentData.h"
#include "game/data/HardLevelData.h"
#include "game/data/IDataModel.h"
#include "game/data/ImageData.h"
#include "game/data/InventoryItemData.h"
#include "game/data/SkillData.h"
#include "game/frame/CombatEvents.h"
#include "game/frame/RunEvents.h"
#include "game/frame/SkillEvents.h"
#include "game/frame/Tarnwick.h"
#include "game/player/IPlayerModel.h"
#include "game/run/IGameContinueSystem.h"
#include "game/skills/ISkillSystem.h"
#include "support/GameTestFixture.h"

namespace tarnwick::testing {

// Copies of every event of one type sent while it lives.
template <class E>
class Sent {
  public:
    Sent() {
        // The handler holds a pointer to this object. That is why the destructor unregisters it
        // and why copying is forbidden: a copy's handle would belong to a handler that still fills
        // the original.
        handle_ = Tarnwick::Interface().RegisterEvent<E>([this](E e) { got.push_back(e); });
    }
    ~Sent() { handle_.UnRegister(); }
    Sent(const Sent&) = delete;
    Sent& operator=(const Sent&) = delete;
    std::size_t size() const { return got.size(); }
    // Needs at least one event, as back() on an empty vector is undefined; check size() first.
    const E& last() const { return got.back(); }
    std::vector<E> got;

  private:
    kit::Unregister handle_;
};

// Records the casts that fighters ask for.
class ProbeSkillSystem : public ISkillSystem {
  public:
    // One request to cast. The damage field holds the atk argument or the damage argument,
    // depending on which overload was called.
    struct Cast {
        int skillID = 0;
        int level = 0;
        float damage = 0;
        Character* caster = nullptr;
        double time = 0;
    };
    std::vector<Cast> casts;
    // Only records the call, so no skill node appears and nothing is hit. The ap value and the
    // position are not kept.
    void UseSkill(int skillID, int level, float atk, float /*ap*/, engine::Vec3, Character* caster) override {
        casts.push_back({skillID, level, atk, caster, Now()});
    }
    void UseSkill(int skillID, float damage, Character* caster) override {
        // This overload has no level; -1 marks such casts, so a test can tell the two overloads
        // apart.
        casts.push_back({skillID, -1, damage, caster, Now()});
    }

    // The rest of the catalogue is not used by the fighters.
    void UseSkillOnSkillWindow(int) override {}
    float GetNormalDamage(int, int, float, float, int) const override { return 0; }
    float CastCost(int) const override { return 0; }
    float CoolDownSeconds(int) const override { return 0; }
    std::string SkillDes(int, bool) const override { return {}; }
    std::shared_ptr<const engine::NodeTemplate> GetSkill(int) const override { return nullptr; }
    // The counters work for real, unlike the fixed answers above: what is set or added here is
    // read back by the getters.
    int GetSkillSuperCount(int key) override { return SkillSuperCount[key]; }
    void SetSkillSuperCount(int key, int value) override { SkillSuperCount[key] = value; }
    void AddSkillSuperCount(int key, int amount) override { SkillSuperCount[key] += amount; }
    int GetSkillNormalCount(int id) override { return SkillNormalCount[id]; }
    void SetSkillNormalCount(int id, int value) override { SkillNormalCount[id] = value; }
    void AddSkillNormalCount(int id, int amount) override { SkillNormalCount[id] += amount; }

  protected:
    void OnInit() override {}

  private:
    // Gives 0 when no engine is current, so a cast can be recorded outside a running engine.
    static double Now() { return engine::Engine::Current() ? engine::Engine::Current()->GetTime().time : 0; }
};

// A fighter that only records what the damage pipeline does to it.
class ProbeCharacter : public Character {
  public:
    // One call of Damaged1 with its arguments and the game time at which it came.
    struct Hit {
        float damage;
        DamageType type;
        bool crit;
        double time;
    };
    std::vector<Hit> hits;
    std::vector<float> knockBacks;  // hit power of each GetHitted
    std::vector<float> restored;
    // Keeps the hit power and drops the second argument. No pose or movement follows from the
    // call.
    void GetHitted(float hitPower, float) override { knockBacks.push_back(hitPower); }
    // Does not call the base class, so hits are listed but take no hit points here; a probe is not
    // killed by the damage it records.
    void Damaged1(float damage, DamageType type, bool crit) override {
        hits.push_back({damage, type, crit, GetEngine() ? GetEngine()->GetTime().time : 0});
    }
    void RestoreHP(float hp) override { restored.push_back(hp); }
};

// Base of the combat tests. A test gets a floor, filled tables and direct pointers to the models
// and systems, and adds its own fighters.
class CombatTest : public GameTest {
  protected:
    static constexpr float kDt = 1.f / 60.f;

    void SetUp() override {
        // The base class comes first, because the lines below already use engine_ and the data
        // folder.
        GameTest::SetUp();
        UseDataFolder();
        engine_->Assets().SetSynchronous(true);
        // The tables below are the whole content: the shipped ones must not load over them.
        engine_->Assets().SetContentRoot(DataDir() / "no-content");
        // Every picture is a plain white square here: the looks are checked by the sprites that arrive.
        engine_->Assets().RegisterKind<engine::render::Sprite>(
            [](const std::string& address, const std::filesystem::path&, std::string&) {
                // The sprite keeps the address it was asked for. The pixels are all alike, so the
                // address is what tests compare to see which picture arrived.
                auto s = engine::render::Sprite::FromPixels(address, 1, 1, {255, 255, 255, 255});
                return s;
            });
        // No look has hands or buff icons of its own here.
        engine_->Assets().RegisterKind<engine::render::OptionalSprite>(
            [](const std::string&, const std::filesystem::path&, std::string&) {
                // Returns an empty object and not null, so asking for such a picture succeeds and
                // finds nothing in it.
                return std::make_shared<engine::render::OptionalSprite>();
            });
        Tarnwick& arch = Tarnwick::Interface();
        // The container takes ownership. The cast on the next line is valid because the system
        // registered here is the one fetched back; skills is only a view of it.
        arch.RegisterSystem<ISkillSystem>(std::make_unique<ProbeSkillSystem>());
        skills = static_cast<ProbeSkillSystem*>(arch.GetSystem<ISkillSystem>());
        model = arch.GetModel<IPlayerModel>();
        data = arch.GetModel<IDataModel>();
        damage = arch.GetSystem<IDamageSystem>();
        run = arch.GetSystem<IGameContinueSystem>();
        // The rows must be in place before any fighter is made, since Init looks up its look and
        // gear in them.
        PutTables();
        ConfigureCombatPhysics(*engine_);
        RegisterFighterTemplates(*engine_);
        // Parent of the fighters and probes made by the helpers below, and the node that carries
        // the floor.
        ground = engine_->CreateNode("Ground");
        EnsureFighterFloor(*ground);
        model->InGame.SetValue(true);
    }

    // Each table goes through the same order: fill dataArray, call Init, hand it to the data
    // model. DataAlready is sent last, when all of them can be read.
    void PutTables() {
        auto enemies = std::make_shared<EnemyData>();
        // The pictures 101 to 104 and the armour 2001 are the same for each enemy; only id, name,
        // weapon and skill values differ.
        auto enemyRow = [](int id, const char* name, int weapon, int skill, int power) {
            EnemyDataRow r;
            r.ID = id;
            r.Name = name;
            r.Name_Chinese = std::string("怪") + std::to_string(id);
            r.Weight = 1;
            r.Skill = skill;
            r.Skill_Power = power;
            r.Idle_icon = 101;
            r.Attack_icon = 102;
            r.Hitted_icon = 103;
            r.Die_icon = 104;
            r.Weapon = weapon;
            r.Aromr = 2001;
            return r;
        };
        // Row 99 names weapon 4242, which the gear table below does not hold; the missing row test
        // depends on that gap.
        enemies->dataArray = {enemyRow(1, "Slime", 1003, 1000, -1), enemyRow(2, "SlimeBoss", 1003, 1001, 50),
                              enemyRow(3, "Archer", 1005, 0, 0),    enemyRow(7, "Hero", 1003, 0, 0),
                              enemyRow(17, "Friend", 1003, 0, 0),   enemyRow(99, "Broken", 4242, 0, 0)};
        // Index 3 is the row with ID 7, counted by position. A row inserted before it would move
        // the hair to another look.
        enemies->dataArray[3].Hair_icon = 110;
        enemies->dataArray[3].Hair_pos = {0.05f, 1.05f};
        enemies->Init();
        data->SetEnemyData(enemies);

        auto gear = std::make_shared<EquipmentData>();
        // The offsets and hand positions are shared by all gear, so pose tests can expect the same
        // numbers for each weapon; only the type and the attack values vary.
        auto gearRow = [](int id, int equipType, float attackType, float range, float speed, float time,
                          int skill) {
            EquipmentDataRow r;
            r.ID = id;
            r.EquipType = equipType;
            r.Offset_InBattle = {0.1f, 0.2f};
            r.HandR_pos = {0.2f, 0.45f};
            r.HandL_pos = {-0.2f, 0.45f};
            r.HandR_pos_attack = {0.4f, 0.5f};
            r.HandR_rot_attack = {0, 0, -60};
            r.HandL_pos_attack = {-0.1f, 0.5f};
            r.HandR_pos_hitted = {0.1f, 0.4f};
            r.HandL_pos_hitted = {-0.3f, 0.4f};
            r.attackType = attackType;
            r.attackRange = range;
            r.attackSpeed = speed;
            r.attackTime = time;
            r.attackSkill = skill;
            return r;
        };
        // 1003 is a close weapon with range 0.8 and an attack time of 0.2 s. 1005 has attackType
        // 1, range 4 and attack skill 1002. 1006 copies 1003 but with EquipType 1. The 2001 and
        // 2004 rows have no attack values.
        gear->dataArray = {gearRow(1003, 0, 0, 0.8f, 1, 0.2f, 0), gearRow(1005, 0, 1, 4, 2, 0.4f, 1002),
                           gearRow(1006, 1, 0, 0.8f, 1, 0.2f, 0), gearRow(2001, 0, 0, 0, 0, 0, 0),
                           gearRow(2004, 0, 0, 0, 0, 0, 0)};
        gear->Init();
        data->SetEquipmentData(gear);

        auto items = std::make_shared<InventoryItemData>();
        // Pairs of gear id and picture id. Each picture id must also be in the image list below,
        // or there is no address for it.
        for (auto [id, image] : std::initializer_list<std::pair<int, int>>{
                 {1003, 120}, {1005, 121}, {1006, 122}, {2001, 130}, {2004, 131}}) {
            InventoryItemDataRow r;
            r.ID = id;
            r.image = image;
            items->dataArray.push_back(r);
        }
        items->Init();
        data->SetInventoryItemData(items);

        auto images = std::make_shared<ImageData>();
        // Picture 120 becomes the address "test/image120", the form the look tests compare with.
        for (int id : {101, 102, 103, 104, 110, 120, 121, 122, 130, 131})
            images->dataArray.push_back({id, "test/image" + std::to_string(id)});
        images->Init();
        data->SetImageData(images);

        auto colours = std::make_shared<ColorData>();
        // Two colours are hex codes and one is a name, so both notations are in use.
        colours->dataArray = {{100, "#FFFFFF"}, {101, "#00FF00"}, {102, "red"}};
        colours->Init();
        data->SetColorData(colours);

        auto hard = std::make_shared<HardLevelData>();
        HardLevelDataRow h;
        h.HardLevel = 0;
        h.Boss_SpillHP = 50;
        hard->dataArray = {h};
        hard->Init();
        data->SetHardLevelData(hard);

        auto skillTable = std::make_shared<SkillData>();
        SkillDataRow s;
        s.ID = 5;
        // Each list has two entries that lie far apart, so code that reads the wrong one gets 99
        // where 10 is expected.
        s.BaseDamage = {10, 99};
        s.ADCoe = {0.5f, 9};
        s.APCoe = {2, 9};
        skillTable->dataArray = {s};
        skillTable->Init();
        data->SetSkillData(skillTable);
        // What the systems do when the tables arrive (the colour tool caches its tables then).
        Tarnwick::Interface().SendEvent(DataAlready{});
    }

    // Runs one frame before returning the player. Spawn and SpawnCompanion run none, so their
    // callers step the frames themselves.
    Player* MakePlayer() {
        Player* p = CreatePlayerNode(*ground);
        Frames(1);
        return p;
    }

    // Builds a record by hand without reading the enemy table; look is only the row that Init will
    // search for, so it may name a row that does not exist.
    static CharactorProp Prop(int look = 1, float hp = 100, float atk = 10, float def = 0) {
        CharactorProp p;
        p.charactorID = look;
        p.MaxHP = hp;
        p.atk = atk;
        p.def = def;
        p.Weight = 1;
        return p;
    }

    OtherCharacter* Spawn(const CharactorProp& p, CharacterType type = CharacterType::enemy,
                          EnemyType rank = EnemyType::Normal) {
        // Any type other than enemy gets the companion template, both as pool key and as builder
        // argument; the two must agree or a node would come back under the wrong key.
        const bool companion = type != CharacterType::enemy;
        engine::Node* n = Pool().Take(
            companion ? kCompanionTemplate : kEnemyTemplate,
            [companion] { return BuildFighterNode(companion); }, *ground);
        auto* f = n->GetComponent<OtherCharacter>();
        // The pool may hand out a fighter that has lived before, so Init has to run on each take
        // to clear its old state.
        f->Init(p, type, rank);
        return f;
    }
    OtherCharacter* SpawnCompanion(int look = 17, float hp = 100, float atk = 10) {
        engine::Node* n = Pool().Take(
            kCompanionTemplate, [] { return BuildFighterNode(true); }, *ground);
        auto* f = n->GetComponent<OtherCharacter>();
        // Uses the Init overload that takes the look and single values instead of a finished
        // record, so this path is covered too.
        f->Init(look, CharacterType::friend_, 1, EnemyType::Normal, hp, atk, 0, 1, 1);
        return f;
    }

    // Hang a recording fighter on a node of its own.
    ProbeCharacter* Probe(const std::string& name = "Probe") {
        // The node is made directly under the ground and not taken from the pool, and Init is not
        // called on the probe.
        engine::Node* n = ground->CreateChild(name);
        return n->AddComponent<ProbeCharacter>();
    }

    // Advances game time by about s seconds in 1/60 s frames.
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    double Now() const { return engine_->GetTime().time; }
    engine::ObjectPool& Pool() { return engine_->Module<engine::ObjectPool>(); }

    // Plain pointers that own nothing; the container and the engine hold the objects. They are
    // null until SetUp has run.
    IPlayerModel* model = nullptr;
    IDataModel* data = nullptr;
    IDamageSystem* damage = nullptr;
    IGameContinueSystem* run = nullptr;
    ProbeSkillSystem* skills = nullptr;
    engine::Node* ground = nullptr;
};

// Null when the path leads nowhere or the node has no emitter.
inline engine::render::FloatingTextEmitter* Emitter(Character& c, const char* path) {
    engine::Node* n = c.GetNode().Find(path);
    return n ? n->GetComponent<engine::render::FloatingTextEmitter>() : nullptr;
}
// Texts an emitter has floating now (each lives 0.9 s).
inline std::size_t Floating(engine::render::FloatingTextEmitter* e) {
    // A null emitter counts as 0 texts, so a wrong path looks like silence; test the pointer first
    // where that matters.
    return e ? e->Floating().size() : 0;
}
// The newest text is at the back. An empty string means a null emitter or nothing floating at the
// moment.
inline std::string LastFloated(engine::render::FloatingTextEmitter* e) {
    return e && !e->Floating().empty() ? e->Floating().back().text : std::string();
}

}  // namespace tarnwick::testing
