/*
 * Applies blessings to the player model and keeps the count of each one bought in the run. A fresh
 * purchase enters through TriggerUpgradeAndSave and a saved one through ContinueUpgrade; both end
 * in TriggerUpgrade, which looks up the table row and adds its value to one stat or installs a
 * passive. Counts return to zero on GameStartEvent, so saved blessings must be replayed after it.
 */
#include "game/gear/UpgradeSystem.h"

#include "game/combat/CombatMath.h"
#include "game/data/IDataModel.h"
#include "game/data/RuleIds.h"
#include "game/data/UpgradeData.h"
#include "game/frame/RunEvents.h"
#include "game/gear/IEquipmentFunctionSystem.h"
#include "game/player/IPlayerModel.h"
#include "game/run/IGameContinueSystem.h"
#include "game/run/RunCalls.h"

namespace tarnwick {

namespace {

template <class T, class U>
void Add(kit::ObservableValue<T>& stat, U amount) {
    // The sum is cast back to the stat's type, so a whole-number stat drops the fraction: 10 plus
    // 2.9 gives 12.
    stat = static_cast<T>(stat.Value() + amount);
}

}  // namespace

void UpgradeSystem::OnInit() {
    equipmentFunctionSystem = GetSystem<IEquipmentFunctionSystem>();
    gameContinueSystem = GetSystem<IGameContinueSystem>();
    playerModel = GetModel<IPlayerModel>();
    dataModel = GetModel<IDataModel>();
    ResetLevels();
    RegisterEvent<DataAlready>(
        [this](DataAlready) { upgradeData = dataModel ? dataModel->upgradeData() : nullptr; });
    RegisterEvent<GameResetEvent>([this](GameResetEvent) { ResetLevels(); });
    // A new run prices its blessings from the base again, even when the last one was never reset.
    RegisterEvent<GameStartEvent>([this](GameStartEvent) { ResetLevels(); });
}

void UpgradeSystem::ResetLevels() {
    // Gives every blessing ID an entry, which ContinueUpgrade depends on, since it raises only
    // counts that already exist.
    for (int id = 0; id < BlessingCount; ++id) upgradeLevel[id] = 0;
}

// Adds the ID to the save in memory without writing the file, and leaves upgradeLevel alone
// because the window has already raised it.
void UpgradeSystem::TriggerUpgradeAndSave(int upgradeID) {
    if (gameContinueSystem) gameContinueSystem->playerSave_InGame.upgrade_inGame.push_back(upgradeID);
    TriggerUpgrade(upgradeID);
}

// Does not add to the run save, which already lists the blessing; recording it again would double
// it at the next continue. Replaying 0, 0, 5 leaves counts of 2 and 1.
void UpgradeSystem::ContinueUpgrade(int upgradeID) {
    if (auto it = upgradeLevel.find(upgradeID); it != upgradeLevel.end()) ++it->second;
    TriggerUpgrade(upgradeID);
}

void UpgradeSystem::TriggerUpgrade(int upgradeID) {
    if (!playerModel) return;
    // Covers a call that comes before this system has handled DataAlready.
    if (!upgradeData && dataModel) upgradeData = dataModel->upgradeData();
    const UpgradeDataRow* row = upgradeData ? upgradeData->GetValue(upgradeID) : nullptr;
    if (!row) return;
    IPlayerModel& m = *playerModel;
    const float V = row->Value;
    // Some stats take the whole part and others the full value: a V of 2.5 raises HP_normal by 2,
    // while the heal beside it is passed 2.5.
    const int whole = combat::Trunc(V);
    switch (upgradeID) {
        case 0:
            Add(m.atk, whole);
            break;
        case 1:
            Add(m.HP_normal, whole);
            runcall::PlayerRestoreHP(playerModel, V);
            break;
        case 2:
            Add(m.mP, whole);
            runcall::PlayerRestoreMP(playerModel, V);
            break;
        case 3:
            Add(m.damageDesCount, whole);
            break;
        case 4:
            Add(m.steal, V);
            break;
        case 5:
            Add(m.critDamage, whole);
            break;
        case 6:
            Add(m.ap, V);
            break;
        case 7:
            Add(m.cDDecrease, V);
            break;
        case 8:
            Add(m.SkillDamageRate, V);
            break;
        case 9:
            Add(m.critRate, V);
            break;
        case 10:
            Add(m.mPSpendDecrease, V);
            break;
        case 11:
            Add(m.steal_OnCrit, V);
            break;
        case 12:
            Add(m.attackDamage_Rate, V);
            break;
        case 14:
            Add(m.damageRelease_Rate, V);
            break;
        case 15:
            Add(m.hp_BattleRestore_rate, V);
            break;
        case 16:
            Add(m.RestoreHP_Rate, whole);
            break;
        case 18:
            Add(m.mp_BattleRestore_rate, V);
            break;
        case 20:
            Add(m.ap_Fix, V);
            break;
        case 13:
        // These three react to later events instead of changing a stat, so the equipment functions
        // install them.
        case 17:
        case 19:
            if (equipmentFunctionSystem) equipmentFunctionSystem->UpgradeFunction(upgradeID, V);
            break;
        default:
            break;
    }
}

}  // namespace tarnwick
