#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tarnwick {

// Key lookup of one table. Keys enumerate in row order: offers, codex lists and random picks
// take their order from the sheet.
class TableMap {
  public:
    // One entry per key; a repeated key keeps its first row and is returned for logging.
    std::vector<int> Build(const std::vector<int>& keysInRowOrder);

    const std::vector<int>& Keys() const { return keys_; }
    std::optional<std::size_t> IndexOf(int key) const;
    bool Contains(int key) const { return index_.count(key) > 0; }
    std::size_t size() const { return keys_.size(); }
    bool empty() const { return keys_.empty(); }

  private:
    std::vector<int> keys_;
    std::unordered_map<int, std::size_t> index_;
};

// Logs "dataMap中找不到key：" followed by the key.
void LogMissingKey(int key);
void LogDuplicateKey(std::string_view table, int key);

// The shape every table shares. Row is the table's SheetData; KeyField the member that keys it.
// Rows are read-only once Init has run.
template <class Row, int Row::*KeyField>
class Table {
  public:
    using SheetData = Row;

    std::vector<Row> dataArray;
    TableMap dataMap;

    // Set by the reader when the file could not be turned into rows; such a table is never used.
    std::vector<std::string> loadProblems;

    static int KeyOf(const Row& row) { return row.*KeyField; }

    void Init(std::string_view tableName = {}) {
        std::vector<int> keys;
        keys.reserve(dataArray.size());
        for (const Row& r : dataArray) keys.push_back(KeyOf(r));
        for (int dup : dataMap.Build(keys)) LogDuplicateKey(tableName, dup);
    }

    // The row with that key, or nullptr after logging the missing key (also before Init).
    const Row* GetValue(int key) const {
        if (auto i = dataMap.IndexOf(key)) return &dataArray[*i];
        LogMissingKey(key);
        return nullptr;
    }
    // The same without the log line, for callers that probe.
    const Row* Find(int key) const {
        if (auto i = dataMap.IndexOf(key)) return &dataArray[*i];
        return nullptr;
    }
    const std::vector<int>& Keys() const { return dataMap.Keys(); }
};

}  // namespace tarnwick
