/*
 * Builds the key lookup behind the tables and logs keys that are missing or repeated.
 */
#include "game/data/Table.h"

#include "engine/core/Log.h"

namespace tarnwick {

std::vector<int> TableMap::Build(const std::vector<int>& keysInRowOrder) {
    keys_.clear();
    index_.clear();
    keys_.reserve(keysInRowOrder.size());
    index_.reserve(keysInRowOrder.size());
    std::vector<int> duplicates;
    for (std::size_t i = 0; i < keysInRowOrder.size(); ++i) {
        const int key = keysInRowOrder[i];
        // The index stores the row number, not the position in keys_, and the two part after a
        // repeat: keys 5, 5, 7 give keys_ {5, 7}, 7 mapped to row 2, and 5 returned as the
        // duplicate.
        if (index_.emplace(key, i).second)
            keys_.push_back(key);
        else
            duplicates.push_back(key);
    }
    return duplicates;
}

std::optional<std::size_t> TableMap::IndexOf(int key) const {
    auto it = index_.find(key);
    if (it == index_.end()) return std::nullopt;
    return it->second;
}

void LogMissingKey(int key) {
    engine::log::Error("dataMap中找不到key：" + std::to_string(key));
}

void LogDuplicateKey(std::string_view table, int key) {
    engine::log::Error(std::string(table) + " 中的键 " + std::to_string(key) + " 重复，保留第一行");
}

}  // namespace tarnwick
