/*
 * Holds integers in memory and mirrors them to a JSON file: Reload fills the map, reads are served
 * from it, and a change writes the whole file again through WriteAtomic.
 */
#include "engine/core/KeyValueStore.h"

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {

KeyValueStore& KeyValueStore::Instance() {
    // The path is fixed on the first call, so a data folder chosen later takes effect only through
    // SetFile.
    static KeyValueStore store(files::DataPath("prefs.json"));
    return store;
}

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) {
    Reload();
}

void KeyValueStore::SetFile(std::filesystem::path file) {
    file_ = std::move(file);
    Reload();
}

void KeyValueStore::Reload() {
    values_.clear();
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    auto text = files::ReadAll(file_);
    // Parsing without exceptions gives a discarded value for bad JSON, and a failed read gives
    // null; neither is an object, so both end in the branch below.
    nlohmann::json j = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!j.is_object()) {
        log::Error("the key-value store " + file_.string() + " is unreadable; starting empty");
        files::KeepAside(file_);
        return;
    }
    for (auto& [k, v] : j.items()) {
        // Values such as 3.0 and "3" are skipped too; as Save writes only values_, the next save
        // drops them from the file.
        if (v.is_number_integer())
            values_[k] = v.get<int>();
        else
            log::Warn("key-value store: key " + k + " is not an integer; ignored");
    }
}

bool KeyValueStore::HasKey(const std::string& key) const {
    return values_.count(key) > 0;
}

int KeyValueStore::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void KeyValueStore::SetInt(const std::string& key, int value) {
    auto it = values_.find(key);
    // Skips rewriting and flushing the file when nothing would change.
    if (it != values_.end() && it->second == value) return;
    values_[key] = value;
    Save();
}

void KeyValueStore::DeleteKey(const std::string& key) {
    if (values_.erase(key)) Save();
}

void KeyValueStore::DeleteAll() {
    values_.clear();
    Save();
}

bool KeyValueStore::Save() const {
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : values_) j[k] = v;
    return files::WriteAtomic(file_, j.dump(2));
}

}  // namespace engine
