/*
 * Keeps level items in a vector in placing order, found by linear scan by cell or by id. Place
 * relies on At to keep cells unique, and Infos turns the items into their saved form.
 */
#include "game/level/LevelGrid.h"

#include <algorithm>

namespace tarnwick::level {

bool LevelGrid::Place(Cell cell, BrushType brush) {
    if (At(cell)) return false;
    items_.push_back({nextId_++, brush, cell});
    return true;
}

// The pointer leads into items_, so it must not be kept across Place, Erase or Clear.
const LevelGrid::Item* LevelGrid::At(Cell cell) const {
    // Levels hold tens of items; a scan keeps the placing order without a second index.
    for (const Item& i : items_)
        if (i.cell == cell) return &i;
    return nullptr;
}

bool LevelGrid::Erase(std::uint64_t id) {
    auto it = std::find_if(items_.begin(), items_.end(), [id](const Item& i) { return i.id == id; });
    if (it == items_.end()) return false;
    // Closes the gap by shifting, which keeps the remaining items in placing order.
    items_.erase(it);
    return true;
}

std::vector<LevelItemInfo> LevelGrid::Infos() const {
    std::vector<LevelItemInfo> out;
    out.reserve(items_.size());
    for (const Item& i : items_) out.push_back({std::string(BrushName(i.brush)), i.cell.x, i.cell.y});
    return out;
}

}  // namespace tarnwick::level
