/*
 * Maps brushes and modes to the names, tints and sprite addresses used for them, and world
 * positions to cells. BrushName is the single source of names: BrushFromName searches through it,
 * so saved names and accepted names stay the same.
 */
#include "game/level/LevelTypes.h"

#include <cmath>

namespace tarnwick::level {

std::string_view BrushName(BrushType brush) {
    switch (brush) {
        case BrushType::Ground: return "Ground";
        case BrushType::Player: return "Player";
        case BrushType::Enemy: return "Enemy";
        case BrushType::NextLevel: return "NextLevel";
    }
    // Reached only by a value outside the enumerators, which is treated as ground.
    return "Ground";
}

std::string_view ModeName(OperateMode mode) {
    return mode == OperateMode::Erase ? "Erase" : "Draw";
}

std::optional<BrushType> BrushFromName(std::string_view name) {
    for (BrushType b : kBrushTypes)
        if (BrushName(b) == name) return b;
    return std::nullopt;
}

engine::Color BrushTint(BrushType brush) {
    switch (brush) {
        case BrushType::Ground: return {1, 1, 1, 1};
        case BrushType::Player: return {0, 1, 1, 1};
        case BrushType::Enemy: return {0, 0, 0, 1};
        case BrushType::NextLevel: return {1, 0.92f, 0.016f, 1};
    }
    return {1, 1, 1, 1};
}

std::string TemplateSpriteAddress(BrushType brush) {
    return "level/" + std::string(BrushName(brush));
}

Cell SnapToCell(engine::Vec2 world) {
    auto snap = [](float v) {
        if (!std::isfinite(v)) return 0;
        // Halves go up: 2.5 gives 3 and -2.5 gives -2. The clamp is done on the double, because
        // converting a value outside int's range is undefined; NaN and infinities have already
        // become 0.
        const double c = std::floor(static_cast<double>(v) + 0.5);
        if (c > kGridReach) return kGridReach;
        if (c < -kGridReach) return -kGridReach;
        return static_cast<int>(c);
    };
    return {snap(world.x), snap(world.y)};
}

}  // namespace tarnwick::level
