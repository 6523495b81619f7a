/*
 * Turns the registered drawables into quads and texts on the renderer, once per frame. Draw fixes
 * the camera position, shake included, hands it to a painter that converts world units to output
 * pixels, and lets the sorted drawables paint through it. The passes, the flash and a requested
 * capture follow in that order. Drawables and camera are held as plain pointers, so they must be
 * taken out with Remove and ClearCamera before they are destroyed.
 */
#include "engine/render/RenderModule.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera2D.h"
#include "engine/render/ReferenceScreen.h"
#include "engine/render/ScreenFeedback.h"
#include "engine/render/SpriteAssets.h"
#include "engine/scene/Node.h"

namespace engine::render {

namespace {

// Lives for one Draw call and keeps copies of the camera values, so everything in a frame is
// placed with the same view.
class WorldPainterImpl : public WorldPainter {
  public:
    WorldPainterImpl(Renderer& r, Vec2 cam, float ppu, Vec2 screen, float textScale)
        : r_(r), cam_(cam), ppu_(ppu), screen_(screen), textScale_(textScale) {}

    Vec2 ToScreen(Vec2 w) const {
        // World y points up and screen y down, hence the subtraction. With the camera at the
        // origin, 100 pixels per unit and a 1920 x 1080 screen, world (1, 2) lands on (1060, 340).
        return {(w.x - cam_.x) * ppu_ + screen_.x / 2, screen_.y / 2 - (w.y - cam_.y) * ppu_};
    }
    // Tests the box around the corners, so a rotated quad near the edge may be drawn although none
    // of it shows, but a visible one is not dropped.
    bool Offscreen(const Vec2 c[4]) const {
        float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
        for (int i = 1; i < 4; ++i) {
            x0 = std::min(x0, c[i].x);
            x1 = std::max(x1, c[i].x);
            y0 = std::min(y0, c[i].y);
            y1 = std::max(y1, c[i].y);
        }
        return x1 < 0 || y1 < 0 || x0 > screen_.x || y0 > screen_.y;
    }

    void Sprite(const SpritePtr& sprite, const Material* material, const Affine& world, Color tint,
                bool flipX, bool flipY, const Vec2* sizeOverride) override {
        // The sprite must not be null here, even with an override, because its pivot is read
        // below. An override is in local units before the world transform.
        const Vec2 size = sizeOverride ? *sizeOverride : sprite->size / sprite->pixelsPerUnit;
        const float x0 = -sprite->pivot.x * size.x, y0 = -sprite->pivot.y * size.y;
        const float x1 = x0 + size.x, y1 = y0 + size.y;
        // y1 is the upper edge in world space, so it comes first to give the top-left, top-right,
        // bottom-right, bottom-left order that DrawQuad expects.
        const Vec2 c[4] = {ToScreen(world.Apply({x0, y1})), ToScreen(world.Apply({x1, y1})),
                           ToScreen(world.Apply({x1, y0})), ToScreen(world.Apply({x0, y0}))};
        if (Offscreen(c)) return;
        // Mirroring swaps the texture coordinates and leaves the corners alone, so a flipped
        // sprite stays in the same rectangle.
        const Vec2 uv0{flipX ? 1.f : 0.f, flipY ? 1.f : 0.f}, uv1{flipX ? 0.f : 1.f, flipY ? 0.f : 1.f};
        r_.DrawQuad(sprite, material, c, uv0, uv1, tint);
    }
    void Quad(Vec2 centre, Vec2 size, float rotationDeg, Color color, const SpritePtr& sprite) override {
        const Affine m = Affine::TRS(centre, rotationDeg, {1, 1});
        const float hx = size.x / 2, hy = size.y / 2;
        const Vec2 c[4] = {ToScreen(m.Apply({-hx, hy})), ToScreen(m.Apply({hx, hy})),
                           ToScreen(m.Apply({hx, -hy})), ToScreen(m.Apply({-hx, -hy}))};
        if (Offscreen(c)) return;
        r_.DrawQuad(sprite, nullptr, c, {0, 0}, {1, 1}, color);
    }
    void Text(std::string_view utf8, Vec2 centre, float size, bool bold, Color color) override {
        // The width is summed at the unscaled size and multiplied by the scale afterwards. Size is
        // in reference pixels, not world units: 24 on a half-size output is drawn at 12 pixels,
        // whatever the camera's zoom.
        float w = 0;
        for (std::size_t i = 0; i < utf8.size();)
            w += r_.Metrics().Advance(NextCodePoint(utf8, i), size, bold);
        const float px = size * textScale_;
        const Vec2 c = ToScreen(centre);
        const float k = textScale_;
        r_.DrawText(utf8, static_cast<int>(std::lround(px)), bold,
                    {c.x - w * k / 2, c.y - r_.Metrics().LineHeight(size) * k / 2}, color);
    }
    const TextMetrics& Metrics() const override { return r_.Metrics(); }

  private:
    Renderer& r_;
    Vec2 cam_;
    float ppu_;
    Vec2 screen_;
    float textScale_;
};

}  // namespace

RenderModule::RenderModule(Engine& engine)
    : engine_(engine), spriteLoading_(SpriteLoading::Of(engine.Assets())) {}

RenderModule::~RenderModule() = default;

// Without a renderer pixels are still loaded, since one that draws may yet be set. Passes added
// earlier learn of the renderer here and later ones in AddPass, so the two calls may come in
// either order.
void RenderModule::SetRenderer(Renderer* renderer) {
    renderer_ = renderer;
    // Nothing will ever be drawn: pictures are loaded for their sizes only.
    spriteLoading_->SetPixels(!renderer_ || renderer_->Draws());
    if (renderer_ && renderer_->Draws())
        for (auto& p : passes_) p->OnRendererSet(*renderer_);
}

Vec2 RenderModule::ScreenSize() const {
    return renderer_ && renderer_->Draws() ? renderer_->OutputSize() : kReferenceScreen;
}

void RenderModule::AddPass(std::unique_ptr<RenderPass> pass) {
    if (!pass) return;
    if (renderer_ && renderer_->Draws()) pass->OnRendererSet(*renderer_);
    passes_.push_back(std::move(pass));
}

void RenderModule::Add(WorldDrawable* d) {
    if (std::find(drawables_.begin(), drawables_.end(), d) != drawables_.end()) return;
    // The serial is given once and survives Remove, so a drawable that is added again returns to
    // its old place among equals.
    if (d->drawSerial == 0) d->drawSerial = ++serial_;
    drawables_.push_back(d);
}

void RenderModule::Remove(WorldDrawable* d) {
    auto it = std::find(drawables_.begin(), drawables_.end(), d);
    if (it == drawables_.end()) return;
    *it = drawables_.back();
    // Filling the gap with the last entry disturbs the order of the list, which is harmless
    // because Draw sorts its own copy.
    drawables_.pop_back();
}

void RenderModule::SetCamera(Camera2D* c) {
    camera_ = c;
}

void RenderModule::ClearCamera(Camera2D* c) {
    // Only the current camera can clear itself, so an old one that leaves late does not drop its
    // successor.
    if (camera_ == c) camera_ = nullptr;
}

float RenderModule::PixelsPerUnit() const {
    // Without a camera a unit is 100 reference pixels, which makes 50 output pixels on a 960 x 540
    // screen.
    const float ppu = camera_ ? camera_->pixelsPerUnit : 100.f;
    return ppu * ReferenceScale(ScreenSize());
}

// Must use the same formula and shake as the painter in Draw, or positions computed here would
// drift from the drawn world.
Vec2 RenderModule::WorldToScreen(Vec2 w) const {
    Vec2 cam = camera_ ? camera_->GetNode().WorldPosition() : Vec2{};
    if (auto* fb = engine_.FindModule<ScreenFeedback>()) cam += fb->ShakeOffset();
    const Vec2 screen = ScreenSize();
    const float ppu = PixelsPerUnit();
    return {(w.x - cam.x) * ppu + screen.x / 2, screen.y / 2 - (w.y - cam.y) * ppu};
}

void RenderModule::Draw() {
    if (!renderer_ || !renderer_->Draws()) return;
    Renderer& r = *renderer_;
    const Vec2 out = r.OutputSize();
    r.BeginFrame(camera_ ? camera_->background : Color{0.09f, 0.09f, 0.12f, 1});

    // World
    Vec2 cam = camera_ ? camera_->GetNode().WorldPosition() : Vec2{};
    auto* feedback = engine_.FindModule<ScreenFeedback>();
    if (feedback) cam += feedback->ShakeOffset();
    // Drawing walks this copy, so Add and Remove calls made meanwhile do not disturb the loop. A
    // drawable must still not be destroyed before the loop ends. The member keeps its memory
    // between frames.
    sorted_ = drawables_;
    std::sort(sorted_.begin(), sorted_.end(), [](const WorldDrawable* a, const WorldDrawable* b) {
        // The serial settles the remaining ties. std::sort does not keep equal elements in order,
        // so without it overlapping drawables could swap places from frame to frame.
        if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
        if (a->SortDepth() != b->SortDepth()) return a->SortDepth() < b->SortDepth();
        return a->drawSerial < b->drawSerial;
    });
    WorldPainterImpl world(r, cam, PixelsPerUnit(), out, ReferenceScale(out));
    for (WorldDrawable* d : sorted_) d->DrawWorld(world);

    for (auto& p : passes_) {
        p->Draw(r);
        // Clears whatever clip the pass left behind, which would otherwise cut off the next pass
        // or the flash.
        r.SetClip(nullptr);
    }

    if (feedback) {
        const Color f = feedback->FlashColor();
        if (f.a > 0) {
            const Vec2 c[4] = {{0, 0}, {out.x, 0}, {out.x, out.y}, {0, out.y}};
            r.DrawQuad(nullptr, nullptr, c, {0, 0}, {1, 1}, f);
        }
    }
    if (captureRequested_) {
        // The request is used up even when reading fails; the capture is then emptied, so
        // HasCapture does not report an older picture.
        captureRequested_ = false;
        if (!r.ReadPixels(capture_.rgba, capture_.width, capture_.height)) capture_ = {};
    }
}

void RenderModule::OnRender() {
    if (!renderer_ || !renderer_->Draws()) return;
    // The capture happens inside Draw and so before EndFrame, while the frame's pixels can still
    // be read.
    Draw();
    renderer_->EndFrame();
}

}  // namespace engine::render
