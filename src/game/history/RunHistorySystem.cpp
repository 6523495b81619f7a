/*
 * Follows the current run through game events and hands its record to the history when it ends. A
 * start settles what was pending and then opens or resumes a record, steps and resets refresh it
 * and write it to the pending file, and an end gives it a result and commits it. While pending_
 * has an empty result the run is in progress; with a result it waits only to be appended. Totals
 * are carried_, from earlier sessions, plus what this session added since the baselines taken in
 * OnGameStart.
 */
#include "game/history/RunHistorySystem.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/combat/IDamageSystem.h"
#include "game/frame/CombatEvents.h"
#include "game/frame/ITimeSystem.h"
#include "game/frame/RunEvents.h"
#include "game/player/IPlayerModel.h"
#include "game/player/IPlayerSaveModel.h"
#include "game/run/IGameContinueSystem.h"
#include "game/run/IHardLevelSystem.h"
#include "game/run/ILevelSystem.h"
#include "game/run/IProcessSystem.h"
#include "game/run/IRunSeedSystem.h"

namespace tarnwick {

namespace {

// Without a damage system the list is empty, so AddSince leaves the carried damage as it is.
std::vector<DamageBySource> DamageNow(const IDamageSystem* damage) {
    std::vector<DamageBySource> out;
    if (damage)
        for (const auto& [source, amount] : damage->DamageFor_enemy()) out.push_back({source, amount});
    return out;
}

// carried plus what was dealt since from (a snapshot of the running totals), in first-seen order.
std::vector<DamageBySource> AddSince(std::vector<DamageBySource> carried, const std::vector<DamageBySource>& from,
                                     const std::vector<DamageBySource>& now) {
    auto find = [](std::vector<DamageBySource>& list, const std::string& source) {
        return std::find_if(list.begin(), list.end(), [&](const DamageBySource& d) { return d.source == source; });
    };
    // A copy, because find takes a list it could change and from is const.
    std::vector<DamageBySource> base = from;
    for (const DamageBySource& d : now) {
        auto b = find(base, d.source);
        // With 50 carried, 20 at the session's start and 35 now, 15 was dealt and the carried
        // amount becomes 65. A source that is not in from counts from zero.
        const float dealt = d.amount - (b == base.end() ? 0.f : b->amount);
        // Sources with nothing new are not listed, and a running total that fell takes nothing off
        // the carried amount.
        if (dealt <= 0) continue;
        if (auto c = find(carried, d.source); c != carried.end())
            c->amount += dealt;
        else
            carried.push_back({d.source, dealt});
    }
    return carried;
}

// The counter keeps two ids apart even if the clock gives the same reading for both.
std::string NewRunId() {
    static int counter = 0;
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    return std::to_string(ns) + "-" + std::to_string(++counter);
}

}  // namespace

std::string LocalIsoTime() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char buf[40];
    // strftime returns 0 when the text does not fit, and buf must not be read then.
    if (std::strftime(buf, sizeof(buf), "%Y-%m-%dT%H:%M:%S%z", &local) == 0) return {};
    std::string s = buf;
    // strftime gives +0800; ISO 8601's extended form wants +08:00.
    if (s.size() >= 5) s.insert(s.size() - 2, ":");
    return s;
}

void RunHistorySystem::OnInit() {
    history_ = GetModel<IRunHistoryModel>();
    player_ = GetModel<IPlayerModel>();
    profile_ = GetModel<IPlayerSaveModel>();
    process_ = GetSystem<IProcessSystem>();
    levels_ = GetSystem<ILevelSystem>();
    hardLevel_ = GetSystem<IHardLevelSystem>();
    runSave_ = GetSystem<IGameContinueSystem>();
    damage_ = GetSystem<IDamageSystem>();
    time_ = GetSystem<ITimeSystem>();
    // Commit and Snapshot use these two without a check; the other pointers are tested where they
    // are used. Returning here leaves every handler unregistered, so none of them meets a null.
    if (!history_ || !player_) {
        engine::log::Error("run history: the history or the player model is missing; runs are not recorded");
        return;
    }

    RegisterEvent<GameStartEvent>([this](GameStartEvent e) { OnGameStart(e.isContinue); });
    // The gold at this moment is the baseline, so only rises after it count as earned.
    RegisterEvent<GameContinueEvent>([this](GameContinueEvent) {
        lastGold_ = player_->Gold.Value();
        followGold_ = true;
    });
    RegisterEvent<TriggerStep>([this](TriggerStep) {
        // A run that already has its result must not be changed by a late step.
        if (!pending_ || !pending_->result.empty()) return;
        Snapshot();
        WritePending();
    });
    RegisterEvent<EnemyDieEvent>([this](EnemyDieEvent) {
        // Only the session's count goes up here; the record gets it at the next Counters call.
        if (pending_) ++sessionKills_;
    });
    // Leaving through the settings panel: the run stays on file as it stands.
    RegisterEvent<GameResetEvent>([this](GameResetEvent) {
        if (!pending_ || !pending_->result.empty()) return;
        // Only the counters are refreshed, so step, skills, items and the other lists stay as the
        // last Snapshot left them.
        Counters();
        WritePending();
    });
    RegisterEvent<GameEndEvent>([this](GameEndEvent e) { OnGameEnd(e.win); });
    goldWatch_ = player_->Gold.Register([this](const int& gold) {
        if (!followGold_) return;
        // Every rise counts; spending does not take it back.
        if (gold > lastGold_) sessionGold_ += gold - lastGold_;
        // Moved on falls as well, so the next rise is measured from the lower amount: 0, 30, 10,
        // 25 earns 30 + 15 = 45.
        lastGold_ = gold;
    });

    // An unfinished record read here stays in pending_ until OnGameStart either resumes it or
    // closes it as left.
    const auto path = engine::files::DataPath(kRunHistoryPendingFile);
    if (const auto text = engine::files::ReadAll(path)) {
        RunRecord record;
        std::string problem;
        if (FromJsonLine(*text, record, problem)) {
            pending_ = std::move(record);
        } else {
            engine::log::Error(std::string(kRunHistoryPendingFile) + " is damaged (" + problem +
                               "); the run in progress is not recorded");
            engine::files::KeepAside(path);
        }
    }
    // A run that ended while its record could not be written.
    if (pending_ && !pending_->result.empty()) Commit();
}

RunHistorySystem::~RunHistorySystem() {
    // The gold callback captures this, so it must not outlive the system.
    goldWatch_.UnRegister();
}

double RunHistorySystem::Now() const {
    return time_ ? time_->CurrentSeconds() : 0;
}

void RunHistorySystem::OnGameStart(bool isContinue) {
    // Resuming needs both a continued game and an unfinished record; a record with a result
    // belongs to a run that is over.
    const bool resume = isContinue && pending_ && pending_->result.empty();
    if (!resume && pending_) {
        // A record that already has a result is waiting for its append and keeps that result.
        if (pending_->result.empty()) pending_->result = std::string(kResultLeft);
        Commit();
    }
    if (resume) {
        // The saved totals become the base to which Counters adds this session.
        carried_ = *pending_;
    } else {
        carried_ = RunRecord{};
        carried_.runId = NewRunId();
        if (isContinue)
            engine::log::Info("run history: the continued run has no record in progress; its earlier totals are unknown");
    }
    // Damage and super gold are running totals that need not be zero here, so their present values
    // are kept and later subtracted.
    damageAtSessionStart_ = DamageNow(damage_);
    sessionStart_ = Now();
    sessionKills_ = 0;
    sessionGold_ = 0;
    superGoldAtSessionStart_ = profile_ ? profile_->SuperGold.Value() : 0;
    // A new run starts from no gold, so what it has at its first step was earned.
    lastGold_ = 0;
    // A continued run starts following gold only at GameContinueEvent, which sets lastGold_ again.
    followGold_ = !isContinue;
    // A continued run is put back after this event: its record stands as saved until its next step.
    if (resume) return;
    // The record is written at once, so a run closed before its first step is already on file.
    pending_ = carried_;
    Snapshot();
    WritePending();
}

void RunHistorySystem::OnGameEnd(bool win) {
    // The end panel's buttons send a second end after the run has been recorded.
    if (!pending_ || !pending_->result.empty()) return;
    // Copied before Snapshot overwrites the lists and the step that are put back below.
    const RunRecord before = *pending_;
    Snapshot();
    // The end empties the item bar and may clear skills before this runs: the last step's word stands.
    if (pending_->items.empty()) pending_->items = before.items;
    if (pending_->skills.empty()) pending_->skills = before.skills;
    // The run save has been emptied by now; its lists as of the last step are the run's.
    pending_->blessings = before.blessings;
    pending_->omens = before.omens;
    pending_->step = before.step;
    pending_->result = std::string(win ? kResultWon : kResultLost);
    Commit();
}

// Needs pending_ to hold a record. Values whose system is missing keep what the record had.
void RunHistorySystem::Snapshot() {
    RunRecord& r = *pending_;
    if (process_) {
        r.gameType = process_->GameType;
        r.step = process_->levelStep;
    }
    if (hardLevel_) r.difficulty = hardLevel_->HardLevel();
    if (levels_) r.level = levels_->Level.Value();
    if (auto* seeds = GetSystem<IRunSeedSystem>()) {
        r.seed = seeds->RunSeed();
        r.dailyDate = seeds->DailyDate();
    }
    r.skills.clear();
    for (const SkillEntry& e : player_->skillList) {
        auto id = e.find("skillID");
        auto level = e.find("skillLevel");
        // An entry without a skillID is left out; one without a skillLevel counts as level 1.
        if (id != e.end()) r.skills.push_back({id->second, level != e.end() ? level->second : 1});
    }
    r.items = player_->itemList;
    if (runSave_) {
        PlayerSave_inGame& save = runSave_->playerSave_InGame;
        r.blessings = save.upgrade_inGame;
        // The groups are flattened into pairs: indices 3 and 5 in group 0 and 1 in group 2 become
        // (0,3), (0,5), (2,1). Clearing first keeps repeated snapshots from piling up.
        r.omens.clear();
        for (int g = 0; g < EnemyUpgradeGroupCount; ++g)
            for (int index : *save.EnemyUpgrades(g)) r.omens.push_back({g, index});
    }
    Counters();
}

// Each total is worked out afresh from carried_ and never added to the record's own value, so
// calling this at every step counts nothing twice: 40 kills carried and 12 this session give 52
// however often it runs.
void RunHistorySystem::Counters() {
    RunRecord& r = *pending_;
    r.time = LocalIsoTime();
    r.gameSeconds = carried_.gameSeconds + static_cast<float>(std::max(0.0, Now() - sessionStart_));
    r.kills = carried_.kills + sessionKills_;
    r.gold = carried_.gold + sessionGold_;
    const int superGoldNow = profile_ ? profile_->SuperGold.Value() : 0;
    // Super gold is the net change since the session began; a balance below the starting one adds
    // 0 and leaves the carried amount whole.
    r.superGold = carried_.superGold + std::max(0, superGoldNow - superGoldAtSessionStart_);
    r.damage = AddSince(carried_.damage, damageAtSessionStart_, DamageNow(damage_));
}

// If the app stopped after the append but before the pending file was removed, the same runId
// comes back at a later launch. It is then found in the history and the pending copy is dropped
// without a second line.
void RunHistorySystem::Commit() {
    const bool known = std::any_of(history_->Records().begin(), history_->Records().end(),
                                   [&](const RunRecord& r) { return r.runId == pending_->runId; });
    if (known || history_->Append(*pending_)) {
        DropPending();
        return;
    }
    // Kept with its result, so the next launch or run start tries again instead of calling it left.
    WritePending();
}

void RunHistorySystem::WritePending() {
    engine::files::WriteAtomic(engine::files::DataPath(kRunHistoryPendingFile), ToJsonLine(*pending_));
}

void RunHistorySystem::DropPending() {
    pending_.reset();
    std::error_code ec;
    // The error_code form does not throw. Should the file stay behind, the runId check in Commit
    // still prevents a second line.
    std::filesystem::remove(engine::files::DataPath(kRunHistoryPendingFile), ec);
}

}  // namespace tarnwick
