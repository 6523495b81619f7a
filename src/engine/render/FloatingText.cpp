#include "engine/render/FloatingText.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderModule.h"
#include "engine/scene/Engine.h"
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

namespace {

// The shown emitters of every scene: a number over one fighter makes room for one over another
// fighter standing in the same spot.
std::vector<FloatingTextEmitter*>& Shown() {
    static std::vector<FloatingTextEmitter*> shown;
    return shown;
}

}  // namespace

int FloatingTextEmitter::Crowd(Vec2 at) const {
    int n = 0;
    const Engine* engine = GetEngine();
    for (const FloatingTextEmitter* e : Shown()) {
        if (e->GetEngine() != engine) continue;
        for (const auto& t : e->live_)
            if (t.age < stackAge && std::abs(t.origin.x - at.x) < stackReach + stackColumn * 2 &&
                t.origin.y - at.y > -stackReach &&
                t.origin.y - at.y < stackReach + stackStep.y * static_cast<float>(stackRows))
                ++n;
    }
    return n;
}

void FloatingTextEmitter::OnEnable() {
    WorldDrawableComponent::OnEnable();
    Shown().push_back(this);
}

void FloatingTextEmitter::Play(Vec2 at, float intensity) {
    if (text_.empty()) return;
    ++plays_;
    // Each text already starting here pushes this one a step up, alternately left and right.
    // A burst of many comes round again after stackRows, so numbers never pile into a tower.
    // A burst of many fills a few rows, then the next column beside them (right, left, further
    // right...), so numbers never pile into a tower.
    const int crowd = Crowd(at);
    const int rows = std::max(stackRows, 1);
    const int row = crowd % rows, col = crowd / rows;
    const float side = col == 0 ? 0.f : static_cast<float>((col + 1) / 2) * ((col % 2) ? 1.f : -1.f);
    Vec2 origin = at;
    origin.y += stackStep.y * static_cast<float>(row);
    origin.x += stackColumn * side + ((row % 2) ? stackStep.x : 0.f);
    live_.push_back({text_, origin, 0, intensity, channel_, (plays_ % 2) ? 1.f : -1.f, emphasis_});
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
            // heavy: a bigger pop, the accent colour, a rattle (a crit still outgrows it)
            const float pop = u < 0.15f ? 1.5f - 0.3f * (u / 0.15f) : 1.2f;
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
    if (t.emphasis) {
        // A critical hit: far larger, with a hard pop that settles quickly.
        const float pop = u < 0.1f ? 1.6f - 0.6f * (u / 0.1f) : 1.f;
        size *= emphasisScale * pop;
        c = Lerp(c, emphasisColor, 0.85f);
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
        // A dark rim keeps numbers readable on sky, grass and fighters alike.
        const float o = 0.02f * l.size / fontSize;
        const Color rim{0.05f, 0.03f, 0.03f, l.color.a * 0.85f};
        for (Vec2 d : {Vec2{o, -o}, Vec2{-o, -o}, Vec2{o, o}, Vec2{-o, o}})
            painter.Text(t.text, {l.position.x + d.x, l.position.y + d.y}, l.size, true, rim);
        painter.Text(t.text, l.position, l.size, true, l.color);
    }
}

void FloatingTextEmitter::OnDisable() {
    live_.clear();
    std::erase(Shown(), this);
    WorldDrawableComponent::OnDisable();
}

}  // namespace engine::render
