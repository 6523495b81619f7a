#include "engine/render/FloatingText.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderModule.h"
#include "engine/scene/Node.h"

namespace engine::render {

void FloatingTextEmitter::SetKind(Kind kind) {
    switch (kind) {
        case Kind::Damage:
            color = {1, 0.3f, 0.24f, 1}, accent = {0.85f, 0.45f, 1, 1};
            break;
        case Kind::Heal:
            color = {0.35f, 1, 0.45f, 1}, accent = {0.85f, 1, 0.5f, 1};
            break;
        case Kind::Mana:
            color = {0.35f, 0.68f, 1, 1}, accent = {0.6f, 0.95f, 1, 1};
            break;
        case Kind::White:
            color = {1, 1, 1, 1}, accent = {1, 0.95f, 0.6f, 1};
            break;
    }
}

void FloatingTextEmitter::Play(Vec2 at, float intensity) {
    if (text_.empty()) return;
    ++plays_;
    live_.push_back({text_, at, 0, intensity, channel_, (plays_ % 2) ? 1.f : -1.f});
}

void FloatingTextEmitter::Play() {
    Play(GetNode().WorldPosition());
}

FloatingTextEmitter::Look FloatingTextEmitter::LookOf(const Live& t) const {
    const float u = std::clamp(t.age / lifetime, 0.f, 1.f);
    const float ease = 1 - (1 - u) * (1 - u) * (1 - u);  // out cubic
    const float fade = u < 0.6f ? 1 : 1 - (u - 0.6f) / 0.4f;
    Look l;
    Color c = color;
    float size = fontSize * t.intensity;
    Vec2 p = t.origin;
    switch (t.channel) {
        case 2: {
            // heavy: a bigger pop, the accent colour, a rattle
            const float pop = u < 0.15f ? 1.9f - 0.5f * (u / 0.15f) : 1.4f;
            size *= pop;
            c = Lerp(color, accent, 0.6f);
            p.y += rise * 1.2f * ease;
            p.x += 0.05f * std::sin(u * 60) * (1 - u);
            break;
        }
        case 3: {
            // soft: smaller, paler, drifting aside
            size *= 0.8f;
            c = Lerp(color, Color{0.8f, 0.8f, 0.85f, 1}, 0.6f);
            p.y += rise * 0.6f * ease;
            p.x += t.side * 0.6f * ease;
            break;
        }
        default: {
            const float pop = u < 0.12f ? 1.35f - 0.35f * (u / 0.12f) : 1.f;
            size *= pop;
            p.y += rise * ease;
            break;
        }
    }
    c.a *= fade;
    l.position = p;
    l.size = size;
    l.color = c;
    return l;
}

void FloatingTextEmitter::Update(float dt) {
    for (auto& t : live_) t.age += dt;
    std::erase_if(live_, [this](const Live& t) { return t.age >= lifetime; });
}

void FloatingTextEmitter::DrawWorld(WorldPainter& painter) {
    for (const auto& t : live_) {
        const Look l = LookOf(t);
        // A dark copy underneath keeps numbers readable on any backdrop.
        painter.Text(t.text, {l.position.x + 0.025f, l.position.y - 0.025f}, l.size, true,
                     {0, 0, 0, l.color.a * 0.6f});
        painter.Text(t.text, l.position, l.size, true, l.color);
    }
}

void FloatingTextEmitter::OnDisable() {
    live_.clear();
    WorldDrawableComponent::OnDisable();
}

}  // namespace engine::render
