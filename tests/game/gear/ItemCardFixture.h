#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/gear/EquipmentFunctionSystem.h"
#include "game/gear/ICardSystem.h"
#include "game/gear/IItemSystem.h"
#include "game/player/IPlayerModel.h"
#include "game/player/IProfessionalSystem.h"
#include "game/run/RunTestFixture.h"
#include "game/skills/ISkillSystem.h"

namespace tarnwick::testing {

// Stands in for the passives of the equipment functions: remembers which were installed, with
// what, and installs nothing; the rest of the equipment functions stay as they are.
class FunctionSpy : public EquipmentFunctionSystem {
  public:
    struct Call {
        int id;
        float value;
        bool withValue;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;

    void OtherFunction(int id) override { calls.push_back({id, 0, false}); }
    void OtherFunction(int id, float value) override { calls.push_back({id, value, true}); }
};

// Every number of the player model by name, with the skill system's restores and super counters,
// so a test can say what changed and that nothing else did.
using Stats = std::map<std::string, double>;

template <class T>
void PutNumber(Stats& out, const char* name, const T& v) {
    if constexpr (std::is_arithmetic_v<T>) out[name] = static_cast<double>(v);
}

inline Stats Snapshot(IPlayerModel& p, ISkillSystem* s) {
    Stats out;
#define TARNWICK_SNAP_VALUE(type, name, initial, runStart, battleEnd) PutNumber(out, #name, p.name.Value());
#define TARNWICK_SNAP_PLAIN(type, name, initial, runStart, battleEnd) PutNumber(out, #name, p.name);
    TARNWICK_PLAYER_STATS(TARNWICK_SNAP_VALUE, TARNWICK_SNAP_PLAIN)
#undef TARNWICK_SNAP_VALUE
#undef TARNWICK_SNAP_PLAIN
    if (s) {
        out["skills.RestoreHPStartBattle"] = s->RestoreHPStartBattle.Value();
        out["skills.RestoreHPEndBattle"] = s->RestoreHPEndBattle.Value();
        out["skills.RestoreMPStartBattle"] = s->RestoreMPStartBattle.Value();
        out["skills.RestoreMPEndBattle"] = s->RestoreMPEndBattle.Value();
        for (const auto& [key, count] : s->SkillSuperCount)
            out["skills.super." + std::to_string(key)] = count;
    }
    return out;
}

// How one stat is expected to move, from its value before.
using Change = std::function<double(double before)>;
inline Change Plus(double d) {
    return [d](double b) { return b + d; };
}
inline Change Times(double f) {
    return [f](double b) { return b * f; };
}
inline Change Is(double v) {
    return [v](double) { return v; };
}
using Changes = std::vector<std::pair<std::string, Change>>;

// Every stat moved as listed and every other stat kept its value; a stat missing before (a super
// counter made by the change) counts as 0 before.
inline void ExpectChanges(const Stats& before, const Stats& after, const Changes& changes,
                          const std::string& what) {
    std::map<std::string, double> expected;
    for (const auto& [name, stat] : after) {
        const auto it = before.find(name);
        expected[name] = it == before.end() ? 0 : it->second;
    }
    for (const auto& [name, change] : changes) {
        EXPECT_TRUE(after.count(name)) << what << ": no stat " << name;
        expected[name] = change(expected[name]);
    }
    for (const auto& [name, value] : after) EXPECT_NEAR(value, expected[name], 1e-3) << what << ": " << name;
}

class ItemCardTest : public RunTest {
  protected:
    IItemSystem* Items() { return C().GetSystem<IItemSystem>(); }
    ICardSystem* Cards() { return C().GetSystem<ICardSystem>(); }
    ISkillSystem* Skills() { return C().GetSystem<ISkillSystem>(); }
    IProfessionalSystem* Profession() { return C().GetSystem<IProfessionalSystem>(); }
    Stats Numbers() { return Snapshot(*Model(), Skills()); }

    FunctionSpy* InstallFunctionSpy() {
        auto spy = std::make_unique<FunctionSpy>();
        FunctionSpy* raw = spy.get();
        C().RegisterSystem<IEquipmentFunctionSystem>(std::move(spy));
        return raw;
    }

    // A new run, hurt and drained, so that heals and mana gains show in full.
    void FreshRun() {
        Process()->StartOneGame(false);
        Model()->currentHP = 100.f;
        Model()->currentMP = 10.f;
    }
};

}  // namespace tarnwick::testing
