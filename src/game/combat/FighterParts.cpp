#include "game/combat/FighterParts.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace tarnwick {

namespace look {

void SetSprite(engine::Node* node, engine::render::SpritePtr sprite) {
    if (!node) return;
    if (auto* r = node->GetComponent<engine::render::SpriteRenderer>()) r->sprite = std::move(sprite);
}

void SetTint(engine::Node* node, engine::Color color) {
    if (!node) return;
    if (auto* r = node->GetComponent<engine::render::SpriteRenderer>()) r->color = color;
}

engine::Color Tint(const engine::Node* node) {
    if (!node) return engine::Color::White();
    auto* r = node->GetComponent<engine::render::SpriteRenderer>();
    return r ? r->color : engine::Color::White();
}

}  // namespace look

void FighterText::DrawWorld(engine::render::WorldPainter& painter) {
    if (text_.empty() || color.a <= 0) return;
    painter.Text(text_, GetNode().WorldPosition(), size, bold, color);
}

void FighterBar::SetRange(float minValue, float maxValue) {
    min_ = minValue;
    max_ = maxValue;
}

void FighterBar::Set(float value) {
    move_.Kill();
    value_ = value;
}

void FighterBar::MoveTo(float value) {
    move_.Kill();
    engine::Engine* e = GetEngine();
    if (!e || moveSeconds <= 0) {
        value_ = value;
        return;
    }
    move_ = e->Tweens()
                .To([this] { return value_; }, [this](float v) { value_ = v; }, value, moveSeconds)
                .SetLink(GetNode());
}

float FighterBar::Fraction() const {
    const float span = max_ - min_;
    if (!(span > 0) || !std::isfinite(span)) return 0;
    const float f = (value_ - min_) / span;
    return std::isfinite(f) ? std::clamp(f, 0.f, 1.f) : 0.f;
}

void FighterBar::DrawWorld(engine::render::WorldPainter& painter) {
    const engine::Vec2 centre = GetNode().WorldPosition();
    if (drawBack) painter.Quad(centre, size, 0, backColor);
    const float f = Fraction();
    if (f <= 0) return;
    const engine::Vec2 fill{size.x * f, size.y};
    painter.Quad({centre.x - size.x * 0.5f + fill.x * 0.5f, centre.y}, fill, 0, fillColor);
}

void FighterBar::OnDisable() {
    move_.Kill();
    WorldDrawableComponent::OnDisable();
}

}  // namespace tarnwick
