/*
 * Feeds a level editor one pointer frame at a time and checks which grid cells end up painted or
 * erased. A frame carries a world position, whether the button is held and whether a control has
 * the pointer. The brush and mode set beforehand decide what a held frame does to the cell under
 * the position, and the tests read the result back from the item list, the highlight and the mode
 * label.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/level/LevelEditor.h"

using namespace tarnwick::level;
using engine::Color;
using engine::Vec2;

namespace {

Vec2 At(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

std::vector<LevelItemInfo> Items(const LevelEditor& e) {
    return e.Grid().Infos();
}

}  // namespace

TEST(SnapToCell, RoundsHalfUpAndClampsFarPoints) {
    struct Case {
        Vec2 world;
        Cell cell;
    };
    // Halves go up, not away from zero: 0.5 becomes 1 but -0.5 becomes 0, while -0.51 is past the
    // half and becomes -1. The 1e30 pair has to be clamped, as no int can hold it.
    const Case cases[] = {
        {{0.49f, -0.49f}, {0, 0}}, {{0.5f, -0.5f}, {1, 0}},  {{-0.51f, 2.5f}, {-1, 3}},
        {{-3.2f, 7.7f}, {-3, 8}},  {{1e30f, -1e30f}, {kGridReach, -kGridReach}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SnapToCell(c.world), c.cell) << c.world.x << "," << c.world.y;
    }
}

TEST(LevelEditor, DragPaintsOneItemPerCellEnteredNotPerFrame) {
    LevelEditor e;
    // Several frames in each cell with the button held, wobbling inside the cell.
    for (int x = 0; x < 4; ++x)
        for (float wobble : {-0.3f, 0.f, 0.2f, 0.4f}) e.Frame({x + wobble, 0.1f}, true, false);
    // Sixteen held frames give four items: for x = 3 the positions 2.7, 3, 3.2 and 3.4 all snap to
    // cell 3.
    const std::vector<LevelItemInfo> expected{{"Ground", 0, 0}, {"Ground", 1, 0}, {"Ground", 2, 0}, {"Ground", 3, 0}};
    EXPECT_EQ(Items(e), expected);
}

TEST(LevelEditor, OccupiedCellIsLeftAloneInDrawAndClearedInErase) {
    LevelEditor e;
    e.SetBrush(BrushType::Enemy);
    e.Frame(At(2, 2), true, false);
    e.Frame(At(3, 3), false, false);
    // Back onto the taken cell with another brush: red highlight, nothing changes.
    e.SetBrush(BrushType::Player);
    e.Frame(At(2, 2), false, false);
    EXPECT_FALSE(e.CanDraw());
    EXPECT_EQ(e.CellHighlight().color, (Color{1, 0, 0, 0.5f}));
    e.Frame(At(2, 2), true, false);
    EXPECT_EQ(Items(e), (std::vector<LevelItemInfo>{{"Enemy", 2, 2}}));

    e.SetMode(OperateMode::Erase);
    e.Frame(At(3, 3), false, false);
    EXPECT_EQ(e.CellHighlight().color, (Color{0, 0, 1, 0.5f}));
    e.Frame(At(3, 3), true, false);  // nothing there: nothing happens
    e.Frame(At(2, 2), false, false);
    EXPECT_EQ(e.CellHighlight().color, (Color{1, 0.5f, 0, 0.5f}));
    ASSERT_TRUE(e.ObjectMouseOn());
    e.Frame(At(2, 2), true, false);
    EXPECT_TRUE(Items(e).empty());
    // The hovered object has to be forgotten in the same frame that erases it, or the editor would
    // still point at an item that is gone.
    EXPECT_FALSE(e.ObjectMouseOn());
}

TEST(LevelEditor, ErasingWhileDraggingClearsEachItemTouched) {
    LevelEditor e;
    for (int x = 0; x < 5; ++x) e.Frame(At(x, 0), true, false);
    // A frame with the button up ends the painting stroke before the mode changes. The erase drag
    // then covers cells 1 to 3 only, so 0 and 4 stay.
    e.Frame(At(0, 5), false, false);
    e.SetMode(OperateMode::Erase);
    for (int x = 1; x < 4; ++x) e.Frame(At(x, 0), true, false);
    EXPECT_EQ(Items(e), (std::vector<LevelItemInfo>{{"Ground", 0, 0}, {"Ground", 4, 0}}));
}

TEST(LevelEditor, PressOnAControlNeitherPaintsNorShowsTheHighlight) {
    LevelEditor e;
    e.Frame(At(1, 1), true, true);
    EXPECT_TRUE(Items(e).empty());
    EXPECT_FALSE(e.CellHighlight().shown);
    // The button is still down when the control lets go: the cell is painted then.
    e.Frame(At(1, 1), true, false);
    EXPECT_TRUE(e.CellHighlight().shown);
    EXPECT_EQ(Items(e).size(), 1u);
}

TEST(LevelEditor, ItemsKeepThePlacingOrderAndTheBrushNames) {
    LevelEditor e;
    const struct {
        BrushType brush;
        Cell cell;
    } strokes[] = {{BrushType::NextLevel, {9, 9}}, {BrushType::Ground, {-5, 0}}, {BrushType::Player, {0, -9}},
                   {BrushType::Enemy, {1, 1}}};
    for (const auto& s : strokes) {
        e.SetBrush(s.brush);
        e.Frame(At(s.cell.x, s.cell.y), true, false);
    }
    const std::vector<LevelItemInfo> expected{
        {"NextLevel", 9, 9}, {"Ground", -5, 0}, {"Player", 0, -9}, {"Enemy", 1, 1}};
    EXPECT_EQ(Items(e), expected);
}

TEST(LevelEditor, ModeLabelNamesTheBrushOnlyWhenDrawing) {
    LevelEditor e;
    EXPECT_EQ(e.ModeLabel(), "Draw:Ground");
    e.SetBrush(BrushType::NextLevel);
    EXPECT_EQ(e.ModeLabel(), "Draw:NextLevel");
    e.SetMode(OperateMode::Erase);
    EXPECT_EQ(e.ModeLabel(), "Erase");
}
