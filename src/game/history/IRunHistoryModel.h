#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/history/RunRecord.h"
#include "kit/Architecture.h"
#include "kit/ObservableValue.h"

namespace tarnwick {

// The runs played on this device: "RunHistory.jsonl" in the data folder, one record a line, read
// at launch and appended to as runs end.
class IRunHistoryModel : public kit::IModel {
  public:
    // Steps whenever a record is added, so a panel that shows them knows to rebuild.
    kit::ObservableValue<int> Revision{0};

    // In file order: oldest first.
    virtual const std::vector<RunRecord>& Records() const = 0;
    // Appends to the file (flushed to the disk) and to Records. False, with the record left out of
    // both, when the write failed.
    virtual bool Append(const RunRecord& record) = 0;
    // Reads the file again; lines that are not whole records are skipped, each with a log line.
    virtual void Load() = 0;
};

// Follows the run in progress and records it once: "won" or "lost" when it ends, "left" when a new
// run is started over it while it could still have been continued. The run in progress is kept in
// "RunHistoryPending.json", written with every step save, so a run continued after the app was
// closed still ends in one record with the totals of all its sessions.
class IRunHistorySystem : public kit::ISystem {
  public:
    // The record of the run in progress as of its last save; nothing between runs.
    virtual const std::optional<RunRecord>& Pending() const = 0;
};

}  // namespace tarnwick
