#include "engine/render/RenderModule.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera2D.h"
#include "engine/render/ScreenFeedback.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UIModule.h"
#include "engine/ui/UIPainter.h"

namespace engine::render {

namespace {

float UniformScale(const Affine& m) {
    return std::sqrt(std::abs(m.a * m.d - m.b * m.c));
}

// Canvas units to output pixels.
class CanvasPainter : public ui::UIPainter {
  public:
    CanvasPainter(Renderer& r, float scale, float screenH, double time)
        : r_(r), s_(scale), h_(screenH), time_(time) {}

    Vec2 Screen(const ui::UIGeometry& g, Vec2 local) const {
        const Vec2 c = g.ToCanvas(local);
        return {c.x * s_, h_ - c.y * s_};
    }
    Rect ScreenBounds(const ui::UIGeometry& g) const {
        const Rect b = g.CanvasBounds();
        return {b.x * s_, h_ - (b.y + b.h) * s_, b.w * s_, b.h * s_};
    }

    void Quad(const SpritePtr& sprite, const Material* material, const ui::UIGeometry& g, const Rect& rect,
              Vec2 uv0, Vec2 uv1, Color color) override {
        const Vec2 c[4] = {Screen(g, {rect.x, rect.y + rect.h}),
                           Screen(g, {rect.x + rect.w, rect.y + rect.h}),
                           Screen(g, {rect.x + rect.w, rect.y}), Screen(g, {rect.x, rect.y})};
        r_.DrawQuad(sprite, material, c, uv0, uv1, color);
    }
    void Fan(const SpritePtr& sprite, const ui::UIGeometry& g, const Vec2* pts, const Vec2* uvs, int count,
             Color color) override {
        if (count < 3) return;
        verts_.clear();
        idx_.clear();
        for (int i = 0; i < count; ++i) verts_.push_back({Screen(g, pts[i]), uvs[i], color});
        for (int i = 1; i + 1 < count; ++i) {
            idx_.push_back(0);
            idx_.push_back(i);
            idx_.push_back(i + 1);
        }
        r_.DrawTriangles(sprite, verts_.data(), count, idx_.data(), static_cast<int>(idx_.size()));
    }
    void Text(std::string_view utf8, float size, bool bold, const ui::UIGeometry& g, Vec2 topLeft,
              Color color) override {
        const int px = static_cast<int>(std::lround(size * s_ * UniformScale(g.toCanvas)));
        r_.DrawText(utf8, px, bold, Screen(g, topLeft), color);
    }
    const ui::TextMetrics& Metrics() const override { return r_.Metrics(); }
    double Time() const override { return time_; }

  private:
    Renderer& r_;
    float s_, h_;
    double time_;
    std::vector<Vertex> verts_;
    std::vector<int> idx_;
};

class WorldPainterImpl : public WorldPainter {
  public:
    WorldPainterImpl(Renderer& r, Vec2 cam, float ppu, Vec2 screen, float textScale)
        : r_(r), cam_(cam), ppu_(ppu), screen_(screen), textScale_(textScale) {}

    Vec2 ToScreen(Vec2 w) const {
        return {(w.x - cam_.x) * ppu_ + screen_.x / 2, screen_.y / 2 - (w.y - cam_.y) * ppu_};
    }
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
        const Vec2 size = sizeOverride ? *sizeOverride : sprite->size / sprite->pixelsPerUnit;
        const float x0 = -sprite->pivot.x * size.x, y0 = -sprite->pivot.y * size.y;
        const float x1 = x0 + size.x, y1 = y0 + size.y;
        const Vec2 c[4] = {ToScreen(world.Apply({x0, y1})), ToScreen(world.Apply({x1, y1})),
                           ToScreen(world.Apply({x1, y0})), ToScreen(world.Apply({x0, y0}))};
        if (Offscreen(c)) return;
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
        float w = 0;
        for (std::size_t i = 0; i < utf8.size();)
            w += r_.Metrics().Advance(ui::NextCodePoint(utf8, i), size, bold);
        const float px = size * textScale_;
        const Vec2 c = ToScreen(centre);
        const float k = textScale_;
        r_.DrawText(utf8, static_cast<int>(std::lround(px)), bold,
                    {c.x - w * k / 2, c.y - r_.Metrics().LineHeight(size) * k / 2}, color);
    }
    const ui::TextMetrics& Metrics() const override { return r_.Metrics(); }

  private:
    Renderer& r_;
    Vec2 cam_;
    float ppu_;
    Vec2 screen_;
    float textScale_;
};

void DrawUINode(const Node& n, const ui::UIGeometry& g, float alpha, const Rect* clip, CanvasPainter& p,
                Renderer& r) {
    if (!n.ActiveInHierarchy() || n.DestroyRequested()) return;
    if (auto* group = n.GetEnabledComponent<ui::CanvasGroup>()) alpha *= group->alpha;
    if (alpha <= 0.001f) return;
    for (auto& c : n.Components()) {
        auto* gr = dynamic_cast<ui::Graphic*>(c.get());
        if (gr && c->IsActiveAndEnabled()) gr->Paint(p, g, alpha);
    }
    if (n.ChildCount() == 0) return;
    Rect childClip;
    const Rect* cc = clip;
    const bool masked = n.GetEnabledComponent<ui::RectMask>() != nullptr;
    if (masked) {
        const Rect bounds = p.ScreenBounds(g);
        if (clip) {
            if (!Intersect(*clip, bounds, childClip)) return;
        } else {
            childClip = bounds;
        }
        cc = &childClip;
        r.SetClip(cc);
    }
    for (auto& child : n.Children()) DrawUINode(*child, ui::ChildGeometry(g, *child), alpha, cc, p, r);
    if (masked) r.SetClip(clip);
}

}  // namespace

RenderModule::RenderModule(Engine& engine) : engine_(engine) {}

void RenderModule::SetRenderer(Renderer* renderer) {
    renderer_ = renderer;
    if (renderer_ && renderer_->Draws()) {
        const Vec2 s = renderer_->OutputSize();
        engine_.Module<ui::UIModule>().SetScreenSize(static_cast<int>(s.x), static_cast<int>(s.y));
    }
}

void RenderModule::Add(WorldDrawable* d) {
    if (std::find(drawables_.begin(), drawables_.end(), d) != drawables_.end()) return;
    if (d->drawSerial == 0) d->drawSerial = ++serial_;
    drawables_.push_back(d);
}

void RenderModule::Remove(WorldDrawable* d) {
    auto it = std::find(drawables_.begin(), drawables_.end(), d);
    if (it == drawables_.end()) return;
    *it = drawables_.back();
    drawables_.pop_back();
}

void RenderModule::SetCamera(Camera2D* c) {
    camera_ = c;
}

void RenderModule::ClearCamera(Camera2D* c) {
    if (camera_ == c) camera_ = nullptr;
}

float RenderModule::PixelsPerUnit() const {
    const float ppu = camera_ ? camera_->pixelsPerUnit : 100.f;
    return ppu * engine_.Module<ui::UIModule>().Scale();
}

Vec2 RenderModule::WorldToScreen(Vec2 w) const {
    Vec2 cam = camera_ ? camera_->GetNode().WorldPosition() : Vec2{};
    if (auto* fb = engine_.FindModule<ScreenFeedback>()) cam += fb->ShakeOffset();
    const Vec2 screen = engine_.Module<ui::UIModule>().ScreenSize();
    const float ppu = PixelsPerUnit();
    return {(w.x - cam.x) * ppu + screen.x / 2, screen.y / 2 - (w.y - cam.y) * ppu};
}

void RenderModule::Draw() {
    if (!renderer_ || !renderer_->Draws()) return;
    Renderer& r = *renderer_;
    auto& ui = engine_.Module<ui::UIModule>();
    const Vec2 out = r.OutputSize();
    if (out.x != ui.ScreenSize().x || out.y != ui.ScreenSize().y)
        ui.SetScreenSize(static_cast<int>(out.x), static_cast<int>(out.y));
    r.BeginFrame(camera_ ? camera_->background : Color{0.09f, 0.09f, 0.12f, 1});

    // World
    Vec2 cam = camera_ ? camera_->GetNode().WorldPosition() : Vec2{};
    auto* feedback = engine_.FindModule<ScreenFeedback>();
    if (feedback) cam += feedback->ShakeOffset();
    sorted_ = drawables_;
    std::sort(sorted_.begin(), sorted_.end(), [](const WorldDrawable* a, const WorldDrawable* b) {
        if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
        if (a->SortDepth() != b->SortDepth()) return a->SortDepth() < b->SortDepth();
        return a->drawSerial < b->drawSerial;
    });
    WorldPainterImpl world(r, cam, PixelsPerUnit(), out, ui.Scale());
    for (WorldDrawable* d : sorted_) d->DrawWorld(world);

    // Canvases
    CanvasPainter painter(r, ui.Scale(), out.y, engine_.GetTime().unscaledTime);
    for (ui::Canvas* c : ui.CanvasesInDrawOrder())
        DrawUINode(c->GetNode(), ui::CanvasRootGeometry(*c), 1.f, nullptr, painter, r);
    r.SetClip(nullptr);

    if (feedback) {
        const Color f = feedback->FlashColor();
        if (f.a > 0) {
            const Vec2 c[4] = {{0, 0}, {out.x, 0}, {out.x, out.y}, {0, out.y}};
            r.DrawQuad(nullptr, nullptr, c, {0, 0}, {1, 1}, f);
        }
    }
    if (captureRequested_) {
        captureRequested_ = false;
        if (!r.ReadPixels(capture_.rgba, capture_.width, capture_.height)) capture_ = {};
    }
}

void RenderModule::OnRender() {
    if (!renderer_ || !renderer_->Draws()) return;
    Draw();
    renderer_->EndFrame();
}

}  // namespace engine::render
