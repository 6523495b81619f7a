/*
 * Declares the run flow that reacts to events and keeps the identity of the run in progress. Other
 * systems start a run through StartOneGame and guard delayed work with RunId and IsRunOn.
 */
#pragma once
#include "game/run/IProcessSystem.h"

namespace tarnwick {

class IGameContinueSystem;
class IPlayerModel;
class IPlayerSaveModel;
class IProfessionalSystem;
class ISkillSystem;
class IHardLevelSystem;
class ILevelSystem;
class IGameEventSystem;
class ITimeSystem;
class HardLevelData;
class LevelData;
class GameTypeData;
struct GameTypeDataRow;

class ProcessSystem : public IProcessSystem {
  public:
    void StartOneGame(bool isContinue) override;
    void TriggerALevelStep(bool isContinue) override;
    int RunId() const override { return runId_; }
    bool IsRunOn(int runId) const override;

  protected:
    void OnInit() override;

  private:
    void ResetForRun();
    void OnBattleStart();
    void OnBattleEnd();
    void OnLevelStepEnd(bool isContinue);
    // Sends the event or calls the map event of one step kind.
    void RunStep(int kind, bool isContinue);
    const GameTypeDataRow* GameTypeRow() const;
    int CurrentHardLevel() const;

    // Fetched in OnInit and not owned. Player, level and time are required there; the code tests
    // the other systems it uses for null.
    IPlayerModel* playerModel_ = nullptr;
    IProfessionalSystem* professionalSystem_ = nullptr;
    ISkillSystem* skillSystem_ = nullptr;
    IHardLevelSystem* hardLevelSystem_ = nullptr;
    ILevelSystem* levelSystem_ = nullptr;
    IGameEventSystem* gameEventSystem_ = nullptr;
    ITimeSystem* timeSystem_ = nullptr;
    IPlayerSaveModel* playerSaveModel_ = nullptr;
    IGameContinueSystem* gameContinueSystem_ = nullptr;

    // Null until DataAlready has been handled.
    const HardLevelData* hardLevelData_ = nullptr;
    const LevelData* levelData_ = nullptr;
    const GameTypeData* gameTypeData_ = nullptr;

    // 0 before the first start, so the first run gets 1.
    int runId_ = 0;
    // Starts as true, so IsRunOn(0) is false before a run has begun.
    bool runOver_ = true;
};

}  // namespace tarnwick
