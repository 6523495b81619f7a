/*
 * Keeps the player's profile in memory and on disk as JSON, and offers the same record reading and
 * writing to callers. At start OnInit loads the profile or builds a new one, clamps it, writes it
 * back and then ties SuperGold to it, so that later gold changes save themselves. Equipment is
 * checked when DataAlready arrives. Records pass through a field walk: JsonWriter turns fields
 * into members, while JsonReader fills fields from members and collects complaints, and a
 * complaint makes ReadRecord set the file aside. SaveChange writes a changed copy first and adopts
 * it after the write succeeds.
 */
#include "game/player/PlayerSaveModel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "game/data/EquipmentData.h"
#include "game/data/IDataModel.h"
#include "game/data/InventoryItemData.h"
#include "game/frame/RunEvents.h"
#include "game/frame/SkillEvents.h"
#include "game/frame/UIEvents.h"
#include "game/player/EquipmentKinds.h"

namespace tarnwick {

namespace {

constexpr std::string_view ProfileFile = "PlayerSave";

// Kinds of the inventory-item table's Type column.
constexpr int KindWeapon = 1;
constexpr int KindArmor = 2;
constexpr int KindPotion = 3;

// Amounts that play only adds to, far above what it gives; past them a damaged file would overflow
// the next addition.
constexpr int kMaxSuperGold = 1'000'000'000;
constexpr int kMaxAdvertsWatched = 1'000'000;

using ordered_json = nlohmann::ordered_json;
using json = nlohmann::json;

// A float as the double that prints like it (0.1f is written 0.1, not 0.10000000149011612).
double ShortestDouble(float v) {
    // to_chars gives the shortest digits that read back as the same float, but no terminator.
    // Those digits take far fewer than 32 characters, which leaves room for the one strtod needs.
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof(buf), v);
    if (ec != std::errc()) return v;
    *end = '\0';
    return std::strtod(buf, nullptr);
}

// Builds the object in memory in the order the fields are visited; ordered_json keeps that order
// in the text.
class JsonWriter final : public RecordVisitor {
  public:
    explicit JsonWriter(std::string_view fileName) : fileName_(fileName) {}

    void Field(std::string_view name, bool& v) override { Put(name, v); }
    void Field(std::string_view name, int& v) override { Put(name, v); }
    void Field(std::string_view name, float& v) override { Put(name, Number(name, v)); }
    void Field(std::string_view name, std::string& v) override { Put(name, v); }
    void Field(std::string_view name, std::vector<int>& v) override { Put(name, v); }
    void Field(std::string_view name, std::vector<float>& v) override {
        ordered_json list = ordered_json::array();
        for (float f : v) list.push_back(Number(name, f));
        Put(name, std::move(list));
    }

    // With the replace handler, bytes that are not valid UTF-8 become the replacement character;
    // the default handler would throw and the save would be lost.
    std::string Text() const { return object_.dump(2, ' ', false, ordered_json::error_handler_t::replace); }

  private:
    template <class T>
    void Put(std::string_view name, T&& value) {
        // Assigning by key means a name visited twice keeps its last value.
        object_[std::string(name)] = std::forward<T>(value);
    }
    // JSON has no NaN or infinity; they would come back as null and spoil the whole file.
    double Number(std::string_view name, float v) const {
        if (std::isfinite(v)) return ShortestDouble(v);
        engine::log::Error(fileName_ + ": " + std::string(name) + " is not a finite number; written as 0");
        return 0;
    }

    std::string fileName_;
    ordered_json object_ = ordered_json::object();
};

// Members the file lacks are left alone; a member of the wrong kind is a problem, named for the log.
class JsonReader final : public RecordVisitor {
  public:
    // Holds a reference, so the parsed object must outlive the reader.
    explicit JsonReader(const json& object) : object_(object) {}

    void Field(std::string_view name, bool& v) override {
        if (const json* m = Member(name)) {
            if (m->is_boolean())
                v = m->get<bool>();
            else
                Wrong(name, "true or false");
        }
    }
    void Field(std::string_view name, int& v) override {
        if (const json* m = Member(name)) {
            if (!AsInt(*m, v)) Wrong(name, "a whole number");
        }
    }
    void Field(std::string_view name, float& v) override {
        if (const json* m = Member(name)) {
            if (!AsFloat(*m, v)) Wrong(name, "a number");
        }
    }
    void Field(std::string_view name, std::string& v) override {
        if (const json* m = Member(name)) {
            if (m->is_string())
                v = m->get<std::string>();
            else
                Wrong(name, "a text");
        }
    }
    void Field(std::string_view name, std::vector<int>& v) override { List(name, v, AsInt, "whole numbers"); }
    void Field(std::string_view name, std::vector<float>& v) override { List(name, v, AsFloat, "numbers"); }

    const std::string& Problems() const { return problems_; }

  private:
    // Unsigned comes first because is_number_integer is also true for unsigned values, and a huge
    // one would wrap when fetched as int64. So 3000000000 is refused against the limit 2147483647,
    // -5 takes the signed branch, and 3.0 is refused as a floating-point number. On failure out is
    // untouched.
    static bool AsInt(const json& j, int& out) {
        if (j.is_number_unsigned()) {
            auto u = j.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
            out = static_cast<int>(u);
            return true;
        }
        if (j.is_number_integer()) {
            auto i = j.get<std::int64_t>();
            if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
            out = static_cast<int>(i);
            return true;
        }
        return false;
    }
    static bool AsFloat(const json& j, float& out) {
        if (!j.is_number()) return false;
        const double d = j.get<double>();
        // The range is checked while the value is still a double, because narrowing one beyond
        // float's range is undefined. 1e39 is refused here; a whole number such as 3 is accepted.
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
        out = static_cast<float>(d);
        return true;
    }
    template <class T, class Convert>
    void List(std::string_view name, std::vector<T>& v, Convert convert, const char* kind) {
        const json* m = Member(name);
        if (!m) return;
        // Elements are gathered in a separate list, so one bad element leaves the caller's list as
        // it was: [1, "x", 3] stops at "x" and nothing of it is kept.
        std::vector<T> out;
        bool ok = m->is_array();
        if (ok) {
            out.reserve(m->size());
            for (const auto& e : *m) {
                T value{};
                if (!convert(e, value)) {
                    ok = false;
                    break;
                }
                out.push_back(value);
            }
        }
        if (ok)
            v = std::move(out);
        else
            Wrong(name, std::string("a list of ") + kind);
    }
    // Null means the member is absent. A member whose JSON value is null is still found, so it is
    // reported as the wrong kind.
    const json* Member(std::string_view name) const {
        auto it = object_.find(std::string(name));
        return it == object_.end() ? nullptr : &*it;
    }
    // ReadRecord takes an empty problem text as success, so each mismatch has to be recorded here
    // to count.
    void Wrong(std::string_view name, const std::string& expected) {
        if (!problems_.empty()) problems_ += "; ";
        problems_ += std::string(name) + " should be " + expected;
    }

    const json& object_;
    std::string problems_;
};

}  // namespace

PlayerSaveModel::PlayerSaveModel(FileWriter writer) : writer_(std::move(writer)) {
    // An empty writer would throw on the first save, so it falls back to the engine's atomic
    // write.
    if (!writer_) writer_ = engine::files::WriteAtomic;
}

void PlayerSaveModel::OnInit() {
    LoadOutcome outcome = LoadOutcome::Missing;
    if (auto loaded = LoadData<PlayerSave_outGame>(ProfileFile, outcome)) {
        playerSave_OutGame = std::move(*loaded);
    } else {
        playerSave_OutGame = PlayerSave_outGame{};
        if (outcome == LoadOutcome::Missing) {
            CarryOverLegacyKeys();
            SaveGame();
        } else {
            // The values of older installations were carried over long ago; they would only bring
            // back stale currency and levels.
            engine::log::Error("the profile could not be read; starting from a new profile");
        }
    }
    // The reader checks kinds and int range but not game limits, and legacy values have had no
    // check at all, so both paths are clamped before anything uses them.
    ClampHardLevels();
    ClampAmounts();
    // Puts clamped values, and defaults for members an older file lacked, on disk.
    SaveGame();

    // Set before the handler is registered, so publishing the loaded amount does not trigger
    // another save.
    SuperGold.SetValue(playerSave_OutGame.SuperGold);
    SuperGold.Register([this](const int& value) {
        playerSave_OutGame.SuperGold = value;
        // An empty optional never equals an int, so an ordinary gold change goes on to SaveGame.
        // Only the amount announced by SaveChange is skipped, once.
        if (writtenGold_ == value) {
            writtenGold_.reset();
            return;
        }
        SaveGame();
    });
    RegisterEvent<DataAlready>([this](DataAlready) { CheckEquipment(); });
}

// Each fallback applies when the store lacks the key. Fields not assigned here keep the defaults
// of a fresh record, so the caller must reset the record first.
void PlayerSaveModel::CarryOverLegacyKeys() {
    const auto& store = engine::KeyValueStore::Instance();
    auto& r = playerSave_OutGame;
    r.SuperGold = store.GetInt("SuperGold", 100);
    r.UnlockHardLevel_Normal = store.GetInt("UnlockHardLevel", 0);
    r.HardLevel_Normal = store.GetInt("HardLevel", 0);
    // The key suffixes do not match the field names: _dlc feeds the Hard pair and _dlc2 the DLC1
    // pair.
    r.UnlockHardLevel_Hard = store.GetInt("UnlockHardLevel_dlc", 0);
    r.HardLevel_Hard = store.GetInt("HardLevel_dlc", 0);
    r.UnlockHardLevel_DLC1 = store.GetInt("UnlockHardLevel_dlc2", 0);
    r.HardLevel_DLC1 = store.GetInt("HardLevel_dlc2", 0);
    r.AutoSkill = store.GetInt("AutoSkill", 0) != 0;
    r.Adaptation = store.GetInt("Adaptation", 0) != 0;
    r.EquipedItem_weapon = store.GetInt("weaponEquiped", StartWeapon);
    r.EquipedItem_armor = store.GetInt("armorEquiped", StartArmor);
    r.EquipedItem_potion = store.GetInt("potionEquiped", StartPotion);
    r.EquipedItem_body = store.GetInt("bodyEquipedPerformance", StartBody);
    r.WatchADTime = store.GetInt("WatchADTime", 0);
    // The store never had a sound key, so sound stays on.
}

void PlayerSaveModel::ClampHardLevels() {
    auto& r = playerSave_OutGame;
    for (int* level : {&r.UnlockHardLevel_Normal, &r.HardLevel_Normal, &r.UnlockHardLevel_Hard,
                       &r.HardLevel_Hard, &r.UnlockHardLevel_DLC1, &r.HardLevel_DLC1})
        *level = ClampHardLevel(*level);
}

// Brings the amounts into range and logs each correction: SuperGold -20 becomes 0, and 2000000000
// becomes 1000000000. An int ends at 2147483647, so the cap leaves more than a billion of headroom
// for additions.
void PlayerSaveModel::ClampAmounts() {
    auto& r = playerSave_OutGame;
    const std::tuple<int*, int, const char*> amounts[] = {
        {&r.SuperGold, kMaxSuperGold, "SuperGold"}, {&r.WatchADTime, kMaxAdvertsWatched, "WatchADTime"}};
    for (const auto& [value, max, name] : amounts) {
        const int kept = std::clamp(*value, 0, max);
        if (kept == *value) continue;
        engine::log::Error(std::string(ProfileFile) + ": " + name + " " + std::to_string(*value) +
                           " is out of range; " + std::to_string(kept) + " is kept");
        *value = kept;
    }
}

void PlayerSaveModel::CheckEquipment() {
    const auto* data = GetModel<IDataModel>();
    const InventoryItemData* inventory = data ? data->inventoryItemData() : nullptr;
    const EquipmentData* equipment = data ? data->equipmentData() : nullptr;
    // Without both tables every id would look unknown and the player's equipment would be
    // replaced, so the check is skipped.
    if (!inventory || !equipment) return;

    // Weapons and armours need their combat row as well as their locker row.
    auto ofKind = [inventory, equipment](int kind, bool worn) {
        // Captures by value, because the predicate is called after ofKind has returned and its
        // parameters are gone.
        return [=](int id) {
            const auto* row = inventory->Find(id);
            return row && row->Type == kind && (!worn || equipment->Find(id));
        };
    };
    const EquipmentKinds kinds{ofKind(KindWeapon, true), ofKind(KindArmor, true), ofKind(KindPotion, false)};
    const auto replaced = ResetUnknownEquipment(playerSave_OutGame, kinds);
    // Nothing was replaced, so the file needs no rewrite.
    if (replaced.empty()) return;
    std::string names;
    for (const auto& r : replaced) names += (names.empty() ? "" : ", ") + r;
    engine::log::Error("the profile names equipment the tables do not have (" + names +
                       "); the starting equipment is worn instead");
    SaveGame();
}

bool PlayerSaveModel::SaveGame() {
    return SaveData(ProfileFile, playerSave_OutGame);
}

// Works as a transaction: the change is applied to a copy, and memory follows only after the file
// is written. If the write fails, or change throws, the current record and SuperGold stay as they
// were.
bool PlayerSaveModel::SaveChange(const std::function<void(PlayerSave_outGame&)>& change) {
    PlayerSave_outGame next = playerSave_OutGame;
    change(next);
    if (!SaveData(ProfileFile, next)) return false;
    playerSave_OutGame = std::move(next);
    // Watchers of SuperGold hear the new value; the file already holds it.
    if (SuperGold.Value() != playerSave_OutGame.SuperGold) writtenGold_ = playerSave_OutGame.SuperGold;
    // With gold going from 100 to 70, the file and writtenGold_ already hold 70. The handler
    // registered in OnInit sees 70, clears the mark and returns without a second write.
    SuperGold.SetValue(playerSave_OutGame.SuperGold);
    // Clears a mark the handler did not consume; left behind, it would make a later change to that
    // amount skip its save.
    writtenGold_.reset();
    return true;
}

bool PlayerSaveModel::WriteRecord(std::string_view fileName, const FieldWalk& fields) {
    JsonWriter writer(fileName);
    fields(writer);
    return writer_(engine::files::DataPath(fileName), writer.Text());
}

// Missing members are accepted, but one member of the wrong kind makes the whole record Damaged.
// The walk writes straight into the caller's fields, so after Damaged some may already be changed
// and the record should not be used.
LoadOutcome PlayerSaveModel::ReadRecord(std::string_view fileName, const FieldWalk& fields) {
    const auto path = engine::files::DataPath(fileName);
    std::error_code ec;
    // The error_code overload does not throw, which matters because this runs outside the try
    // block.
    if (!std::filesystem::exists(path, ec)) return LoadOutcome::Missing;

    std::string problem;
    try {
        auto text = engine::files::ReadAll(path);
        if (!text) {
            problem = "it cannot be read";
        } else {
            // The false argument turns off parse exceptions, so bad text comes back as a discarded
            // value.
            const json j = json::parse(*text, nullptr, false);
            if (j.is_discarded()) {
                problem = text->empty() ? "it is empty" : "it is not valid JSON text in UTF-8";
            } else if (!j.is_object()) {
                problem = "it holds no JSON object";
            } else {
                JsonReader reader(j);
                fields(reader);
                problem = reader.Problems();
            }
        }
    } catch (const std::exception& e) {
        // Whatever is thrown while reading or walking the fields counts as damage too, so it does
        // not reach the caller.
        problem = e.what();
    }
    if (problem.empty()) return LoadOutcome::Loaded;
    KeepAside(fileName, problem);
    return LoadOutcome::Damaged;
}

void PlayerSaveModel::KeepAside(std::string_view fileName, std::string_view problem) {
    // An empty path back means the move failed, and the log then says so.
    const auto aside = engine::files::KeepAside(engine::files::DataPath(fileName));
    engine::log::Error(std::string(fileName) + " is damaged (" + std::string(problem) + "); " +
                       (aside.empty() ? std::string("it could not be moved aside")
                                      : "kept aside as " + aside.filename().string()));
}

}  // namespace tarnwick
