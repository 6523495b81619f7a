#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderer.h"

namespace engine::render {
namespace {

// Libraries of an OpenGL or EGL driver mapped into this process.
std::string GlLibrariesLoaded() {
    std::ifstream maps("/proc/self/maps");
    std::string line, found;
    while (std::getline(maps, line))
        for (const char* lib : {"libGL", "libEGL", "libgallium", "_dri.so", "libGLX"})
            if (line.find(lib) != std::string::npos && found.find(lib) == std::string::npos)
                found += line + "\n";
    return found;
}

// A window asked to draw in software shows its frames through the window system, with no GL
// driver behind it (on a machine without a GPU, one that would spend a core copying each frame).
TEST(WindowRendererTest, ASoftwareWindowStartsNoGlDriver) {
    setenv("SDL_RENDER_DRIVER", "software", 1);
    std::string why;
    auto window = platform::Window::Open({"test", 320, 180, false}, why);
    if (!window) GTEST_SKIP() << "no display: " << why;
    SdlRenderer& r = window->Renderer();
    EXPECT_TRUE(r.Baking()) << "a software renderer";
    for (int i = 0; i < 3; ++i) {
        r.BeginFrame({0.2f, 0.3f, 0.4f, 1});
        const Vec2 c[4] = {{10, 10}, {100, 10}, {100, 100}, {10, 100}};
        r.DrawQuad(nullptr, nullptr, c, {0, 0}, {1, 1}, {1, 0, 0, 1});
        r.EndFrame();
    }
    EXPECT_EQ(GlLibrariesLoaded(), "");
}

}  // namespace
}  // namespace engine::render
