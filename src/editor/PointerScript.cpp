/*
 * Builds scripted pointer recordings, one state per frame, by appending steps through Move, Hold
 * and Click, and plays them back through At, which changes nothing, so frames may be asked for in
 * any order.
 */
#include "editor/PointerScript.h"

namespace tarnwick::editor {

using engine::Vec2;

PointerScript PointerScript::PaintSample(const EditorScene& scene, Vec2 output) {
    PointerScript s;
    auto cell = [&](int x, int y) { return scene.WorldToScreen({static_cast<float>(x), static_cast<float>(y)}); };
    // The brushes are 60 pixels apart from y = 35, so brush(1) is at y = 95.
    auto brush = [&](int i) { return Vec2{output.x - 60, 35 + 60.f * static_cast<float>(i)}; };
    // The button is up at both ends, so strokes stay separate; drag(-2, 2, 0) adds 1 + 5 + 1 = 7
    // frames.
    auto drag = [&](int x0, int x1, int y) {
        s.Move(cell(x0, y));
        for (int x = x0; x <= x1; ++x) s.Hold(cell(x, y));
        s.Move(cell(x1, y));
    };
    drag(-8, 8, -3);  // the floor, one frame per cell
    drag(-2, 2, 0);   // a ledge
    s.Click(brush(1));
    s.Click(cell(-7, -2));
    s.Click(brush(2));
    s.Click(cell(-1, 1));
    s.Click(cell(4, -2));
    s.Click(brush(3));
    s.Click(cell(7, -2));
    s.Click({85, 85});  // eraser
    s.Click(cell(0, -3));
    s.Click({85, 35});  // back to drawing
    s.Click({output.x - 60, output.y - 35});  // save
    s.Move(cell(0, -3));
    return s;
}

PointerScript PointerScript::PickFirstFile() {
    PointerScript s;
    s.Move({-10, -10});
    s.Click({130, 30});
    s.Move({640, 360});
    return s;
}

// Frames outside the script clamp to its ends; an empty script gives a released pointer at 0, 0.
PointerState PointerScript::At(long long frame) const {
    if (steps_.empty()) return {};
    if (frame < 0) frame = 0;
    if (frame >= Length()) return steps_.back();
    return steps_[static_cast<std::size_t>(frame)];
}

}  // namespace tarnwick::editor
