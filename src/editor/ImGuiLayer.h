#pragma once
#include <imgui.h>

#include <string>

struct SDL_Renderer;

namespace tarnwick::editor {

// Dear ImGui on one SDL renderer, fed by hand rather than by SDL's events so that a scripted
// pointer drives it exactly like a real one. Fonts are the game's Chinese font at the sizes the
// controls use, holding only the glyphs this tool can show.
class ImGuiLayer {
  public:
    ImGuiLayer(SDL_Renderer* renderer, const std::string& fontPath);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    void NewFrame(float width, float height, float dt, float pointerX, float pointerY, bool leftDown);
    void Render();

    ImFont* Font30() const { return font30_; }
    ImFont* Font25() const { return font25_; }
    ImFont* FontSmall() const { return fontSmall_; }

  private:
    ImVector<ImWchar> ranges_;
    ImFont* font30_ = nullptr;
    ImFont* font25_ = nullptr;
    ImFont* fontSmall_ = nullptr;
};

}  // namespace tarnwick::editor
