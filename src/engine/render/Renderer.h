#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMetrics.h"
#include "engine/scene/Math.h"
#include "engine/scene/RectTransform.h"

namespace engine::render {

struct Vertex {
    Vec2 pos;  // screen pixels, y down
    Vec2 uv;
    Color color;
};

struct RenderStats {
    int quads = 0;
    int triangles = 0;
    int texts = 0;
    int textureUploads = 0;
    int textUploads = 0;
};

// Where frames are drawn. Coordinates are output pixels with y down; the renderer scales nothing
// itself. Sprites and texts are turned into textures on first use and kept by the renderer.
class Renderer {
  public:
    virtual ~Renderer() = default;

    // False for the null renderer: the scene then need not be walked at all.
    virtual bool Draws() const { return true; }
    virtual Vec2 OutputSize() const = 0;

    virtual void BeginFrame(Color clear) = 0;
    // Drawing is limited to the rect (output pixels, y down) until cleared with nullptr.
    virtual void SetClip(const Rect* rect) = 0;
    // A sprite (none: plain colour) on a quad; corners top-left, top-right, bottom-right,
    // bottom-left; uv0/uv1 pick the part of the sprite (0..1, y down; reversed to mirror). The
    // material's colour parameters and texture offset apply.
    virtual void DrawQuad(const SpritePtr& sprite, const Material* material, const Vec2 corners[4], Vec2 uv0,
                          Vec2 uv1, Color tint) = 0;
    virtual void DrawTriangles(const SpritePtr& sprite, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount) = 0;
    // A stretch of text in the game's font, top-left corner at topLeft.
    virtual void DrawText(std::string_view utf8, int pixelSize, bool bold, Vec2 topLeft, Color color) = 0;
    // Font measurements, in pixels of a font of that many pixels.
    virtual const TextMetrics& Metrics() const = 0;
    // Shows the frame (a window renderer presents it).
    virtual void EndFrame() = 0;

    // The pixels drawn so far this frame, RGBA, top row first.
    virtual bool ReadPixels(std::vector<std::uint8_t>& rgba, int& w, int& h) = 0;

    RenderStats& Stats() { return stats_; }

  protected:
    RenderStats stats_;
};

// Draws nothing: headless runs.
class NullRenderer : public Renderer {
  public:
    bool Draws() const override { return false; }
    Vec2 OutputSize() const override { return {1920, 1080}; }
    void BeginFrame(Color) override {}
    void SetClip(const Rect*) override {}
    void DrawQuad(const SpritePtr&, const Material*, const Vec2[4], Vec2, Vec2, Color) override {}
    void DrawTriangles(const SpritePtr&, const Vertex*, int, const int*, int) override {}
    void DrawText(std::string_view, int, bool, Vec2, Color) override {}
    const TextMetrics& Metrics() const override { return ApproximateMetrics::Instance(); }
    void EndFrame() override {}
    bool ReadPixels(std::vector<std::uint8_t>&, int&, int&) override { return false; }
};

}  // namespace engine::render
