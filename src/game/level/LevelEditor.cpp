/*
 * Turns pointer input into placing and erasing items on a LevelGrid. Frame snaps the pointer to a
 * cell and calls Probe when that cell changes; Probe caches what the cell holds, and Frame acts on
 * that cached answer while the button is down. Save passes the grid's items through the XML writer
 * to a new file.
 */
#include "game/level/LevelEditor.h"

#include "engine/core/Log.h"
#include "game/level/LevelFile.h"

namespace tarnwick::level {

void LevelEditor::Frame(engine::Vec2 pointerWorld, bool leftDown, bool guiPressed) {
    // The marker is hidden over a GUI control, but the cell is still tracked below, so the cached
    // state fits the pointer when the control lets go.
    highlight_.shown = !guiPressed;
    const Cell cell = SnapToCell(pointerWorld);
    // Work is done only when the pointer enters another cell, so a held button paints each cell once.
    if (!highlight_.placed || !(highlight_.cell == cell)) {
        highlight_.placed = true;
        highlight_.cell = cell;
        Probe();
    }
    if (!leftDown || guiPressed) return;
    if (mCurrentOperateMode == OperateMode::Draw) {
        // The cell is now taken, so mCanDraw drops until Probe runs for another cell.
        if (mCanDraw && grid_.Place(cell, mCurrentBrushType)) mCanDraw = false;
    } else if (mCurrentObjectMouseOn) {
        grid_.Erase(*mCurrentObjectMouseOn);
        mCurrentObjectMouseOn.reset();
    }
}

void LevelEditor::Probe() {
    const bool erase = mCurrentOperateMode == OperateMode::Erase;
    if (const LevelGrid::Item* hit = grid_.At(highlight_.cell)) {
        mCanDraw = false;
        mCurrentObjectMouseOn = hit->id;
        // Over an item the marker is orange when erasing and red when drawing; over an empty cell
        // it is blue or white.
        highlight_.color = erase ? engine::Color{1, 0.5f, 0, 0.5f} : engine::Color{1, 0, 0, 0.5f};
    } else {
        mCanDraw = true;
        mCurrentObjectMouseOn.reset();
        highlight_.color = erase ? engine::Color{0, 0, 1, 0.5f} : engine::Color{1, 1, 1, 0.5f};
    }
}

std::string LevelEditor::ModeLabel() const {
    std::string label(ModeName(mCurrentOperateMode));
    if (mCurrentOperateMode == OperateMode::Draw) label += ":" + std::string(BrushName(mCurrentBrushType));
    return label;
}

std::filesystem::path LevelEditor::Save(const std::filesystem::path& dataFolder, const std::tm& local,
                                        std::string& error) {
    engine::log::Info("保存");
    const std::filesystem::path folder = LevelFolder(dataFolder);
    engine::log::Info(folder.string());
    auto path = SaveLevelFile(folder, WriteLevelXml(grid_.Infos()), local, error);
    if (path.empty()) engine::log::Error(error);
    else engine::log::Info("关卡已保存：" + path.string());
    return path;
}

}  // namespace tarnwick::level
