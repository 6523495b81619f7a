#pragma once
#include <cstddef>
#include <memory>

#include "engine/render/Renderer.h"

struct SDL_Renderer;

namespace engine::render {

// The renderer on SDL: sprites as textured quads (plain copies when upright, geometry when turned),
// texts through SDL_ttf in the game's font with one texture per text kept while it is in use, the
// material colour parameters applied on the CPU to a copy of at most 512 pixels a side.
class SdlRenderer : public Renderer {
  public:
    // Draws with a renderer made for a window; takes ownership of it.
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;

    // A software renderer drawing into memory: screenshots and benchmarks without a display.
    static std::unique_ptr<SdlRenderer> CreateOffscreen(int width, int height);

    Vec2 OutputSize() const override;
    void BeginFrame(Color clear) override;
    void SetClip(const Rect* rect) override;
    void DrawQuad(const SpritePtr& sprite, const Material* material, const Vec2 corners[4], Vec2 uv0,
                  Vec2 uv1, Color tint) override;
    void DrawTriangles(const SpritePtr& sprite, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount) override;
    void DrawText(std::string_view utf8, int pixelSize, bool bold, Vec2 topLeft, Color color) override;
    const TextMetrics& Metrics() const override;
    void EndFrame() override;
    bool ReadPixels(std::vector<std::uint8_t>& rgba, int& w, int& h) override;

    SDL_Renderer* Native() const;
    bool HasFont() const;
    // Baked copies are on by default for software renderers only; tests compare both ways.
    void SetBaking(bool on);
    bool Baking() const;
    // What the baked copies take now, and what they may take before the least used are dropped
    // (the copies of the frame just drawn are always kept).
    std::size_t BakedBytes() const;
    static constexpr std::size_t kBakedBudget = 48u << 20;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Offscreen software rendering for callers that stay clear of SDL; nullptr (after a log line)
// when SDL cannot make one.
std::unique_ptr<Renderer> CreateOffscreenRenderer(int width, int height);

}  // namespace engine::render
