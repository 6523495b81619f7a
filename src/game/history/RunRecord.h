#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

// How a run ended, as written in the history.
inline constexpr std::string_view kResultWon = "won";
inline constexpr std::string_view kResultLost = "lost";
// Started over while it could still have been continued.
inline constexpr std::string_view kResultLeft = "left";

struct HeldSkill {
    int id = 0;
    int level = 0;
    bool operator==(const HeldSkill&) const = default;
};

// An omen: its group (the kind of enemy it strengthens) and its index in that group.
struct TakenOmen {
    int group = 0;
    int index = 0;
    bool operator==(const TakenOmen&) const = default;
};

// Damage dealt under one source label, as the damage system sums it.
struct DamageBySource {
    std::string source;
    float amount = 0;
    bool operator==(const DamageBySource&) const = default;
};

// One line of "RunHistory.jsonl"; also the run in progress in "RunHistoryPending.json".
struct RunRecord {
    // Local date and time, ISO 8601: when the run was last played.
    std::string time;
    // Tells a run apart from every other, so a record is never appended twice.
    std::string runId;
    int gameType = 0;
    int difficulty = 0;
    std::uint64_t seed = 0;
    // "YYYY-MM-DD" of a daily run; empty for any other.
    std::string dailyDate;
    // "won", "lost" or "left"; empty while the run is in progress.
    std::string result;
    int level = 0;
    int step = 0;
    float gameSeconds = 0;
    int kills = 0;
    int gold = 0;
    int superGold = 0;
    std::vector<HeldSkill> skills;
    std::vector<int> items;
    std::vector<int> blessings;
    std::vector<TakenOmen> omens;
    std::vector<DamageBySource> damage;

    bool Won() const { return result == kResultWon; }
    bool operator==(const RunRecord&) const = default;
};

// Names each member once, in file order; the JSON writer and reader walk it.
template <class Visitor>
void VisitFields(RunRecord& r, Visitor& v) {
    v.Field("time", r.time);
    v.Field("runId", r.runId);
    v.Field("gameType", r.gameType);
    v.Field("difficulty", r.difficulty);
    v.Field("seed", r.seed);
    v.Field("dailyDate", r.dailyDate);
    v.Field("result", r.result);
    v.Field("level", r.level);
    v.Field("step", r.step);
    v.Field("gameSeconds", r.gameSeconds);
    v.Field("kills", r.kills);
    v.Field("gold", r.gold);
    v.Field("superGold", r.superGold);
    v.Field("skills", r.skills);
    v.Field("items", r.items);
    v.Field("blessings", r.blessings);
    v.Field("omens", r.omens);
    v.Field("damage", r.damage);
}

// One JSON object on one line.
std::string ToJsonLine(const RunRecord& record);
// False, with what was wrong in problem, for a line that is not a whole record.
bool FromJsonLine(std::string_view line, RunRecord& record, std::string& problem);

// Better first: won before not won, then the further level and step, then the shorter game time.
bool BetterRun(const RunRecord& a, const RunRecord& b);

}  // namespace tarnwick
