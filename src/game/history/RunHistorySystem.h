#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/history/IRunHistoryModel.h"

namespace tarnwick {

class IDamageSystem;
class IGameContinueSystem;
class IHardLevelSystem;
class ILevelSystem;
class IPlayerModel;
class IPlayerSaveModel;
class IProcessSystem;
class ITimeSystem;

inline constexpr std::string_view kRunHistoryPendingFile = "RunHistoryPending.json";

// Local date and time as ISO 8601 with the offset from UTC ("2026-12-25T14:30:05+08:00").
std::string LocalIsoTime();

class RunHistorySystem final : public IRunHistorySystem {
  public:
    ~RunHistorySystem() override;
    void OnInit() override;
    const std::optional<RunRecord>& Pending() const override { return pending_; }

  private:
    void OnGameStart(bool isContinue);
    void OnGameEnd(bool win);
    // Everything a step save knows; Counters only what changes between steps.
    void Snapshot();
    void Counters();
    // Appends the pending run and forgets it; a failed append keeps it on file for the next try.
    void Commit();
    void WritePending();
    void DropPending();
    double Now() const;

    IRunHistoryModel* history_ = nullptr;
    IPlayerModel* player_ = nullptr;
    IPlayerSaveModel* profile_ = nullptr;
    IProcessSystem* process_ = nullptr;
    ILevelSystem* levels_ = nullptr;
    IHardLevelSystem* hardLevel_ = nullptr;
    IGameContinueSystem* runSave_ = nullptr;
    IDamageSystem* damage_ = nullptr;
    ITimeSystem* time_ = nullptr;

    std::optional<RunRecord> pending_;
    // What earlier sessions of the run (before the app was closed or the run left) came to; this
    // session's counts are added to them.
    RunRecord carried_;
    std::vector<DamageBySource> damageAtSessionStart_;
    double sessionStart_ = 0;
    int sessionKills_ = 0;
    int sessionGold_ = 0;
    int superGoldAtSessionStart_ = 0;
    int lastGold_ = 0;
    // A continued run's gold is put back before its first step: that is not gold earned.
    bool followGold_ = false;
    kit::Unregister goldWatch_;
};

}  // namespace tarnwick
