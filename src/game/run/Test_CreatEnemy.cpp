/*
 * Builds one battle from the level tables and releases its enemies over time. CreatEnemy looks up
 * the level and difficulty rows, turns them into four waves, reports their total to the enemy
 * system and starts Spawn with the battle number it gets back. Spawn makes the enemies one by one
 * and checks that number around each wait, so a routine whose battle is over stops by itself. An
 * enemy that could not be made is taken off the shared EnemyCount.
 */
#include "game/run/Test_CreatEnemy.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/GameTypeData.h"
#include "game/data/HardLevelData.h"
#include "game/data/IDataModel.h"
#include "game/data/LevelData.h"
#include "game/player/IPlayerModel.h"
#include "game/run/ICreatEnemySystem.h"
#include "game/run/IEnemySystem.h"
#include "game/run/IHardLevelSystem.h"
#include "game/run/ILevelSystem.h"
#include "game/run/IProcessSystem.h"

namespace tarnwick {

void Test_CreatEnemy::Fetch() {
    // enemySystem_ doubles as the mark that the lookups were done; while it is null, each call
    // repeats them all.
    if (enemySystem_) return;
    playerModel_ = GetModel<IPlayerModel>();
    processSystem_ = GetSystem<IProcessSystem>();
    hardLevelSystem_ = GetSystem<IHardLevelSystem>();
    levelSystem_ = GetSystem<ILevelSystem>();
    enemySystem_ = GetSystem<IEnemySystem>();
    creatEnemySystem_ = GetSystem<ICreatEnemySystem>();
    dataModel_ = GetModel<IDataModel>();
}

void Test_CreatEnemy::CreatEnemy() {
    Fetch();
    // Ends a Spawn left from an earlier call, so its enemies do not mix into the new battle.
    StopAllRoutines();
    const int level = levelSystem_->Level.Value();
    const int d = hardLevelSystem_ ? hardLevelSystem_->HardLevel() : 0;
    const GameTypeData* types = dataModel_ ? dataModel_->gameTypeData() : nullptr;
    const GameTypeDataRow* g = types ? types->GetValue(processSystem_->GameType) : nullptr;
    const int firstLevel = g ? g->FirstLevel : 0;
    const LevelData* levels = dataModel_ ? dataModel_->levelData() : nullptr;
    const HardLevelData* difficulties = dataModel_ ? dataModel_->hardLevelData() : nullptr;
    const LevelDataRow* r = levels ? levels->GetValue(level + firstLevel) : nullptr;
    // The extra enemies come from the difficulty row found with FirstLevel, not FirstHardLevel.
    const HardLevelDataRow* h = difficulties ? difficulties->GetValue(d + firstLevel) : nullptr;
    if (!r || !h) {
        // Nothing to fight: the battle ends as a cleared one, so the run goes on.
        engine::log::Error("battle of level " + std::to_string(level) +
                           " cannot be built; it ends without enemies");
        enemySystem_->BeginBattle(0);
        return;
    }
    int gradeMin = r->Grade.empty() ? 0 : r->Grade[0];
    // The upper bound is exclusive: {2, 5} gives grades 2 to 4. A single entry {3} becomes the
    // pair 3 and 4, which can roll just 3.
    int gradeMax = r->Grade.size() < 2 ? gradeMin + 1 : r->Grade[1];
    if (r->Grade.size() < 2)
        engine::log::Error("level row " + std::to_string(r->ID) +
                           ": Grade needs [min, max); enemies use grade " + std::to_string(gradeMin));

    auto& random = engine::Random::Instance();
    // The + 1 makes the maximum itself reachable: a CountMAX_Special of 3 rolls 0 to 3 special
    // enemies. A negative value counts as 0.
    const int special = random.Range(0, std::max(0, r->CountMAX_Special) + 1);
    const std::vector<Wave> waves{
        {r->Type, std::max(0, r->Count + h->All_exNum), 0},
        {r->Type_Special, special, 0},
        {r->Type, std::max(0, r->Count_Elite), 1},
        {r->Type, std::max(0, r->Count_Boss), 2},
    };
    int total = 0;
    for (const Wave& w : waves) total += w.count;
    // BeginBattle runs even for a total of 0; just the spawning is skipped then.
    const int battle = enemySystem_->BeginBattle(total);
    if (total > 0) StartRoutine(Spawn(waves, gradeMin, gradeMax, battle));
}

// waves is taken by value because CreatEnemy's local vector is gone when the routine resumes after
// a wait; a reference would dangle.
engine::Routine Test_CreatEnemy::Spawn(std::vector<Wave> waves, int gradeMin, int gradeMax, int battle) {
    auto& random = engine::Random::Instance();
    for (const Wave& wave : waves) {
        for (int i = 0; i < wave.count; ++i) {
            if (!enemySystem_->IsBattleOn(battle)) co_return;
            co_await engine::WaitSeconds{SpawnInterval};
            // The battle can end during the wait, so the check before it no longer holds here.
            if (!enemySystem_->IsBattleOn(battle)) co_return;
            engine::Node* made = nullptr;
            if (!wave.kinds.empty()) {
                const int kind = wave.kinds[static_cast<std::size_t>(
                    random.Range(0, static_cast<int>(wave.kinds.size())))];
                const int grade = random.Range(gradeMin, gradeMax);
                made = creatEnemySystem_->CreatSomeone(kind, 0, grade, wave.enemyType);
            } else {
                engine::log::Error("level row has no enemy kinds for this wave; one enemy fewer");
            }
            // An enemy that could not be made is one the battle must not wait for.
            if (!made) enemySystem_->EnemyCount = enemySystem_->EnemyCount.Value() - 1;
        }
    }
}

}  // namespace tarnwick
