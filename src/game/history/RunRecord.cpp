/*
 * Turns a RunRecord into one line of JSON and back, and ranks two runs. Writer and Reader are both
 * visitors for VisitFields, so a member named there is written and read under the same name.
 * Reader notes the first problem it meets, and FromJsonLine then refuses the whole line.
 */
#include "game/history/RunRecord.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <tuple>
#include <type_traits>

namespace tarnwick {

namespace {

using ordered_json = nlohmann::ordered_json;
using json = nlohmann::json;

// JSON has no NaN or infinity; one tenth is as fine as the history shows.
double Tenths(float v) {
    // 12.34 becomes 123.4, then 123, then 12.3. The result stays a double because 12.3 held as a
    // float and widened would be written with a tail of stray digits.
    return std::isfinite(v) ? std::round(static_cast<double>(v) * 10) / 10 : 0.0;
}

// The member's type picks the overload: floats and lists of structs have their own, and the
// template takes the types the JSON library can store directly.
class Writer {
  public:
    template <class T>
    void Field(std::string_view name, T& v) {
        object[std::string(name)] = v;
    }
    void Field(std::string_view name, float& v) { object[std::string(name)] = Tenths(v); }
    void Field(std::string_view name, std::vector<HeldSkill>& v) {
        ordered_json list = ordered_json::array();
        for (const HeldSkill& s : v) list.push_back(ordered_json{{"id", s.id}, {"level", s.level}});
        object[std::string(name)] = std::move(list);
    }
    void Field(std::string_view name, std::vector<TakenOmen>& v) {
        ordered_json list = ordered_json::array();
        for (const TakenOmen& o : v) list.push_back(ordered_json{{"group", o.group}, {"index", o.index}});
        object[std::string(name)] = std::move(list);
    }
    void Field(std::string_view name, std::vector<DamageBySource>& v) {
        ordered_json list = ordered_json::array();
        for (const DamageBySource& d : v) list.push_back(ordered_json{{"source", d.source}, {"amount", Tenths(d.amount)}});
        object[std::string(name)] = std::move(list);
    }
    // ordered_json keeps insertion order, so the members stand in the file in the order
    // VisitFields names them.
    ordered_json object = ordered_json::object();
};

// A member of the wrong kind makes the whole line unusable; a missing one keeps its default, so
// lines written before a member was added still read.
class Reader {
  public:
    explicit Reader(const json& o) : object_(o) {}

    void Field(std::string_view name, std::string& v) { Take(name, v, &json::is_string); }
    void Field(std::string_view name, int& v) { Take(name, v, &json::is_number_integer); }
    // A negative number is not unsigned to the library, so it is refused instead of wrapping to a
    // huge value.
    void Field(std::string_view name, std::uint64_t& v) { Take(name, v, &json::is_number_unsigned); }
    void Field(std::string_view name, float& v) {
        const json* m = Member(name);
        if (!m) return;
        // Whole numbers pass too, so both 12 and 12.3 can be read.
        if (!m->is_number()) return Wrong(name);
        v = static_cast<float>(m->get<double>());
    }
    void Field(std::string_view name, std::vector<int>& v) {
        const json* m = Member(name);
        if (!m) return;
        if (!m->is_array()) return Wrong(name);
        v.clear();
        for (const json& e : *m) {
            if (!e.is_number_integer()) return Wrong(name);
            v.push_back(e.get<int>());
        }
    }
    void Field(std::string_view name, std::vector<HeldSkill>& v) { Pairs(name, v, "id", "level"); }
    void Field(std::string_view name, std::vector<TakenOmen>& v) { Pairs(name, v, "group", "index"); }
    void Field(std::string_view name, std::vector<DamageBySource>& v) {
        const json* m = Member(name);
        if (!m) return;
        if (!m->is_array()) return Wrong(name);
        v.clear();
        for (const json& e : *m) {
            // value() gives null for a missing member, so a missing one fails like one of the
            // wrong kind. is_object must be tested first, because value() throws on anything else.
            if (!e.is_object() || !e.value("source", json()).is_string() || !e.value("amount", json()).is_number())
                return Wrong(name);
            v.push_back({e["source"].get<std::string>(), static_cast<float>(e["amount"].get<double>())});
        }
    }

    std::string problem;

  private:
    // A list of objects of two whole numbers.
    template <class T>
    void Pairs(std::string_view name, std::vector<T>& v, const char* first, const char* second) {
        const json* m = Member(name);
        if (!m) return;
        if (!m->is_array()) return Wrong(name);
        v.clear();
        for (const json& e : *m) {
            if (!e.is_object() || !e.value(first, json()).is_number_integer() ||
                !e.value(second, json()).is_number_integer())
                return Wrong(name);
            // The braces fill T in declaration order, so first and second must name its members in
            // that order. Both are known to exist by now, which operator[] on a const object
            // requires.
            v.push_back({e[first].template get<int>(), e[second].template get<int>()});
        }
    }
    template <class T>
    void Take(std::string_view name, T& v, bool (json::*is)() const noexcept) {
        const json* m = Member(name);
        if (!m) return;
        if (!(m->*is)()) return Wrong(name);
        if constexpr (std::is_same_v<T, int>) {
            // Read as 64 bits first, because get<int> would narrow without a word: 3000000000 is
            // above the int limit of 2147483647 and is refused.
            const auto i = m->get<std::int64_t>();
            if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return Wrong(name);
            v = static_cast<int>(i);
        } else {
            v = m->get<T>();
        }
    }
    const json* Member(std::string_view name) const {
        auto it = object_.find(std::string(name));
        return it == object_.end() ? nullptr : &*it;
    }
    void Wrong(std::string_view name) {
        // Visiting goes on after a problem, so only the first is kept for the message.
        if (problem.empty()) problem = std::string(name) + " is of the wrong kind";
    }
    // A reference, so the parsed object has to outlive the Reader.
    const json& object_;
};

}  // namespace

std::string ToJsonLine(const RunRecord& record) {
    // VisitFields takes a record it may change, as Reader needs, so a const one has to be copied.
    RunRecord copy = record;
    Writer w;
    VisitFields(copy, w);
    // An indent of -1 puts everything on one line, and newlines inside strings are escaped, so a
    // record can't spill into a second line. Bytes that are not valid UTF-8 are replaced; the
    // default handler would throw.
    return w.object.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

bool FromJsonLine(std::string_view line, RunRecord& record, std::string& problem) {
    // With exceptions turned off, bad text gives a discarded value, tested next.
    json j = json::parse(line, nullptr, false);
    if (j.is_discarded()) {
        problem = "not JSON";
        return false;
    }
    if (!j.is_object()) {
        problem = "not a record";
        return false;
    }
    // Read into a fresh record, so the caller's stays untouched on failure.
    // RunHistoryModel::Append relies on that for its fallback copy.
    RunRecord r;
    Reader reader(j);
    VisitFields(r, reader);
    if (!reader.problem.empty()) {
        problem = reader.problem;
        return false;
    }
    record = std::move(r);
    return true;
}

// The tuples compare member by member, so a later one matters only when all before it are equal:
// with the same result, level and step, 600 seconds beats 700 because -600 > -700. Two equal runs
// give false both ways, as sorting needs.
bool BetterRun(const RunRecord& a, const RunRecord& b) {
    // Less game time is better, so it is compared the other way round.
    return std::tuple(a.Won(), a.level, a.step, -a.gameSeconds) > std::tuple(b.Won(), b.level, b.step, -b.gameSeconds);
}

}  // namespace tarnwick
