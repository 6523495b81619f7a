/*
 * Sets up one Dear ImGui context with a fixed style and three font sizes, and runs its frames on
 * an SDL renderer. The constructor makes the global context that the other methods use. In each
 * frame NewFrame feeds in size, time and pointer, the caller then issues its controls, and Render
 * draws them.
 */
#include "editor/ImGuiLayer.h"

#include <imgui_impl_sdlrenderer.h>

namespace tarnwick::editor {

namespace {
// Every character outside ASCII that the controls, the log lines shown on screen and the
// reader's messages use.
constexpr const char* kGlyphs =
    "“”一上下不个为主义人件位保元入关写创制包卡取只可含器地块型大失夹字存定实少属已应建得性择效敌数整文无是普有"
    "未板根档模橡法玩的皮知第类素绘编缺置能节角试读败载辑过选通限项（），：";
}  // namespace

ImGuiLayer::ImGuiLayer(SDL_Renderer* renderer, const std::string& fontPath) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the layout is fixed; nothing to remember between runs
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = {0, 0};
    style.WindowBorderSize = 0;
    style.FrameRounding = 6;

    // The font atlas keeps a pointer to the ranges and reads it when it is built, so they live in
    // the member ranges_ and not in a local.
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(io.Fonts->GetGlyphRangesDefault());
    builder.AddText(kGlyphs);
    builder.BuildRanges(&ranges_);
    if (!fontPath.empty()) {
        ImFontConfig cfg;
        cfg.FontNo = 0;
        font30_ = io.Fonts->AddFontFromFileTTF(fontPath.c_str(), 30, &cfg, ranges_.Data);
        font25_ = io.Fonts->AddFontFromFileTTF(fontPath.c_str(), 25, &cfg, ranges_.Data);
        fontSmall_ = io.Fonts->AddFontFromFileTTF(fontPath.c_str(), 18, &cfg, ranges_.Data);
    }
    // An empty path or a single font that fails to load puts all three sizes on ImGui's default
    // font.
    if (!font30_ || !font25_ || !fontSmall_) {
        font30_ = font25_ = fontSmall_ = io.Fonts->AddFontDefault();
    }
    ImGui_ImplSDLRenderer_Init(renderer);
}

ImGuiLayer::~ImGuiLayer() {
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui::DestroyContext();
}

void ImGuiLayer::NewFrame(float width, float height, float dt, float pointerX, float pointerY, bool leftDown) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {width, height};
    // ImGui needs a positive time step, so a dt of 0 becomes 1/60 s.
    io.DeltaTime = dt > 0 ? dt : 1.f / 60.f;
    io.MousePos = {pointerX, pointerY};
    io.MouseDown[0] = leftDown;
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui::NewFrame();
}

void ImGuiLayer::Render() {
    ImGui::Render();
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace tarnwick::editor
