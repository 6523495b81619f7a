/*
 * Makes the fighters of a run from two pooled templates. Once DataAlready arrives, the templates
 * are requested and the data tables are kept; calls before that find nothing and return nullptr.
 * One CreatSomeone derives the stats from the tables, the omens taken and the enemy's rank, the
 * other uses the stats it is given. Both need a run in progress and both take their node through
 * TakeFighter, which places it under the ground node.
 */
#include "game/run/CreatEnemySystem.h"

#include <string>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ObjectPool.h"
#include "game/combat/Character.h"
#include "game/data/EnemyData.h"
#include "game/data/EnemyLevelData.h"
#include "game/data/GameTypeData.h"
#include "game/data/HardLevelData.h"
#include "game/data/IDataModel.h"
#include "game/frame/RunEvents.h"
#include "game/player/IPlayerModel.h"
#include "game/run/IEnemyUpgradeSystem.h"
#include "game/run/IProcessSystem.h"

namespace tarnwick {

namespace {

// These kinds cannot be healed.
bool NeverHealed(int enemyID) {
    return enemyID == 18 || enemyID == 19;
}

}  // namespace

void CreatEnemySystem::OnInit() {
    // Only reported here: GroundLevel searches again on later calls, so a ground that appears
    // afterwards is still found.
    if (!GroundLevel()) engine::log::Error("no node is tagged \"GroundLevel\"; fighters cannot be placed");
    playerModel_ = GetModel<IPlayerModel>();
    processSystem_ = GetSystem<IProcessSystem>();
    enemyUpgradeSystem_ = GetSystem<IEnemyUpgradeSystem>();
    RegisterEvent<DataAlready>([this](DataAlready) {
        if (engine::Engine* e = engine::Engine::Current()) {
            // The template arrives through the callback; until it does, TakeFighter logs an error
            // and makes no fighter.
            e->Assets().Load<engine::NodeTemplate>(
                "Character 0",
                [this](std::shared_ptr<engine::NodeTemplate> t) { enemyTemplate_ = std::move(t); });
            e->Assets().Load<engine::NodeTemplate>(
                "Character 1",
                [this](std::shared_ptr<engine::NodeTemplate> t) { friendTemplate_ = std::move(t); });
        }
        auto* data = GetModel<IDataModel>();
        if (!data) return;
        hardLevelData_ = data->hardLevelData();
        enemyData_ = data->enemyData();
        enemyLevelData_ = data->enemyLevelData();
        gameTypeData_ = data->gameTypeData();
    });
}

engine::Node* CreatEnemySystem::GroundLevel() {
    if (!groundLevel_)
        if (engine::Engine* e = engine::Engine::Current()) groundLevel_ = e->FindWithTag("GroundLevel");
    return groundLevel_.Get();
}

Character* CreatEnemySystem::TakeFighter(int characterType) {
    // Type 1 takes the companion template; every other value falls back to the enemy one, and the
    // error text below follows the same rule.
    const engine::NodeTemplate* tmpl = (characterType == 1 ? friendTemplate_ : enemyTemplate_).get();
    engine::Engine* e = engine::Engine::Current();
    engine::Node* ground = GroundLevel();
    if (!tmpl || !ground || !e) {
        engine::log::Error("fighter template " + std::to_string(characterType == 1 ? 1 : 0) +
                           " or the ground is missing; no fighter made");
        return nullptr;
    }
    auto& pool = e->Module<engine::ObjectPool>();
    engine::Node* node = pool.Take(*tmpl, *ground);
    if (!node) return nullptr;
    auto* fighter = node->GetComponent<Character>();
    if (!fighter) {
        engine::log::Error("template \"" + tmpl->address + "\" has no fighter on its root; no fighter made");
        // The node was already taken, so it goes back to the pool; the caller then gets the null
        // fighter.
        pool.Return(*node);
    }
    return fighter;
}

// Builds a fighter from table data. A missing level row, enemy row or upgrade system gives nullptr
// without a log line, before a node is taken from the pool.
engine::Node* CreatEnemySystem::CreatSomeone(int enemyID, int characterType, int enemyPropID, int enemyType) {
    if (!playerModel_->InGame.Value()) return nullptr;
    const GameTypeDataRow* g =
        gameTypeData_ && processSystem_ ? gameTypeData_->GetValue(processSystem_->GameType) : nullptr;
    // Each game type has its own stretch of the level table: enemyPropID 5 with FirstEnemyID 100
    // reads row 105. Without a game type row the offset is 0 and row 5 is read.
    const int levelKey = enemyPropID + (g ? g->FirstEnemyID : 0);
    const EnemyLevelDataRow* levelRow = enemyLevelData_ ? enemyLevelData_->GetValue(levelKey) : nullptr;
    const EnemyDataRow* enemyRow = enemyData_ ? enemyData_->GetValue(enemyID) : nullptr;
    if (!levelRow || !enemyRow || !enemyUpgradeSystem_) return nullptr;
    const int lvl = levelRow->Level;

    // The Level cell of the row goes on from here, not levelKey. The upgrade system looks up the
    // base stats with it and adds the omens, so the rank bonuses below multiply values that
    // already include them.
    CharactorProp prop = enemyUpgradeSystem_->GetPropAfterUpgrade(enemyID, lvl);
    if (NeverHealed(enemyID)) prop.canHealing = false;
    if (enemyType == static_cast<int>(EnemyType::Boss)) {
        // A boss wears the look of the next enemy row.
        if (enemyData_->Find(enemyID + 1))
            prop.charactorID = enemyID + 1;
        else
            engine::log::Error("no boss look for enemy " + std::to_string(enemyID) + " (row " +
                               std::to_string(enemyID + 1) + "); the boss keeps its own");
        // An attack of 20 becomes 30. Health is scaled by a percentage instead: 200 with
        // Boss_maxHP 150 becomes 300, and without a row it stays as it is.
        prop.atk *= 1.5f;
        // The boss health row is keyed by the enemy's level, not by the difficulty.
        if (const HardLevelDataRow* h = hardLevelData_ ? hardLevelData_->GetValue(lvl) : nullptr)
            prop.MaxHP = prop.MaxHP * static_cast<float>(h->Boss_maxHP) / 100.f;
        prop.Level += 1;
        prop.Weight += 0.1f;
        prop._hitPower += 0.5f;
    } else if (enemyType == static_cast<int>(EnemyType::Elite)) {
        // An elite gains only weight and hit power; its attack, health, level and look stay those
        // of a normal enemy.
        prop.Weight += 0.05f;
        prop._hitPower += 0.2f;
    }

    Character* fighter = TakeFighter(characterType);
    if (!fighter) return nullptr;
    fighter->Init(prop, static_cast<CharacterType>(characterType), static_cast<EnemyType>(enemyType));
    // A fighter whose own set-up failed has gone back to the pool.
    return fighter->GetNode().ActiveSelf() ? &fighter->GetNode() : nullptr;
}

// Uses the caller's hp, atk and def as they are: no omens and no boss or elite bonuses are added.
// Only the weight comes from the enemy table, and a missing row gives weight 0 instead of refusing
// the fighter.
engine::Node* CreatEnemySystem::CreatSomeone(int enemyID, int characterType, int level, int enemyType,
                                             float hp, float atk, float def) {
    if (!playerModel_->InGame.Value()) return nullptr;
    const EnemyDataRow* enemyRow = enemyData_ ? enemyData_->GetValue(enemyID) : nullptr;
    const float weight = enemyRow ? enemyRow->Weight : 0.f;
    Character* fighter = TakeFighter(characterType);
    if (!fighter) return nullptr;
    fighter->Init(enemyID, static_cast<CharacterType>(characterType), level,
                  static_cast<EnemyType>(enemyType), hp, atk, def, 1.f, weight);
    // An inactive node means that the set-up did not succeed, so the caller gets nullptr and not a
    // node that may be handed out again.
    return fighter->GetNode().ActiveSelf() ? &fighter->GetNode() : nullptr;
}

}  // namespace tarnwick
