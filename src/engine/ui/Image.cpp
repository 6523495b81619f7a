/*
 * Draws a sprite or a plain colour into the node's rect, whole or partly filled. Paint first
 * settles the colour, then shrinks the rect if the aspect is to be kept, and then emits either one
 * quad or, for a radial fill, a fan of points. The partial fills cut position and texture
 * coordinates by the same share, so the picture is uncovered rather than squeezed.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/UIPainter.h"

namespace engine::ui {

void Image::SetNativeSize() {
    if (!sprite) return;
    GetNode().EnsureRect().sizeDelta = sprite->size;
}

void Image::Paint(UIPainter& painter, const UIGeometry& g, float groupAlpha) {
    const Color c = FinalColor(groupAlpha);
    if (c.a <= 0) return;
    Rect r = g.local;
    if (preserveAspect && sprite && sprite->size.x > 0 && sprite->size.y > 0) {
        const float aspect = sprite->size.x / sprite->size.y;
        // The longer side is cut and the rest centred: a 200x100 sprite in a 100x100 rect has
        // aspect 2, so h becomes 50 and y moves up by 25.
        if (r.w / r.h > aspect) {
            const float w = r.h * aspect;
            r.x += (r.w - w) / 2;
            r.w = w;
        } else {
            const float h = r.w / aspect;
            r.y += (r.h - h) / 2;
            r.h = h;
        }
    }
    // A Simple image ignores fillAmount, and a full fill of any method is the same single quad.
    if (type == Type::Simple || fillAmount >= 1) {
        painter.Quad(sprite, material.get(), g, r, {0, 0}, {1, 1}, c);
        return;
    }
    const float f = std::clamp(fillAmount, 0.f, 1.f);
    if (f <= 0) return;
    switch (fillMethod) {
        case FillMethod::Horizontal: {
            Rect part = r;
            part.w = r.w * f;
            if (fillOrigin == 1) part.x = r.x + r.w - part.w;
            // With f = 0.25 from the right, the part is the right quarter of the rect and u runs
            // from 0.75 to 1.
            const float u0 = fillOrigin == 1 ? 1 - f : 0, u1 = fillOrigin == 1 ? 1 : f;
            painter.Quad(sprite, material.get(), g, part, {u0, 0}, {u1, 1}, c);
            break;
        }
        case FillMethod::Vertical: {
            Rect part = r;
            part.h = r.h * f;
            if (fillOrigin == 1) part.y = r.y + r.h - part.h;
            // uv y runs down the picture, rect y up the screen
            const float v0 = fillOrigin == 1 ? 0 : 1 - f, v1 = fillOrigin == 1 ? f : 1;
            painter.Quad(sprite, material.get(), g, part, {0, v0}, {1, v1}, c);
            break;
        }
        case FillMethod::Radial360: {
            // A fan from the centre sweeping f of a full turn, out to the rect's edge; the rect's
            // corners inside the sweep are points of the fan, so no corner is cut off.
            const Vec2 centre = r.Center();
            // Origin 0 starts at 90 (up), 1 at 0 (right), 2 at -90 (down), 3 at -180 (left).
            const float start =
                90.f - 90.f * static_cast<float>(fillOrigin);  // degrees, counter-clockwise from +x
            const float dir = fillClockwise ? -1.f : 1.f;
            const float sweep = 360.f * f;
            std::vector<float> along{0.f};  // degrees travelled from the start in the sweep's direction
            for (const Vec2 corner : {Vec2{r.w / 2, r.h / 2}, Vec2{-r.w / 2, r.h / 2},
                                      Vec2{-r.w / 2, -r.h / 2}, Vec2{r.w / 2, -r.h / 2}}) {
                float a = std::atan2(corner.y, corner.x) / kDegToRad;
                // The added 720 keeps the fmod argument positive, so t lands in 0 to 360. In a
                // square, the top right corner is at 45 degrees; clockwise from 90 that is t = 45.
                float t = std::fmod((a - start) * dir + 720.f, 360.f);
                // Both ends of the sweep are added separately, so a corner lying exactly on one is
                // left out.
                if (t > 0 && t < sweep) along.push_back(t);
            }
            // The corners are listed counter-clockwise from the top right, but the fan needs them
            // in the order of travel.
            std::sort(along.begin(), along.end());
            along.push_back(sweep);
            std::vector<Vec2> pts{centre}, uvs;
            auto uvOf = [&](Vec2 p) { return Vec2{(p.x - r.x) / r.w, 1 - (p.y - r.y) / r.h}; };
            for (float t : along) {
                const float a = (start + dir * t) * kDegToRad;
                const Vec2 d{std::cos(a), std::sin(a)};
                // Distance along the ray to the left or right side; a ray parallel to those sides
                // gets a huge value, so the min below picks the other pair.
                const float tx = std::abs(d.x) > 1e-6f ? (r.w / 2) / std::abs(d.x) : 1e9f;
                const float ty = std::abs(d.y) > 1e-6f ? (r.h / 2) / std::abs(d.y) : 1e9f;
                const float k = std::min(tx, ty);
                pts.push_back({centre.x + d.x * k, centre.y + d.y * k});
            }
            for (const Vec2& p : pts) uvs.push_back(uvOf(p));
            painter.Fan(sprite, g, pts.data(), uvs.data(), static_cast<int>(pts.size()), c);
            break;
        }
    }
}

}  // namespace engine::ui
