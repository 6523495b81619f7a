#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/WorldDrawableComponent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Math.h"
#include "engine/scene/Tween.h"

namespace engine {
class Node;
}

namespace tarnwick {

// The fighter's sprites are SpriteRenderers on the nodes of its template.
namespace look {
void SetSprite(engine::Node* node, engine::render::SpritePtr sprite);
void SetTint(engine::Node* node, engine::Color color);
engine::Color Tint(const engine::Node* node);
}  // namespace look

// A rectangle of labels in world units.
struct LabelBox {
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
};
// How far a box must rise to clear every placed box that it shares some width with, with gap
// between; placed boxes are where they are drawn.
float LiftClear(const LabelBox& box, const std::vector<LabelBox>& placed, float gap);

// The label blocks over fighters drawn in one frame: a block that would be drawn over one placed
// earlier in the frame rises until it is clear, so the first drawn keeps its place and the order
// (that of drawing) is the same from frame to frame.
class FighterLabelLayout : public engine::EngineModule {
  public:
    static constexpr float kGap = 0.04f;  // world units between stacked blocks
    explicit FighterLabelLayout(engine::Engine& engine) : engine_(engine) {}
    // The lift of the block under key this frame; measure gives its box the first time it is asked.
    float LiftOf(const void* key, const std::function<LabelBox()>& measure);

  private:
    engine::Engine& engine_;
    std::uint64_t frame_ = ~0ull;
    std::vector<const void*> keys_;
    std::vector<float> lifts_;
    std::vector<LabelBox> placed_;
};

// A label drawn in the world over a fighter ("TMP/Name", "TMP/Level", a bar's "Text").
class FighterText : public engine::render::WorldDrawableComponent {
  public:
    engine::Color color{1, 1, 1, 1};
    float size = 22;  // pixels of the reference screen
    bool bold = false;
    int sortingOrder = 20;
    // The labels under one parent with this set make one block that keeps clear of other such
    // blocks (the name and level of enemies standing close together).
    bool keepClear = false;

    void SetText(std::string text) { text_ = std::move(text); }
    const std::string& GetText() const { return text_; }

    int SortingOrder() const override { return sortingOrder; }
    void DrawWorld(engine::render::WorldPainter& painter) override;

  private:
    LabelBox Measure(const engine::render::WorldPainter& painter) const;
    std::string text_;
};

// A bar drawn in the world: a value out of a range, with a background behind the fill. Set jumps,
// MoveTo runs there over a short time. The player's shield bar is a second one behind its HP bar.
class FighterBar : public engine::render::WorldDrawableComponent {
  public:
    engine::Vec2 size{1.2f, 0.12f};  // world units
    engine::Color fillColor{0.85f, 0.2f, 0.2f, 1};
    engine::Color backColor{0.1f, 0.1f, 0.1f, 0.75f};
    bool drawBack = true;
    int sortingOrder = 18;
    float moveSeconds = 0.3f;

    void SetRange(float minValue, float maxValue);
    void Set(float value);
    void MoveTo(float value);
    float Value() const { return value_; }
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    // 0..1 of the range; 0 for an empty or broken range.
    float Fraction() const;

    int SortingOrder() const override { return sortingOrder; }
    void DrawWorld(engine::render::WorldPainter& painter) override;
    void OnDisable() override;

  private:
    float min_ = 0, max_ = 1, value_ = 1;
    engine::TweenHandle move_;
};

}  // namespace tarnwick
