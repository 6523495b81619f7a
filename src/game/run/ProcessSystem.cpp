/*
 * Walks a run from its start through the steps of its levels to the win. StartOneGame sends
 * GameStartEvent, whose handlers here give the run a new identity and reset the player. From then
 * on a LevelStepEnd schedules the next step, and TriggerALevelStep looks the step up in the level
 * tables and starts it by an event or a map-event call. Battle start and end adjust the player
 * model, and the battle end also tests for the win. Delayed steps rely on runId_ and runOver_ to
 * notice that their run has gone.
 */
#include "game/run/ProcessSystem.h"

#include <string>
#include <string_view>

#include "engine/core/Contract.h"
#include "engine/core/Log.h"
#include "game/combat/CombatMath.h"
#include "game/data/GameTypeData.h"
#include "game/data/HardLevelData.h"
#include "game/data/IDataModel.h"
#include "game/data/LevelData.h"
#include "game/data/RuleIds.h"
#include "game/frame/CombatEvents.h"
#include "game/frame/GearEvents.h"
#include "game/frame/ITimeSystem.h"
#include "game/frame/RunEvents.h"
#include "game/frame/SkillEvents.h"
#include "game/player/IPlayerModel.h"
#include "game/player/IPlayerSaveModel.h"
#include "game/player/IProfessionalSystem.h"
#include "game/run/IGameContinueSystem.h"
#include "game/run/IGameEventSystem.h"
#include "game/run/IHardLevelSystem.h"
#include "game/run/ILevelSystem.h"
#include "game/run/IRunSeedSystem.h"
#include "game/run/RunCalls.h"
#include "game/skills/ISkillSystem.h"

namespace tarnwick {

namespace {

// Pause in game time between the end of a step and the next one. It also lets events sent right
// after LevelStepEnd, such as BattleEndEvent after a cleared battle, be handled first.
constexpr float kStepDelay = 0.5f;

// The fighter's run initialisation reads the run's maximum mana, so it comes once the mana rows
// of the run-start reset are in.
constexpr std::string_view kFighterInitAfter = "mPSpendDecrease_OneBattle";

}  // namespace

void ProcessSystem::OnInit() {
    playerModel_ = GetModel<IPlayerModel>();
    professionalSystem_ = GetSystem<IProfessionalSystem>();
    skillSystem_ = GetSystem<ISkillSystem>();
    hardLevelSystem_ = GetSystem<IHardLevelSystem>();
    levelSystem_ = GetSystem<ILevelSystem>();
    gameEventSystem_ = GetSystem<IGameEventSystem>();
    timeSystem_ = GetSystem<ITimeSystem>();
    playerSaveModel_ = GetModel<IPlayerSaveModel>();
    gameContinueSystem_ = GetSystem<IGameContinueSystem>();
    // Without these the run cannot be walked; no handler is registered, so nothing reaches them.
    TARNWICK_CHECK(playerModel_ && levelSystem_ && timeSystem_,
                   "the run flow needs the player, level and time");

    RegisterEvent<BattleStartEvent>([this](BattleStartEvent) { OnBattleStart(); });
    RegisterEvent<BattleEndEvent>([this](BattleEndEvent) { OnBattleEnd(); });
    // The run is marked live before the reset because ResetForRun passes through OnBattleEnd,
    // which can send GameEndEvent and so set runOver_ again. Clearing the flag afterwards would
    // hide that.
    RegisterEvent<GameStartEvent>([this](GameStartEvent e) {
        ++runId_;
        runOver_ = false;
        ResetForRun();
        GameType = e.gameType;
    });
    // The table pointers stay null until this event; the lookups below test for that and treat a
    // missing table like a missing row.
    RegisterEvent<DataAlready>([this](DataAlready) {
        auto* data = GetModel<IDataModel>();
        if (!data) return;
        hardLevelData_ = data->hardLevelData();
        levelData_ = data->levelData();
        gameTypeData_ = data->gameTypeData();
    });
    RegisterEvent<LevelStepEnd>([this](LevelStepEnd e) { OnLevelStepEnd(e.isContinue); });
    // This zero is set while GameStartEvent is handled, so whatever ContinueGame restores
    // afterwards is laid over it.
    RegisterEvent<GameStartEvent>([this](GameStartEvent) { levelStep = 0; });
    // Lets the game type be chosen before a run exists; StartOneGame then puts this value into
    // GameStartEvent.
    RegisterEvent<ChangeBackground>([this](ChangeBackground e) { GameType = e.gameType; });
    // A won or abandoned run is over even while the panels still show it.
    RegisterEvent<GameEndEvent>([this](GameEndEvent) { runOver_ = true; });
    RegisterEvent<GameResetEvent>([this](GameResetEvent) { runOver_ = true; });
}

// The order matters: fresh records, then the random source, then GameStartEvent with its reset,
// and the saved run last. Restored any earlier, the saved values would be overwritten by
// ResetForRun.
void ProcessSystem::StartOneGame(bool isContinue) {
    if (gameContinueSystem_) gameContinueSystem_->SetNewSaveDataInGame();
    // Seeded before any start handler draws.
    if (auto* seeds = GetSystem<IRunSeedSystem>()) seeds->BeginRun(isContinue);
    SendEvent(GameStartEvent{GameType, isContinue});
    if (isContinue && gameContinueSystem_) gameContinueSystem_->ContinueGame();
}

// Being in a game is not enough, the identity must match too. A task started in run 3 gets false
// once a restart has made runId_ 4, although the new run is live.
bool ProcessSystem::IsRunOn(int runId) const {
    return runId == runId_ && !runOver_ && playerModel_ && playerModel_->InGame.Value();
}

const GameTypeDataRow* ProcessSystem::GameTypeRow() const {
    return gameTypeData_ ? gameTypeData_->GetValue(GameType) : nullptr;
}

int ProcessSystem::CurrentHardLevel() const {
    return hardLevelSystem_ ? hardLevelSystem_->HardLevel() : 0;
}

// Puts the player model, level and skill counters back to their starting state. It uses
// playerModel_ and levelSystem_ without a test, which holds because OnInit registers the calling
// handler only after checking both.
void ProcessSystem::ResetForRun() {
    IPlayerModel& p = *playerModel_;
    p.InGame = true;
    if (professionalSystem_) professionalSystem_->Player_Professional = 0;

    // Starting health and mana come from the difficulty row itself, without the game type's offset.
    const int d = CurrentHardLevel();
    if (const HardLevelDataRow* row = hardLevelData_ ? hardLevelData_->GetValue(d) : nullptr) {
        p.HP_normal = static_cast<float>(row->MaxHP);
        p.currentHP = p.HP();  // with the extra health left from before, cleared further down
        p.mP = static_cast<float>(row->MaxMP);
    } else {
        engine::log::Error("run reset: no difficulty row " + std::to_string(d) +
                           "; starting health and mana unchanged");
        p.currentHP = p.HP();
    }
    // Must come before OnBattleEnd below, whose win test reads Level. With a level of 10 left from
    // the last run and a LevelCount of 10, the new run would end at once.
    levelSystem_->Level = 1;
    // Cleared before the battle end and start below, so percentages from the last run restore
    // nothing: 0 / 100 of any maximum is 0.
    runcall::ClearSkillRestores(skillSystem_);

    p.canDie = true;
    p.CanMove = true;
    // The fighter's PlayerInit runs when the reset reports the stat named by kFighterInitAfter. If
    // that name is changed in one place only, the fighter is no longer initialised here.
    p.ApplyRunStartValues([this](std::string_view stat) {
        if (stat == kFighterInitAfter) runcall::PlayerRunInit(playerModel_);
    });
    runcall::ClearSkillSuperCount(skillSystem_);
    runcall::ClearSkillNormalCount(skillSystem_);

    // End first, then start: the battle-scoped values are cleared and inBattle finishes as true.
    // Swapped, it would finish as false. Both are direct calls, so no BattleEndEvent or
    // BattleStartEvent reaches other listeners.
    OnBattleEnd();
    OnBattleStart();
}

void ProcessSystem::OnBattleStart() {
    IPlayerModel& p = *playerModel_;
    p.maxMoveSpeed = 10.f;
    p.CanMove = true;
    p.cDDecrease_Rest = 0.f;
    using runcall::SkillRestore;
    // Restore values are percentages: 10 with an HP_normal of 200 gives 20 health. Extra health
    // counted in HP() does not enlarge the amount.
    runcall::PlayerRestoreHP(
        playerModel_,
        runcall::GetSkillRestore(skillSystem_, SkillRestore::HPStartBattle) / 100.f * p.HP_normal.Value());
    runcall::PlayerRestoreMP(
        playerModel_, runcall::GetSkillRestore(skillSystem_, SkillRestore::MPStartBattle) / 100.f * p.MP());
    p.inBattle = true;
}

void ProcessSystem::OnBattleEnd() {
    IPlayerModel& p = *playerModel_;
    // Sent before the shield is cut, so it carries the shield held at the end of the battle.
    // ShieldStayRate is the percentage kept: a shield of 45.6 at a rate of 50 sends 45 and leaves
    // 22.8.
    SendEvent(LoseShieldOnBattleEnd{combat::Trunc(p.Shield.Value())});
    p.Shield = p.Shield.Value() * p.ShieldStayRate.Value() / 100.f;
    p.critDamage_OneBattle = 0;
    p.damageDesRate_OneBattle = 0;
    p.damageDesCount_OneBattle = 0;
    using runcall::SkillRestore;
    runcall::PlayerRestoreHP(playerModel_, runcall::GetSkillRestore(skillSystem_, SkillRestore::HPEndBattle) /
                                               100.f * p.HP_normal.Value());
    // The base mana here, not the battle's maximum.
    runcall::PlayerRestoreMP(playerModel_, runcall::GetSkillRestore(skillSystem_, SkillRestore::MPEndBattle) /
                                               100.f * p.mP.Value());

    p.inBattle = false;
    p.ApplyBattleEndValues();
    runcall::ClearSkillNormalCount(skillSystem_);
    p.CanHitted = true;
    runcall::PlayerClearBurning(playerModel_);
    runcall::ClearSkill24PlusDamage(skillSystem_);

    // The run length comes from the difficulty row with the game type's offset.
    const GameTypeDataRow* g = GameTypeRow();
    // Difficulties of a game type start at its own offset: difficulty 3 with a FirstHardLevel of
    // 20 reads row 23. Without a game type row the offset is 0.
    const int key = CurrentHardLevel() + (g ? g->FirstHardLevel : 0);
    const HardLevelDataRow* row = hardLevelData_ ? hardLevelData_->GetValue(key) : nullptr;
    // Only the level number counts, not the steps left in it: with a LevelCount of 10, the first
    // battle that ends on level 10 wins the run. Without a row no win is declared here.
    if (row && levelSystem_->Level.Value() >= row->LevelCount) {
        engine::log::Info("关卡全部打完");
        SendEvent(GameEndEvent{true});
    }
}

// After a cleared battle LevelStepEnd arrives before BattleEndEvent, so the step of a run about to
// be won still passes this first test. The second test, made when the delay is over, stops it.
void ProcessSystem::OnLevelStepEnd(bool isContinue) {
    if (!playerModel_->InGame.Value() || runOver_) return;
    const int run = runId_;
    // The step waits on game time; by then the run may have been won, left or restarted.
    timeSystem_->AddDelayTask(kStepDelay, [this, run, isContinue] {
        if (IsRunOn(run)) TriggerALevelStep(isContinue);
    });
}

void ProcessSystem::TriggerALevelStep(bool isContinue) {
    const GameTypeDataRow* g = GameTypeRow();
    // Levels whose step list is exhausted (or empty) are passed one after the other; a missing
    // level row ends the walk.
    for (;;) {
        const int level = levelSystem_->Level.Value();
        // The table key is the run's level plus the game type's offset: level 2 with a FirstLevel
        // of 100 reads row 102.
        const LevelDataRow* row =
            levelData_ ? levelData_->GetValue(level + (g ? g->FirstLevel : 0)) : nullptr;
        if (!row) {
            engine::log::Error("level step: no level row for level " + std::to_string(level) +
                               "; no step starts");
            return;
        }
        // Valid indices run from 0 to size - 1. With five steps and levelStep at 5, the index
        // returns to 0, the level rises from 2 to 3 and the loop reads the next row; after its
        // first step levelStep is 1.
        if (levelStep < 0 || levelStep >= static_cast<int>(row->EventList.size())) {
            levelStep = 0;
            SendEvent(LevelEnd{});
            SendEvent(AddLevel{});
            // AddLevel has to be handled before SendEvent returns. If nothing raised the level, a
            // row with an empty list would be read again and again, so the walk stops here.
            if (levelSystem_->Level.Value() == level) {
                engine::log::Error("level step: the level did not advance; no step starts");
                return;
            }
            // Saved offers belong to the step the run was restored at; a step of the following
            // level must draw its own.
            isContinue = false;
            continue;
        }
        RunStep(row->EventList[static_cast<std::size_t>(levelStep)], isContinue);
        break;
    }
    // Listeners still see the index of the step just started, since the increase follows. A
    // LevelStepEnd sent from inside the step cannot overtake it, because the next step waits for
    // kStepDelay.
    SendEvent(TriggerStep{});
    ++levelStep;
}

void ProcessSystem::RunStep(int kind, bool isContinue) {
    // A restored run shows the offers it had drawn; with none saved the panel draws afresh.
    const WillGet_inGame* saved =
        isContinue && gameContinueSystem_ ? &gameContinueSystem_->willGet_InGame : nullptr;
    // Hands out the address of a saved list. A fresh run and an empty saved list both give
    // nullptr, so receivers have one case to test for.
    auto list = [saved](const std::vector<int> WillGet_inGame::*member) -> IntList {
        if (!saved || (saved->*member).empty()) return nullptr;
        return &(saved->*member);
    };
    switch (static_cast<StepKind>(kind)) {
        case StepKind::Battle:
            SendEvent(BattleStartEvent{});
            break;
        case StepKind::ChooseSkill:
            SendEvent(ChooseSkillEvent{false, list(&WillGet_inGame::skill_willGet)});
            break;
        case StepKind::ItemReward:
            SendEvent(GetItemReward{NormalItemPool, list(&WillGet_inGame::item_willGet)});
            break;
        case StepKind::BossItemReward:
            SendEvent(GetItemReward{BossItemPool, list(&WillGet_inGame::item_willGet)});
            break;
        // Without a map-event system this step starts nothing, yet TriggerALevelStep still counts
        // it.
        case StepKind::Rest:
            if (gameEventSystem_) gameEventSystem_->GetRest();
            break;
        case StepKind::ExchangeProfession:
            SendEvent(ExchangeProfess{});
            break;
        case StepKind::Pray:
            if (gameEventSystem_) gameEventSystem_->GetPray();
            break;
        case StepKind::Pray2:
            if (gameEventSystem_) gameEventSystem_->GetPray2();
            break;
        // The only map event told about a continue; the other ones are called the same way in a
        // restored run.
        case StepKind::Pray3:
            if (gameEventSystem_) gameEventSystem_->GetPray3(isContinue);
            break;
        case StepKind::NormalCard:
            SendEvent(GetNormalCard{list(&WillGet_inGame::card_willGet)});
            break;
        case StepKind::EnemyUpgrades:
            SendEvent(GetEnemyUpgrades{});
            break;
        default:
            engine::log::Warn("level step: unknown step kind " + std::to_string(kind) +
                              "; counted and saved only");
            break;
    }
}

}  // namespace tarnwick
