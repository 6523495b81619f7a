#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Math.h"

namespace tarnwick::level {

enum class OperateMode { Draw = 0, Erase = 1 };
enum class BrushType { Ground = 0, Player = 1, Enemy = 2, NextLevel = 3 };

// One cell of the level grid; items sit on whole-number positions only.
struct Cell {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const Cell&) const = default;
};

// An item as it is saved and read back.
struct LevelItemInfo {
    std::string Name;
    int X = 0;
    int Y = 0;
    bool operator==(const LevelItemInfo&) const = default;
};

inline constexpr std::array<BrushType, 4> kBrushTypes{BrushType::Ground, BrushType::Player, BrushType::Enemy,
                                                      BrushType::NextLevel};

// The template name an item of this brush is saved under.
std::string_view BrushName(BrushType brush);
std::string_view ModeName(OperateMode mode);
// The brush whose template has this name; nothing for any other name, so a file cannot make the
// player load arbitrary templates.
std::optional<BrushType> BrushFromName(std::string_view name);
// The editor paints every item as a tinted ground tile; the tint tells them apart.
engine::Color BrushTint(BrushType brush);
// The art of a template, under content/sprites ("level/Enemy").
std::string TemplateSpriteAddress(BrushType brush);

// cell = (floor(x + 0.5), floor(y + 0.5)); far-off points are clamped to the grid's reach.
Cell SnapToCell(engine::Vec2 world);

// Items further than this from the origin are refused by the reader and never painted.
inline constexpr int kGridReach = 100000;

}  // namespace tarnwick::level
