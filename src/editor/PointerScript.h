#pragma once
#include <functional>
#include <vector>

#include "editor/EditorScene.h"

namespace tarnwick::editor {

// The pointer of a run without a person: one state per frame, the last one held afterwards.
class PointerScript {
  public:
    using ToScreen = std::function<engine::Vec2(engine::Vec2)>;

    // Paints a small level: a floor, a ledge, the start, enemies and the exit, erases one tile,
    // goes back to drawing and saves.
    static PointerScript PaintSample(const EditorScene& scene, engine::Vec2 output);
    // Picks the first listed level file.
    static PointerScript PickFirstFile();

    PointerState At(long long frame) const;
    long long Length() const { return static_cast<long long>(steps_.size()); }

  private:
    void Move(engine::Vec2 p) { steps_.push_back({p.x, p.y, false}); }
    void Hold(engine::Vec2 p) { steps_.push_back({p.x, p.y, true}); }
    // Over, down, up: a GUI button fires on the release.
    void Click(engine::Vec2 p) {
        Move(p);
        Hold(p);
        Move(p);
    }

    std::vector<PointerState> steps_;
};

}  // namespace tarnwick::editor
