/*
 * Keeps the run's seed and the state of the shared random generator, so a run can be repeated from
 * its seed and a continued one resumes its random sequence. BeginRun seeds the generator at once
 * for a new run, but for a continue it only reads the state file into saved_. The generator is
 * then put back by the first SaveStepState, which knows the level and step to compare with. An
 * unusable state is replaced by one derived from the seed, level and step, or by a fresh seed,
 * with a warning in the log.
 */
#include "game/run/RunSeedSystem.h"

#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string_view>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace tarnwick {

namespace runseed {

// Joins two 32-bit draws into one 64-bit value, widening the first before the shift so its bits
// are kept. The mask then clears the top bit.
std::uint64_t FreshSeed() {
    std::random_device rd;
    return ((static_cast<std::uint64_t>(rd()) << 32) ^ rd()) & kMaxTypedSeed;
}

int LocalDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so March, stored as 2, adds (2 + 1) * 100 = 300.
    return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

std::string DateText(int yyyymmdd) {
    char buf[16];
    // Dividing by 100 drops the day, and % 100 then drops the year, which leaves the month.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100);
    return buf;
}

}  // namespace runseed

namespace {

constexpr std::string_view kStateFile = "RandomStateInGame";

// The standard library writes the engine's whole state as decimal numbers, and reading them back
// gives an engine that continues with the same sequence.
std::string EngineText() {
    std::ostringstream out;
    out << engine::Random::Instance().Engine();
    return out.str();
}

// The generator state in text, or nothing when the text is not a whole state.
std::optional<std::mt19937_64> ParseEngine(const std::string& text) {
    std::istringstream in(text);
    std::mt19937_64 e;
    in >> e;
    if (in.fail()) return std::nullopt;
    in >> std::ws;
    // Anything after the state makes the text invalid. Only eof is tested, because skipping blanks
    // at the end of the text may itself set the fail flag.
    if (!in.eof()) return std::nullopt;
    return e;
}

std::optional<std::uint64_t> ParseSeed(const nlohmann::json& j) {
    if (!j.is_string()) return std::nullopt;
    const std::string s = j.get<std::string>();
    if (s.empty() || s.size() > 20) return std::nullopt;
    std::uint64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        const std::uint64_t d = static_cast<std::uint64_t>(c - '0');
        // Tests for overflow before multiplying. With v = 1844674407370955161 a last digit of 5
        // gives exactly UINT64_MAX and passes, while 6 lowers the limit to 1844674407370955160 and
        // is refused.
        if (v > (UINT64_MAX - d) / 10) return std::nullopt;
        v = v * 10 + d;
    }
    return v;
}

}  // namespace

void RunSeedSystem::BeginRun(bool isContinue) {
    if (isContinue)
        ReadForContinue();
    else
        BeginNewRun();
}

// The seed waits here until BeginNewRun uses it up; a continue leaves it waiting.
void RunSeedSystem::SetNextSeed(std::uint64_t seed, std::string dailyDate) {
    next_ = seed;
    nextDaily_ = std::move(dailyDate);
}

void RunSeedSystem::ClearNextSeed() {
    next_.reset();
    nextDaily_.clear();
}

void RunSeedSystem::BeginNewRun() {
    // Both values must be taken before ClearNextSeed, which makes the chosen seed count for one
    // run only.
    seed_ = next_ ? *next_ : runseed::FreshSeed();
    daily_ = next_ ? nextDaily_ : std::string();
    ClearNextSeed();
    // Drops what an earlier continue may have left pending, so this run's first save does not put
    // an old state back.
    saved_ = {};
    engine::Random::Instance().Seed(seed_);
}

void RunSeedSystem::ReadForContinue() {
    saved_ = {};
    // Pending is set even when reading fails, so the first step save still reseeds the generator
    // and logs the problem.
    saved_.pending = true;
    const auto path = engine::files::DataPath(kStateFile);
    const auto text = engine::files::ReadAll(path);
    auto damaged = [&](const std::string& why) {
        const auto aside = engine::files::KeepAside(path);
        saved_.problem = std::string(kStateFile) + " is damaged (" + why + "); " +
                         (aside.empty() ? std::string("it could not be moved aside")
                                        : "kept aside as " + aside.filename().string());
    };
    std::error_code ec;
    if (!text && !std::filesystem::exists(path, ec)) {
        saved_.problem = std::string(kStateFile) + " is missing";
    } else if (!text) {
        damaged("it cannot be read");
    } else {
        // With exceptions turned off, bad JSON yields a discarded value, which is not an object
        // and so ends up without a seed.
        const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
        const auto seed = j.is_object() && j.contains("seed") ? ParseSeed(j["seed"]) : std::nullopt;
        if (!seed) {
            damaged(j.is_discarded() ? "it is not JSON" : "it holds no seed");
        } else {
            // The seed and daily date are accepted before the generator state is checked, so they
            // survive when only that state is damaged.
            saved_.seedKnown = true;
            seed_ = *seed;
            const auto daily = j.find("dailyDate");
            daily_ = daily != j.end() && daily->is_string() ? daily->get<std::string>() : std::string();
            const auto level = j.find("level"), step = j.find("step"), state = j.find("engine");
            if (level == j.end() || !level->is_number_integer() || step == j.end() || !step->is_number_integer() ||
                state == j.end() || !state->is_string() || !ParseEngine(state->get<std::string>())) {
                damaged("its generator state is incomplete");
            } else {
                saved_.level = level->get<int>();
                saved_.step = step->get<int>();
                saved_.engine = state->get<std::string>();
            }
        }
    }
    if (!saved_.seedKnown) {
        seed_ = runseed::FreshSeed();
        daily_.clear();
    }
}

void RunSeedSystem::PutBackSavedState(int level, int step) {
    // Cleared first, so the generator is put back once per continue and later saves leave it
    // running.
    saved_.pending = false;
    // A state from another step would not fit the run: a file of level 2 step 5 against a run at
    // level 2 step 4 is rejected, and the generator is seeded from StepSeed(seed_, 2, 4).
    if (saved_.problem.empty() && (saved_.level != level || saved_.step != step))
        saved_.problem = std::string(kStateFile) + " is of level " + std::to_string(saved_.level) + " step " +
                         std::to_string(saved_.step) + ", not of the saved run's level " + std::to_string(level) +
                         " step " + std::to_string(step);
    if (saved_.problem.empty()) {
        if (auto e = ParseEngine(saved_.engine)) {
            engine::Random::Instance().Engine() = *e;
            return;
        }
    }
    engine::Random::Instance().Seed(runseed::StepSeed(seed_, level, step));
    const std::string how = saved_.seedKnown ? "a state derived from its seed " + std::to_string(seed_) + ", level " +
                                                   std::to_string(level) + " and step " + std::to_string(step)
                                             : "a fresh seed " + std::to_string(seed_);
    engine::log::Warn(saved_.problem + "; the continued run goes on from " + how);
}

bool RunSeedSystem::SaveStepState(int level, int step) {
    // Must come before EngineText below, or the file would record the generator as it was before
    // the saved state returned.
    if (saved_.pending) PutBackSavedState(level, step);
    nlohmann::ordered_json j;
    j["seed"] = std::to_string(seed_);
    j["dailyDate"] = daily_;
    j["level"] = level;
    j["step"] = step;
    j["engine"] = EngineText();
    return engine::files::WriteAtomic(engine::files::DataPath(kStateFile), j.dump(2));
}

}  // namespace tarnwick
