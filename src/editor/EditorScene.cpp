/*
 * Shows the level editor or the level player, as kind_ says. Each Frame first runs the ImGui
 * controls, which change the editor's or player's state, then passes the pointer to the grid when
 * editing, and last draws the world with the controls on top. World space counts in cells, with y
 * up and the origin at the centre of the output, while the screen counts in pixels with y down.
 * Present is a separate step, so a caller can read the frame back instead of showing it.
 */
#include "editor/EditorScene.h"

#include <imgui.h>

#include <ctime>

#include "engine/core/Log.h"
#include "engine/render/FontFile.h"
#include "engine/render/SpriteAssets.h"

namespace tarnwick::editor {

using engine::Color;
using engine::Vec2;
using level::BrushType;
using level::OperateMode;

namespace {

// Leaves only the widget visible: the window around it has no frame or background, cannot be
// dragged, and is kept out of ImGui's settings file.
constexpr ImGuiWindowFlags kControlFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                           ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                           ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;

// A button filling the rectangle (x, y, width, height from the top left). True when pressed.
bool ButtonAt(const char* label, float x, float y, float w, float h, ImFont* font, bool selected = false) {
    // Each button has a window of its own named by its label, so buttons shown in the same frame
    // need different labels; ImGui would put equal names into one window.
    ImGui::SetNextWindowPos({x, y});
    ImGui::SetNextWindowSize({w, h});
    bool pressed = false;
    if (ImGui::Begin(label, nullptr, kControlFlags)) {
        ImGui::PushFont(font);
        if (selected) ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyleColorVec4(ImGuiCol_ButtonActive));
        pressed = ImGui::Button(label, {w, h});
        if (selected) ImGui::PopStyleColor();
        ImGui::PopFont();
    }
    // ImGui wants End after every Begin, even one that returned false.
    ImGui::End();
    return pressed;
}

// A missing picture is logged and comes back as null, so the scene still starts without it.
engine::render::SpritePtr LoadArt(const std::string& address, const std::filesystem::path& content) {
    std::string error;
    auto sprite = engine::render::LoadSpriteFile(address, content, error);
    if (!sprite) engine::log::Error("图片缺失 " + address + ": " + error);
    return sprite;
}

std::tm LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace

EditorScene::EditorScene(Kind kind, engine::render::SdlRenderer& renderer, std::filesystem::path contentDir,
                         std::filesystem::path dataDir)
    : kind_(kind),
      renderer_(renderer),
      contentDir_(std::move(contentDir)),
      dataDir_(std::move(dataDir)),
      gui_(renderer.Native(), engine::render::FindGameFont()) {
    // templates_ is indexed by the brush's number, and so are the labels in EditorGui.
    for (BrushType b : level::kBrushTypes)
        templates_[static_cast<int>(b)] = LoadArt(level::TemplateSpriteAddress(b), contentDir_);
    highlight_ = LoadArt("level/Highlight", contentDir_);
    player_.Wake(dataDir_);
}

// On a 1280x720 output, world (0, 0) lands on (640, 360). y is subtracted because screen y grows
// downwards.
Vec2 EditorScene::WorldToScreen(Vec2 world) const {
    const Vec2 size = renderer_.OutputSize();
    return {size.x / 2 + world.x * kCellPixels, size.y / 2 - world.y * kCellPixels};
}

// The inverse of WorldToScreen; the two must change together, or clicks would land in other cells
// than the ones drawn.
Vec2 EditorScene::ScreenToWorld(Vec2 screen) const {
    const Vec2 size = renderer_.OutputSize();
    return {(screen.x - size.x / 2) / kCellPixels, (size.y / 2 - screen.y) / kCellPixels};
}

void EditorScene::Frame(const PointerState& pointer, float dt) {
    const Vec2 size = renderer_.OutputSize();
    // Starts the ImGui frame, so it has to come before any control and before gui_.Render.
    gui_.NewFrame(size.x, size.y, dt, pointer.x, pointer.y, pointer.down);
    if (kind_ == Kind::Editor) EditorGui();
    else PlayerGui();
    // The controls run first so that a press on one is known before the grid sees the button.
    if (kind_ == Kind::Editor) editor_.Frame(ScreenToWorld({pointer.x, pointer.y}), pointer.down, ImGui::IsAnyItemActive());

    renderer_.BeginFrame({0.11f, 0.12f, 0.15f, 1});
    DrawWorld();
    gui_.Render();
}

void EditorScene::Present() {
    renderer_.EndFrame();
}

void EditorScene::EditorGui() {
    const Vec2 size = renderer_.OutputSize();
    // The mode label, centred on (width / 2, 35).
    ImGui::SetNextWindowPos({size.x / 2 - 150, 35 - 25});
    ImGui::SetNextWindowSize({300, 50});
    if (ImGui::Begin("##mode", nullptr, kControlFlags | ImGuiWindowFlags_NoInputs)) {
        ImGui::PushFont(gui_.Font30());
        const std::string label = editor_.ModeLabel();
        const ImVec2 text = ImGui::CalcTextSize(label.c_str());
        // Centres the text in the 300x50 window: a label 100 wide and 30 high starts at (100, 10).
        ImGui::SetCursorPos({(300 - text.x) / 2, (50 - text.y) / 2});
        ImGui::TextUnformatted(label.c_str());
        ImGui::PopFont();
    }
    ImGui::End();

    // Read before the buttons run, so a press changes which of the two is highlighted from the
    // next frame on.
    const bool drawing = editor_.Mode() == OperateMode::Draw;
    if (ButtonAt("绘制", 10, 10, 150, 50, gui_.Font30(), drawing)) editor_.SetMode(OperateMode::Draw);
    bool erasePressed = false;
    if (ButtonAt("橡皮", 10, 60, 150, 50, gui_.Font30(), !drawing)) {
        editor_.SetMode(OperateMode::Erase);
        erasePressed = true;
    }
    // The mode is read again, after the buttons may have changed it, and the flag keeps the
    // brushes away in the very frame the eraser is pressed.
    if (editor_.Mode() == OperateMode::Draw && !erasePressed) {
        // Indexed by the brush's number, so the order here must follow the BrushType values.
        static constexpr const char* kLabels[] = {"地块", "主角", "敌人", "下一关"};
        for (BrushType b : level::kBrushTypes) {
            const int i = static_cast<int>(b);
            // Brush 2 sits at y = 10 + 60 * 2 = 130; with a height of 50 that leaves 10 pixels
            // between buttons.
            if (ButtonAt(kLabels[i], size.x - 110, 10 + 60.f * static_cast<float>(i), 100, 50, gui_.Font25(),
                         editor_.Brush() == b))
                editor_.SetBrush(b);
        }
    }
    if (ButtonAt("保存", size.x - 110, size.y - 60, 100, 50, gui_.Font30())) {
        std::string error;
        const auto path = editor_.Save(dataDir_, LocalNow(), error);
        // An empty path counts as a failed save and shows the reason instead. The text stays up
        // until the next save replaces it.
        status_ = path.empty() ? error : "已保存 " + path.filename().string();
    }
    if (!status_.empty()) {
        ImGui::SetNextWindowPos({10, size.y - 40});
        ImGui::SetNextWindowSize({size.x - 140, 30});
        if (ImGui::Begin("##status", nullptr, kControlFlags | ImGuiWindowFlags_NoInputs)) {
            ImGui::PushFont(gui_.FontSmall());
            ImGui::TextUnformatted(status_.c_str());
            ImGui::PopFont();
        }
        ImGui::End();
    }
}

void EditorScene::PlayerGui() {
    if (player_.CurrentState() != level::LevelPlayer::State::Selection) return;
    // Held by value, so the names stay valid through the loop whatever Pick does to the player's
    // own list.
    const std::vector<std::string> files = player_.Files();
    // File names are 18 characters and more, wider than a 100-pixel button holds; 240 fits them.
    for (std::size_t k = 0; k < files.size(); ++k) {
        // A successful pick ends the list at once; after a failed one the remaining buttons are
        // still drawn.
        if (ButtonAt(files[k].c_str(), 10, 10 + 50.f * static_cast<float>(k), 240, 40, gui_.FontSmall()))
            if (player_.Pick(files[k])) break;
    }
    const Vec2 size = renderer_.OutputSize();
    // Read after the loop, so an error left by a failed pick shows in the same frame. It goes
    // before the note about an empty folder.
    const std::string text = !player_.LastError().empty() ? player_.LastError()
                             : files.empty()              ? "没有已保存的关卡文件：" + player_.Folder().string()
                                                          : std::string();
    if (!text.empty()) {
        ImGui::SetNextWindowPos({10, size.y - 40});
        ImGui::SetNextWindowSize({size.x - 20, 30});
        if (ImGui::Begin("##error", nullptr, kControlFlags | ImGuiWindowFlags_NoInputs)) {
            ImGui::PushFont(gui_.FontSmall());
            // Passed through "%s" so that a percent sign in a path or message is not read as a
            // format.
            ImGui::TextColored({1, 0.45f, 0.4f, 1}, "%s", text.c_str());
            ImGui::PopFont();
        }
        ImGui::End();
    }
}

void EditorScene::DrawCell(level::Cell cell, const engine::render::SpritePtr& sprite, Color tint) {
    // A cell's coordinates are its centre, so the quad reaches half a cell each way: cell (0, 0)
    // covers -0.5 to 0.5.
    const Vec2 c = WorldToScreen({static_cast<float>(cell.x), static_cast<float>(cell.y)});
    const float h = kCellPixels / 2;
    const Vec2 corners[4] = {{c.x - h, c.y - h}, {c.x + h, c.y - h}, {c.x + h, c.y + h}, {c.x - h, c.y + h}};
    renderer_.DrawQuad(sprite, nullptr, corners, {0, 0}, {1, 1}, tint);
}

void EditorScene::DrawWorld() {
    const Vec2 size = renderer_.OutputSize();
    // Grid lines on the cell borders (half-way between whole numbers), the axes a little brighter.
    const Vec2 minW = ScreenToWorld({0, size.y}), maxW = ScreenToWorld({size.x, 0});
    // A line is a thin quad without a sprite; a and b are its opposite corners.
    auto line = [&](Vec2 a, Vec2 b, Color c) {
        const Vec2 corners[4] = {a, {b.x, a.y}, b, {a.x, b.y}};
        renderer_.DrawQuad(nullptr, nullptr, corners, {0, 0}, {1, 1}, c);
    };
    // The cast cuts towards zero, so the range is widened by one on both sides. With minW.x = -6.4
    // it starts at -7, whose border at -6.5 is just off the screen.
    for (int x = static_cast<int>(minW.x) - 1; x <= static_cast<int>(maxW.x) + 1; ++x) {
        const float sx = WorldToScreen({x + 0.5f, 0}).x;
        line({sx, 0}, {sx + 1, size.y}, {1, 1, 1, 0.09f});
    }
    for (int y = static_cast<int>(minW.y) - 1; y <= static_cast<int>(maxW.y) + 1; ++y) {
        const float sy = WorldToScreen({0, y + 0.5f}).y;
        line({0, sy}, {size.x, sy + 1}, {1, 1, 1, 0.09f});
    }
    const Vec2 o = WorldToScreen({0, 0});
    line({o.x - 6, o.y - 1}, {o.x + 6, o.y + 1}, {1, 1, 1, 0.35f});
    line({o.x - 1, o.y - 6}, {o.x + 1, o.y + 6}, {1, 1, 1, 0.35f});

    if (kind_ == Kind::Editor) {
        // Every item is the ground tile renamed and tinted after its brush.
        for (const auto& item : editor_.Grid().Items())
            DrawCell(item.cell, templates_[0], level::BrushTint(item.brush));
        // Drawn after the items so that it lies over them.
        const auto& hl = editor_.CellHighlight();
        if (hl.shown && hl.placed) DrawCell(hl.cell, highlight_, hl.color);
    } else {
        // The picture is chosen by the item's name; an item whose name gives no brush is not
        // drawn.
        for (const auto& item : player_.Placed())
            if (auto b = level::BrushFromName(item.Name))
                DrawCell({item.X, item.Y}, templates_[static_cast<int>(*b)], Color::White());
    }
}

}  // namespace tarnwick::editor
