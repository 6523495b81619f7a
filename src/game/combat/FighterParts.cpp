/*
 * Draws what hangs over a fighter, its labels and bars, and swaps sprites and tints on its nodes.
 * A label that keeps clear asks the shared layout for its block's lift as it is drawn. The layout
 * measures each block once a frame, raises it over the blocks already placed and keeps the answer
 * for the block's other labels. A bar turns its value into a fill width at each draw, so a tween
 * only has to move the value.
 */
#include "game/combat/FighterParts.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMetrics.h"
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

float LiftClear(const LabelBox& box, const std::vector<LabelBox>& placed, float gap) {
    float lift = 0;
    // Each push moves the box wholly above one placed box, so this ends within placed.size() rounds.
    for (bool moved = true; moved;) {
        moved = false;
        for (const LabelBox& p : placed) {
            const bool sideBySide = box.x1 <= p.x0 || box.x0 >= p.x1;
            const bool apart = box.y0 + lift >= p.y1 + gap || box.y1 + lift <= p.y0 - gap;
            if (sideBySide || apart) continue;
            // The lift only grows, and a push can land the box on one already checked, hence the
            // repeat until a round moves nothing. A box from y 0 to 1 against one from 0.5 to 1.5
            // with gap 0.04 gets 1.5 + 0.04 - 0 = 1.54.
            lift = p.y1 + gap - box.y0;
            moved = true;
        }
    }
    return lift;
}

float FighterLabelLayout::LiftOf(const void* key, const std::function<LabelBox()>& measure) {
    if (engine_.GetTime().frameCount != frame_) {
        frame_ = engine_.GetTime().frameCount;
        keys_.clear();
        lifts_.clear();
        placed_.clear();
    }
    for (std::size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i] == key) return lifts_[i];
    LabelBox box = measure();
    const float lift = LiftClear(box, placed_, kGap);
    // Store the box where it will be drawn, so later blocks clear its raised place and not its
    // measured one.
    box.y0 += lift;
    box.y1 += lift;
    keys_.push_back(key);
    lifts_.push_back(lift);
    placed_.push_back(box);
    return lift;
}

namespace {
// Fighter labels are sized in reference pixels; the battle camera shows 100 of them per unit.
constexpr float kLabelPixelsPerUnit = 100;
}  // namespace

LabelBox FighterText::Measure(const engine::render::WorldPainter& painter) const {
    // Starts inside out so the first label sets all four edges. If no label is added, it counts as
    // beside every other box: it gets no lift and pushes nothing.
    LabelBox box{1e9f, -1e9f, 1e9f, -1e9f};
    const engine::Node* parent = GetNode().Parent();
    auto add = [&painter, &box](const FighterText& t) {
        if (t.text_.empty() || !t.IsActiveAndEnabled()) return;
        float w = 0;
        for (std::size_t i = 0; i < t.text_.size();)
            w += painter.Metrics().Advance(engine::render::NextCodePoint(t.text_, i), t.size, t.bold);
        const float hw = w / kLabelPixelsPerUnit / 2;
        const float hh = painter.Metrics().LineHeight(t.size) / kLabelPixelsPerUnit / 2;
        const engine::Vec2 c = t.GetNode().WorldPosition();
        box.x0 = std::min(box.x0, c.x - hw);
        box.x1 = std::max(box.x1, c.x + hw);
        box.y0 = std::min(box.y0, c.y - hh);
        box.y1 = std::max(box.y1, c.y + hh);
    };
    if (!parent) {
        add(*this);
        return box;
    }
    for (const auto& sibling : parent->Children())
        for (auto* t : sibling->GetComponents<FighterText>())
            if (t->keepClear) add(*t);
    return box;
}

void FighterText::DrawWorld(engine::render::WorldPainter& painter) {
    if (text_.empty() || color.a <= 0) return;
    engine::Vec2 at = GetNode().WorldPosition();
    if (keepClear)
        if (engine::Engine* e = GetEngine()) {
            // Keyed by the parent, so all labels of one block rise by the same amount; a label
            // without a parent is its own block.
            const void* block = GetNode().Parent() ? static_cast<const void*>(GetNode().Parent()) : this;
            at.y += e->Module<FighterLabelLayout>().LiftOf(block, [this, &painter] { return Measure(painter); });
        }
    painter.Text(text_, at, size, bold, color);
}

void FighterBar::SetRange(float minValue, float maxValue) {
    min_ = minValue;
    max_ = maxValue;
}

void FighterBar::Set(float value) {
    // A move still running would overwrite the new value on its next step.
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
    // Written as a negated test so that a NaN span also gives 0, as an empty or reversed range
    // does.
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
    // Quads are placed by their centre, so the fill shifts left to keep its left edge on the
    // bar's. At width 1.2 and fraction 0.5 the fill is 0.6 wide, centred 0.3 left of the middle.
    painter.Quad({centre.x - size.x * 0.5f + fill.x * 0.5f, centre.y}, fill, 0, fillColor);
}

void FighterBar::OnDisable() {
    move_.Kill();
    WorldDrawableComponent::OnDisable();
}

}  // namespace tarnwick
