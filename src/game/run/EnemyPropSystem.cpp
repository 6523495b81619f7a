#include "game/run/EnemyPropSystem.h"

#include "game/combat/CombatMath.h"
#include "game/data/EnemyLevelData.h"
#include "game/data/GameTypeData.h"
#include "game/data/HardLevelData.h"
#include "game/data/IDataModel.h"
#include "game/frame/Events.h"
#include "game/player/IHardLevelSystem.h"
#include "game/run/ILevelSystem.h"
#include "game/run/IProcessSystem.h"

namespace tarnwick {

void EnemyPropSystem::OnInit() {
    levelSystem_ = GetSystem<ILevelSystem>();
    processSystem_ = GetSystem<IProcessSystem>();
    hardLevelSystem_ = GetSystem<IHardLevelSystem>();
    RegisterEvent<DataAlready>([this](DataAlready) {
        auto* data = GetModel<IDataModel>();
        if (!data) return;
        enemyLevelData_ = data->enemyLevelData();
        hardLevelData_ = data->hardLevelData();
        gameTypeData_ = data->gameTypeData();
    });
}

int EnemyPropSystem::DifficultyKey(Offset offset) const {
    const int d = hardLevelSystem_ ? hardLevelSystem_->HardLevel() : 0;
    const GameTypeDataRow* g =
        gameTypeData_ && processSystem_ ? gameTypeData_->GetValue(processSystem_->GameType) : nullptr;
    if (!g) return d;
    return d + (offset == Offset::FirstHardLevel ? g->FirstHardLevel : g->FirstEnemyID);
}

float EnemyPropSystem::Growth(float growth, int level) const {
    const float l = static_cast<float>(level);
    // A level of -60 would divide by zero; no run gets there, bad data may.
    if (level + 60 == 0) return 1.f;
    return growth * l / (l + 60.f) / 100.f + 1.f;
}

const EnemyLevelDataRow* EnemyPropSystem::Row(int enemyPropID) const {
    return enemyLevelData_ ? enemyLevelData_->GetValue(enemyPropID) : nullptr;
}

int EnemyPropSystem::GetATK(int enemyPropID, int) const {
    const EnemyLevelDataRow* row = Row(enemyPropID);
    if (!row) return 0;
    const HardLevelDataRow* h =
        hardLevelData_ ? hardLevelData_->GetValue(DifficultyKey(Offset::FirstHardLevel)) : nullptr;
    const int level = levelSystem_ ? levelSystem_->Level.Value() : 0;
    return combat::Trunc(Growth(h ? h->Grow_atk : 0.f, level) * static_cast<float>(row->Atk));
}

// Health grows with the difficulty row found with FirstEnemyID, not FirstHardLevel as attack does.
int EnemyPropSystem::GetHP(int enemyPropID, int) const {
    const EnemyLevelDataRow* row = Row(enemyPropID);
    if (!row) return 0;
    const HardLevelDataRow* h =
        hardLevelData_ ? hardLevelData_->GetValue(DifficultyKey(Offset::FirstEnemyID)) : nullptr;
    const int level = levelSystem_ ? levelSystem_->Level.Value() : 0;
    return combat::Trunc(Growth(h ? h->Grow_coe : 0.f, level) * static_cast<float>(row->HP));
}

int EnemyPropSystem::GetDEF(int enemyPropID, int) const {
    const EnemyLevelDataRow* row = Row(enemyPropID);
    return row ? row->DEF : 0;
}

int EnemyPropSystem::GetLevel(int enemyPropID) const {
    const EnemyLevelDataRow* row = Row(enemyPropID);
    return row ? row->Level : 0;
}

}  // namespace tarnwick
