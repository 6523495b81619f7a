/*
 * Saves one frame as PNG, drawing it first if the render module holds none.
 */
#include "app/FrameCapture.h"

#include <cstdio>

#include "engine/render/Png.h"
#include "engine/render/RenderModule.h"

namespace tarnwick::app {

bool SaveScreenshot(engine::render::RenderModule& render, const std::string& path) {
    if (!render.HasCapture()) {
        // The request must come before Draw, which then has a capture to fill.
        render.RequestCapture();
        render.Draw();
    }
    // Asked again because the draw may have left no capture.
    if (!render.HasCapture() || !engine::render::SavePng(path, render.Capture())) {
        std::fprintf(stderr, "screenshot could not be written to %s\n", path.c_str());
        return false;
    }
    std::printf("screenshot %dx%d written to %s\n", render.Capture().width, render.Capture().height,
                path.c_str());
    return true;
}

}  // namespace tarnwick::app
