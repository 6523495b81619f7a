/*
 * Paints the UI by walking each canvas's node tree, parents before children, passing geometry,
 * alpha and clip down the recursion. CanvasPainter turns canvas units, with y up, into output
 * pixels, with y down, for the renderer. The screen size must be matched to the output before the
 * painter is built, because the painter keeps the scale it is given.
 */
#include "engine/ui/CanvasPass.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIModule.h"
#include "engine/ui/UIPainter.h"

namespace engine::ui {

namespace {

float UniformScale(const Affine& m) {
    // Square root of the area factor: stretching by 2 and 8 gives sqrt(16) = 4. The abs keeps
    // mirrored nodes positive.
    return std::sqrt(std::abs(m.a * m.d - m.b * m.c));
}

// Canvas units to output pixels.
class CanvasPainter : public UIPainter {
  public:
    CanvasPainter(render::Renderer& r, float scale, float screenH, double time)
        : r_(r), s_(scale), h_(screenH), time_(time) {}

    Vec2 Screen(const UIGeometry& g, Vec2 local) const {
        const Vec2 c = g.ToCanvas(local);
        return {c.x * s_, h_ - c.y * s_};
    }
    Rect ScreenBounds(const UIGeometry& g) const {
        const Rect b = g.CanvasBounds();
        // The flip makes the top edge the origin: with h_ 1080 and s_ 1, a box at y 100 of height
        // 50 starts at 930.
        return {b.x * s_, h_ - (b.y + b.h) * s_, b.w * s_, b.h * s_};
    }

    void Quad(const render::SpritePtr& sprite, const render::Material* material, const UIGeometry& g,
              const Rect& rect, Vec2 uv0, Vec2 uv1, Color color) override {
        const Vec2 c[4] = {Screen(g, {rect.x, rect.y + rect.h}),
                           Screen(g, {rect.x + rect.w, rect.y + rect.h}),
                           Screen(g, {rect.x + rect.w, rect.y}), Screen(g, {rect.x, rect.y})};
        r_.DrawQuad(sprite, material, c, uv0, uv1, color);
    }
    void Fan(const render::SpritePtr& sprite, const UIGeometry& g, const Vec2* pts, const Vec2* uvs,
             int count, Color color) override {
        if (count < 3) return;
        verts_.clear();
        idx_.clear();
        for (int i = 0; i < count; ++i) verts_.push_back({Screen(g, pts[i]), uvs[i], color});
        // Every triangle shares point 0, so four points give 0,1,2 and 0,2,3; a convex outline
        // fills correctly.
        for (int i = 1; i + 1 < count; ++i) {
            idx_.push_back(0);
            idx_.push_back(i);
            idx_.push_back(i + 1);
        }
        r_.DrawTriangles(sprite, verts_.data(), count, idx_.data(), static_cast<int>(idx_.size()));
    }
    void Text(std::string_view utf8, float size, bool bold, const UIGeometry& g, Vec2 topLeft,
              Color color) override {
        // Text takes a single pixel size: 20 units at s_ 1.5 on a node scaled by 2 ask for 60.
        const int px = static_cast<int>(std::lround(size * s_ * UniformScale(g.toCanvas)));
        r_.DrawText(utf8, px, bold, Screen(g, topLeft), color);
    }
    const render::TextMetrics& Metrics() const override { return r_.Metrics(); }
    double Time() const override { return time_; }

  private:
    render::Renderer& r_;
    float s_, h_;
    double time_;
    std::vector<render::Vertex> verts_;
    std::vector<int> idx_;
};

void DrawUINode(const Node& n, const UIGeometry& g, float alpha, const Rect* clip, CanvasPainter& p,
                render::Renderer& r) {
    if (!n.ActiveInHierarchy() || n.DestroyRequested()) return;
    if (auto* group = n.GetEnabledComponent<CanvasGroup>()) alpha *= group->alpha;
    // Alpha multiplies downwards, 0.5 inside 0.5 giving 0.25; a nearly invisible node drops its
    // whole subtree.
    if (alpha <= 0.001f) return;
    for (auto& c : n.Components()) {
        auto* gr = dynamic_cast<Graphic*>(c.get());
        if (gr && c->IsActiveAndEnabled()) gr->Paint(p, g, alpha);
    }
    if (n.ChildCount() == 0) return;
    // Must outlive the child loop, since cc and the renderer are given its address.
    Rect childClip;
    const Rect* cc = clip;
    const bool masked = n.GetEnabledComponent<RectMask>() != nullptr;
    if (masked) {
        // The node's own graphics are already painted, so its mask cuts only the children.
        const Rect bounds = p.ScreenBounds(g);
        if (clip) {
            if (!Intersect(*clip, bounds, childClip)) return;
        } else {
            childClip = bounds;
        }
        cc = &childClip;
        r.SetClip(cc);
    }
    for (auto& child : n.Children()) DrawUINode(*child, ChildGeometry(g, *child), alpha, cc, p, r);
    // Puts the caller's clip back, null meaning none, so that siblings drawn next are not cut by
    // this mask.
    if (masked) r.SetClip(clip);
}

void FitScreen(UIModule& ui, Vec2 out) {
    // Runs on every draw, so the module is told only when the size differs.
    if (out.x != ui.ScreenSize().x || out.y != ui.ScreenSize().y)
        ui.SetScreenSize(static_cast<int>(out.x), static_cast<int>(out.y));
}

}  // namespace

void CanvasPass::OnRendererSet(render::Renderer& renderer) {
    if (auto* ui = engine_.FindModule<UIModule>()) FitScreen(*ui, renderer.OutputSize());
}

void CanvasPass::Draw(render::Renderer& r) {
    auto* ui = engine_.FindModule<UIModule>();
    if (!ui) return;
    FitScreen(*ui, r.OutputSize());
    CanvasPainter painter(r, ui->Scale(), r.OutputSize().y, engine_.GetTime().unscaledTime);
    for (Canvas* c : ui->CanvasesInDrawOrder())
        DrawUINode(c->GetNode(), CanvasRootGeometry(*c), 1.f, nullptr, painter, r);
}

}  // namespace engine::ui
