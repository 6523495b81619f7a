/*
 * Declares the run history model, whose Records hands out a reference to the vector that Load
 * refills and Append grows, so iterators into it don't outlast either call.
 */
#pragma once
#include <string_view>
#include <vector>

#include "game/history/IRunHistoryModel.h"

namespace tarnwick {

inline constexpr std::string_view kRunHistoryFile = "RunHistory.jsonl";

class RunHistoryModel final : public IRunHistoryModel {
  public:
    void OnInit() override { Load(); }
    const std::vector<RunRecord>& Records() const override { return records_; }
    bool Append(const RunRecord& record) override;
    void Load() override;

  private:
    std::vector<RunRecord> records_;
};

}  // namespace tarnwick
