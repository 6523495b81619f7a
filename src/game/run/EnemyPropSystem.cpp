/*
 * Works out the base attack, health, defence and level of an enemy from its row in the level
 * table. Attack and health then grow with the current level of the run, at a rate read from a
 * difficulty row; defence and level are returned as the table has them. DifficultyKey finds that
 * row, Grown does the arithmetic in integers. The tables are picked up on DataAlready, and a
 * lookup without its enemy row answers 0.
 */
#include "game/run/EnemyPropSystem.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "game/combat/CombatMath.h"
#include "game/data/EnemyLevelData.h"
#include "game/data/GameTypeData.h"
#include "game/data/HardLevelData.h"
#include "game/data/IDataModel.h"
#include "game/frame/RunEvents.h"
#include "game/run/IHardLevelSystem.h"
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

// Adds the difficulty to the start of the game type's stretch of rows: difficulty 2 with a start
// of 10 gives key 12. Without a game type row the difficulty itself is the key, and without a
// difficulty system it counts as 0.
int EnemyPropSystem::DifficultyKey(Offset offset) const {
    const int d = hardLevelSystem_ ? hardLevelSystem_->HardLevel() : 0;
    const GameTypeDataRow* g =
        gameTypeData_ && processSystem_ ? gameTypeData_->GetValue(processSystem_->GameType) : nullptr;
    if (!g) return d;
    return d + (offset == Offset::FirstHardLevel ? g->FirstHardLevel : g->FirstEnemyID);
}

int EnemyPropSystem::Grown(int base, float growth, int level) {
    // A level of -60 would divide by zero; no run gets there, bad data may.
    if (level + 60 == 0 || !std::isfinite(growth)) return base;
    constexpr std::int64_t kPlaces = 10000;
    // The growth as a whole number of ten-thousandths. A float 0.1 is slightly more than 0.1, but
    // rounding its product gives exactly 1000.
    const double scaled = static_cast<double>(growth) * kPlaces;
    // Checked before llround, whose result is unspecified when the value does not fit its type.
    const bool representable = std::abs(scaled) < 1e15;
    const std::int64_t g = representable ? std::llround(scaled) : 0;
    // value = base * ((level + 60) * 100 * kPlaces + g * level) / ((level + 60) * 100 * kPlaces)
    const std::int64_t den = static_cast<std::int64_t>(level + 60) * 100 * kPlaces;
    std::int64_t gl = 0, factor = 0, num = 0;
    // The builtins return true on overflow, and the chain stops at the first failure, so num is
    // used only when every step fitted.
    if (!representable || __builtin_mul_overflow(g, static_cast<std::int64_t>(level), &gl) ||
        __builtin_add_overflow(den, gl, &factor) ||
        __builtin_mul_overflow(factor, static_cast<std::int64_t>(base), &num)) {
        // Only absurd table values get here; the nearest int is all that is left to give.
        const double v = base * (static_cast<double>(growth) * level / (level + 60) / 100 + 1);
        // Written as a negation so that a NaN also enters this branch, where it gives 0; a value
        // too large gives INT_MAX. Casting either to int would be undefined.
        if (!(v < static_cast<double>(INT_MAX))) return v > 0 ? INT_MAX : 0;
        return v <= static_cast<double>(INT_MIN) ? INT_MIN : static_cast<int>(v);
    }
    const std::int64_t v = num / den;  // truncates toward zero, as the cast of the formula does
    // Clamped while still 64 bits wide, because a large base with strong growth can exceed the int
    // range.
    return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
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
    // The level here is the level system's, not the Level cell of the enemy row. Without a
    // difficulty row the growth is 0 and the table's attack comes back unchanged.
    return Grown(row->Atk, h ? h->Grow_atk : 0.f, level);
}

// Health grows with the difficulty row found with FirstEnemyID, not FirstHardLevel as attack does.
int EnemyPropSystem::GetHP(int enemyPropID, int) const {
    const EnemyLevelDataRow* row = Row(enemyPropID);
    if (!row) return 0;
    const HardLevelDataRow* h =
        hardLevelData_ ? hardLevelData_->GetValue(DifficultyKey(Offset::FirstEnemyID)) : nullptr;
    const int level = levelSystem_ ? levelSystem_->Level.Value() : 0;
    return Grown(row->HP, h ? h->Grow_coe : 0.f, level);
}

int EnemyPropSystem::GetDEF(int enemyPropID, int) const {
    const EnemyLevelDataRow* row = Row(enemyPropID);
    // Defence does not grow with level or difficulty.
    return row ? row->DEF : 0;
}

int EnemyPropSystem::GetLevel(int enemyPropID) const {
    const EnemyLevelDataRow* row = Row(enemyPropID);
    return row ? row->Level : 0;
}

}  // namespace tarnwick
