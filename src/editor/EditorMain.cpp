/*
 * Command-line entry of the level editor and level player. main parses the options, settles the
 * content and data folders, and picks one of two loops around the same EditorScene. The scripted
 * loop draws offscreen at a fixed step and saves a picture; the windowed loop turns SDL mouse
 * events into a PointerState and runs on real time. Both hand the scene a pointer and a time step
 * each frame, but only the windowed loop presents the result.
 */
#include <CLI/CLI.hpp>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "editor/EditorScene.h"
#include "editor/PointerScript.h"
#include "engine/core/Files.h"
#include "engine/platform/Window.h"
#include "engine/render/Png.h"
#include "engine/render/SdlRenderer.h"

namespace fs = std::filesystem;
using tarnwick::editor::EditorScene;
using tarnwick::editor::PointerScript;
using tarnwick::editor::PointerState;

namespace {

// A given folder is taken without a check. Otherwise the first candidate with a sprites folder
// wins: for a binary in /usr/bin these are /usr/bin/content and /usr/share/tarnwick/content. The
// path compiled in from the source tree comes last.
std::string ContentDir(const std::string& given) {
    if (!given.empty()) return given;
    std::error_code ec;
    const fs::path exe = fs::canonical("/proc/self/exe", ec);
    // If the binary's own path could not be resolved, ec is set and both candidates are skipped;
    // exe would be empty and the paths relative to the working directory.
    for (fs::path p : {exe.parent_path() / "content", exe.parent_path().parent_path() / "share/tarnwick/content"})
        if (!ec && fs::exists(p / "sprites", ec)) return p.string();
    return TARNWICK_SOURCE_CONTENT;
}

std::string DataDir(const std::string& given) {
    if (!given.empty()) return given;
    // A variable that is set but empty counts as not given.
    if (const char* env = std::getenv("TARNWICK_DATA_DIR"); env && *env) return env;
    if (char* pref = SDL_GetPrefPath("Tarnwick", "Tarnwick")) {
        // SDL allocates this string and leaves freeing it to the caller, so it is copied before
        // SDL_free.
        std::string s = pref;
        SDL_free(pref);
        return s;
    }
    return (fs::current_path() / "tarnwick-data").string();
}

bool WriteScreenshot(engine::render::SdlRenderer& renderer, const std::string& path) {
    engine::render::Pixels pixels;
    if (!renderer.ReadPixels(pixels.rgba, pixels.width, pixels.height) || !engine::render::SavePng(path, pixels)) {
        std::fprintf(stderr, "screenshot could not be written to %s\n", path.c_str());
        return false;
    }
    std::printf("screenshot %dx%d written to %s\n", pixels.width, pixels.height, path.c_str());
    return true;
}

// No person at the controls: fixed 1/60 s frames in memory, the scripted pointer, a picture at the end.
int RunScripted(EditorScene::Kind kind, const std::string& content, const std::string& data,
                const std::string& screenshot, long long frames) {
    auto renderer = engine::render::SdlRenderer::CreateOffscreen(1280, 720);
    if (!renderer) return 1;
    // The scene keeps using the renderer, so it is declared after it and destroyed first.
    EditorScene scene(kind, *renderer, content, data);
    const PointerScript script = kind == EditorScene::Kind::Editor
                                     ? PointerScript::PaintSample(scene, renderer->OutputSize())
                                     : PointerScript::PickFirstFile();
    // Present is not called in this loop; the picture is read back from what the last Frame left
    // in the renderer.
    for (long long f = 0; f < frames; ++f) scene.Frame(script.At(f), 1.f / 60.f);
    return WriteScreenshot(*renderer, screenshot) ? 0 : 1;
}

int RunWindowed(EditorScene::Kind kind, const std::string& content, const std::string& data,
                std::optional<long long> frames) {
    std::string why;
    auto window = engine::platform::Window::Open({"塔恩维克 关卡编辑器", 1280, 720, true}, why);
    if (!window) {
        std::fprintf(stderr, "no display (%s); give --screenshot FILE to run without one\n", why.c_str());
        return 1;
    }
    EditorScene scene(kind, window->Renderer(), content, data);
    engine::platform::FramePacer pacer;
    // Kept across frames because events report only changes: a held button stays down until its
    // release arrives.
    PointerState pointer;
    for (long long f = 0; !frames || f < *frames; ++f) {
        bool quit = false;
        SDL_Event e;
        // Pointer positions come in window points; the scene works in output pixels.
        int ww = 1, wh = 1;
        // Asked for each frame, so a resize takes effect at once. A window 1280 points wide with
        // 2560 output pixels gives sx = 2, and a pointer at 100 becomes 200.
        SDL_GetWindowSize(SDL_RenderGetWindow(window->Renderer().Native()), &ww, &wh);
        const engine::Vec2 out = window->OutputSize();
        const float sx = out.x / static_cast<float>(ww), sy = out.y / static_cast<float>(wh);
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) quit = true;
            else if (e.type == SDL_MOUSEMOTION) pointer.x = e.motion.x * sx, pointer.y = e.motion.y * sy;
            else if ((e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) && e.button.button == SDL_BUTTON_LEFT) {
                // The button event carries its own position, so a press lands where it happened
                // even without a motion event before it.
                pointer.x = e.button.x * sx, pointer.y = e.button.y * sy;
                pointer.down = e.type == SDL_MOUSEBUTTONDOWN;
            }
        }
        if (quit) break;
        scene.Frame(pointer, pacer.NextDelta());
        scene.Present();
        pacer.Wait();
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Tarnwick level editor: paints level files and plays them back"};
    std::string screenshot, dataDir, contentDir;
    std::optional<long long> frames;
    bool player = false;
    cli.add_option("--screenshot", screenshot,
                   "no window: paints a small level with a scripted pointer, saves the last frame as PNG");
    cli.add_option("--frames", frames, "stop after N frames (with --screenshot: 60 unless given)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--data-dir", dataDir,
                   "persistent data folder holding LevelFiles (else TARNWICK_DATA_DIR, else the per-user folder)");
    cli.add_option("--content", contentDir, "the content folder (else the one beside the binary or in the source tree)");
    cli.add_flag("--player", player, "opens the level player (lists the saved levels) instead of the editor");
    CLI11_PARSE(cli, argc, argv);

    const std::string content = ContentDir(contentDir), data = DataDir(dataDir);
    engine::files::SetDataFolder(data);
    const auto kind = player ? EditorScene::Kind::Player : EditorScene::Kind::Editor;
    // The default of 60 applies only here; in a window, leaving out --frames means running until
    // it is closed.
    if (!screenshot.empty()) return RunScripted(kind, content, data, screenshot, frames.value_or(60));
    return RunWindowed(kind, content, data, frames);
}
