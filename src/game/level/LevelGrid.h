#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/level/LevelTypes.h"

namespace tarnwick::level {

// The placed items in the order they were placed (the order they are saved in), at most one per
// cell. Ids are never reused, so a kept id of an erased item finds nothing.
class LevelGrid {
  public:
    struct Item {
        std::uint64_t id = 0;
        BrushType brush = BrushType::Ground;
        Cell cell;
    };

    // False, placing nothing, when the cell is taken.
    bool Place(Cell cell, BrushType brush);
    // The item on the cell, or nullptr.
    const Item* At(Cell cell) const;
    // False when there was no such item.
    bool Erase(std::uint64_t id);
    void Clear() { items_.clear(); }

    const std::vector<Item>& Items() const { return items_; }
    std::vector<LevelItemInfo> Infos() const;

  private:
    std::vector<Item> items_;
    std::uint64_t nextId_ = 1;
};

}  // namespace tarnwick::level
