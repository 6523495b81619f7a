#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tarnwick {

// Damage summed per key, enumerated in the order the keys first appeared (the statistics export
// lists sources in that order).
class DamageTotals {
  public:
    using Entry = std::pair<std::string, float>;

    void Add(std::string_view key, float amount) {
        auto it = index_.find(std::string(key));
        if (it == index_.end()) {
            index_.emplace(std::string(key), entries_.size());
            entries_.emplace_back(std::string(key), amount);
        } else {
            entries_[it->second].second += amount;
        }
    }
    // 0 for a key never added.
    float Get(std::string_view key) const {
        auto it = index_.find(std::string(key));
        return it == index_.end() ? 0.f : entries_[it->second].second;
    }
    bool Contains(std::string_view key) const { return index_.count(std::string(key)) > 0; }
    void Clear() {
        entries_.clear();
        index_.clear();
    }

    const std::vector<Entry>& Entries() const { return entries_; }
    std::size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

  private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace tarnwick
