#pragma once
#include <memory>
#include <vector>

#include "engine/render/Png.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldDrawable.h"
#include "engine/scene/Engine.h"

namespace engine::render {

class Camera2D;
class SpriteLoading;

// Something drawn over the world in every frame by a layer that the renderer knows nothing of:
// the UI adds one for its canvases.
class RenderPass {
  public:
    virtual ~RenderPass() = default;
    // A renderer that draws was set: its output size is the screen from now on.
    virtual void OnRendererSet(Renderer& /*renderer*/) {}
    virtual void Draw(Renderer& renderer) = 0;
};

// Draws the scene at the end of each frame: the world through the camera (sprites, particles,
// floating texts, sorted), then the passes on top (the canvases), then the screen flash. With no
// renderer, or the null one, nothing is walked at all.
class RenderModule : public EngineModule {
  public:
    explicit RenderModule(Engine& engine);
    ~RenderModule() override;

    // Not owned; the window or the offscreen runner keeps it. Set it before the scene loads its
    // pictures: under a renderer that draws nothing, sprites load without their pixels.
    void SetRenderer(Renderer* renderer);
    Renderer* GetRenderer() const { return renderer_; }
    // The output in pixels: the renderer's, or the reference screen when nothing is drawn.
    Vec2 ScreenSize() const;

    // Passes draw in the order they were added, after the world; they live as long as the module.
    void AddPass(std::unique_ptr<RenderPass> pass);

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
    std::shared_ptr<SpriteLoading> spriteLoading_;
    std::vector<std::unique_ptr<RenderPass>> passes_;
    Camera2D* camera_ = nullptr;
    std::vector<WorldDrawable*> drawables_;
    std::vector<WorldDrawable*> sorted_;
    std::uint64_t serial_ = 0;
    bool captureRequested_ = false;
    Pixels capture_;
};

}  // namespace engine::render
