#pragma once
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "game/level/LevelGrid.h"
#include "game/level/LevelTypes.h"

namespace tarnwick::level {

// Painting items on the grid with the pointer. The scene feeds it the pointer once a frame and
// forwards the presses of its controls; it knows nothing of windows or of the GUI library.
class LevelEditor {
  public:
    // The marker of the cell under the pointer.
    struct Highlight {
        Cell cell;
        engine::Color color{1, 1, 1, 0.5f};
        bool shown = false;
        bool placed = false;  // false until the pointer first enters a cell
    };

    // One frame: the pointer in world units, whether the left button is down (pressed or held),
    // and whether a GUI control has the pointer (then nothing is painted or erased).
    void Frame(engine::Vec2 pointerWorld, bool leftDown, bool guiPressed);

    void SetMode(OperateMode mode) { mCurrentOperateMode = mode; }
    void SetBrush(BrushType brush) { mCurrentBrushType = brush; }
    OperateMode Mode() const { return mCurrentOperateMode; }
    BrushType Brush() const { return mCurrentBrushType; }
    // "Draw:Ground", "Erase".
    std::string ModeLabel() const;

    const LevelGrid& Grid() const { return grid_; }
    const Highlight& CellHighlight() const { return highlight_; }
    bool CanDraw() const { return mCanDraw; }
    std::optional<std::uint64_t> ObjectMouseOn() const { return mCurrentObjectMouseOn; }

    // Logs "保存" and the folder, then writes the items in placing order to a new time-stamped
    // file under "LevelFiles" in the data folder. The path, or empty with the reason in error.
    std::filesystem::path Save(const std::filesystem::path& dataFolder, const std::tm& local, std::string& error);

  private:
    void Probe();

    BrushType mCurrentBrushType = BrushType::Ground;
    OperateMode mCurrentOperateMode = OperateMode::Draw;
    bool mCanDraw = false;
    std::optional<std::uint64_t> mCurrentObjectMouseOn;
    Highlight highlight_;
    LevelGrid grid_;
};

}  // namespace tarnwick::level
