#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "editor/ImGuiLayer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "game/level/LevelEditor.h"
#include "game/level/LevelPlayer.h"

namespace tarnwick::editor {

struct PointerState {
    float x = 0, y = 0;  // output pixels from the top left
    bool down = false;
};

// The tool's one scene: the editor painting a level, or the player listing and rebuilding the
// saved ones. World units are grid cells; the origin is at the centre of the output.
class EditorScene {
  public:
    enum class Kind { Editor, Player };
    static constexpr float kCellPixels = 48;

    EditorScene(Kind kind, engine::render::SdlRenderer& renderer, std::filesystem::path contentDir,
                std::filesystem::path dataDir);

    // One frame: the GUI pass, the editor's step, then the picture (not yet shown).
    void Frame(const PointerState& pointer, float dt);
    // Shows what Frame drew.
    void Present();

    engine::Vec2 ScreenToWorld(engine::Vec2 screen) const;
    engine::Vec2 WorldToScreen(engine::Vec2 world) const;

    const level::LevelEditor& Editor() const { return editor_; }
    const level::LevelPlayer& Player() const { return player_; }

  private:
    void EditorGui();
    void PlayerGui();
    void DrawWorld();
    void DrawCell(level::Cell cell, const engine::render::SpritePtr& sprite, engine::Color tint);

    Kind kind_;
    engine::render::SdlRenderer& renderer_;
    std::filesystem::path contentDir_;
    std::filesystem::path dataDir_;
    ImGuiLayer gui_;
    level::LevelEditor editor_;
    level::LevelPlayer player_;
    engine::render::SpritePtr templates_[4];
    engine::render::SpritePtr highlight_;
    std::string status_;
};

}  // namespace tarnwick::editor
