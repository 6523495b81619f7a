#pragma once
#include <vector>

#include "engine/render/Png.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldDrawable.h"
#include "engine/scene/Engine.h"

namespace engine::render {

class Camera2D;

// Draws the scene at the end of each frame: the world through the camera (sprites, particles,
// floating texts, sorted), then every canvas on top, then the screen flash. With no renderer, or
// the null one, nothing is walked at all.
class RenderModule : public EngineModule {
  public:
    explicit RenderModule(Engine& engine);

    // Not owned; the window or the offscreen runner keeps it. Also sets the screen size the
    // canvases are laid out on.
    void SetRenderer(Renderer* renderer);
    Renderer* GetRenderer() const { return renderer_; }

    // The next frame drawn is also kept as pixels (read before it is presented).
    void RequestCapture() { captureRequested_ = true; }
    bool HasCapture() const { return !capture_.rgba.empty(); }
    const Pixels& Capture() const { return capture_; }

    void Add(WorldDrawable* d);
    void Remove(WorldDrawable* d);
    std::size_t WorldDrawableCount() const { return drawables_.size(); }

    void SetCamera(Camera2D* c);
    void ClearCamera(Camera2D* c);
    Camera2D* GetCamera() const { return camera_; }

    // World units to output pixels through the camera (shake included).
    Vec2 WorldToScreen(Vec2 world) const;
    float PixelsPerUnit() const;  // output pixels per world unit

    // Draws the frame without presenting it (benchmarks, screenshots).
    void Draw();
    void OnRender() override;

  private:
    Engine& engine_;
    Renderer* renderer_ = nullptr;
    Camera2D* camera_ = nullptr;
    std::vector<WorldDrawable*> drawables_;
    std::vector<WorldDrawable*> sorted_;
    std::uint64_t serial_ = 0;
    bool captureRequested_ = false;
    Pixels capture_;
};

}  // namespace engine::render
