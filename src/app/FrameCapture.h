#pragma once
#include <string>

namespace engine::render {
class RenderModule;
}

namespace tarnwick::app {

// Writes the frame the render module kept (or, if none was kept, the scene drawn now) as PNG and
// says so on standard output. False, after a message, when nothing could be written.
bool SaveScreenshot(engine::render::RenderModule& render, const std::string& path);

}  // namespace tarnwick::app
