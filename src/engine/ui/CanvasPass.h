#pragma once
#include "engine/render/RenderModule.h"

namespace engine::ui {

// Draws every canvas over the world, in draw order, and keeps the UI's screen the renderer's
// output. The UI module adds it to the render module when it is made.
class CanvasPass : public render::RenderPass {
  public:
    explicit CanvasPass(Engine& engine) : engine_(engine) {}
    void OnRendererSet(render::Renderer& renderer) override;
    void Draw(render::Renderer& renderer) override;

  private:
    Engine& engine_;
};

}  // namespace engine::ui
