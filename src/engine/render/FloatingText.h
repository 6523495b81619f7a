#pragma once
#include <string>
#include <vector>

#include "engine/render/WorldDrawableComponent.h"
#include "engine/scene/Component.h"

namespace engine::render {

// Floats short texts up from a point in the world: damage, heal and mana numbers. The emitter's
// kind sets the colour; the channel sets how a text moves and looks:
//   0 (and any unknown channel): pops, rises and fades;
//   2: heavier, larger, tinted towards the accent colour, shaking as it rises;
//   3: soft: smaller, paler, drifting sideways as it rises slowly.
// An emphasised text (a critical hit) is much larger, pops harder and takes the emphasis colour,
// on any channel. Texts that start close together while earlier ones there are still young
// (several hits in one moment) are stacked above and beside each other rather than drawn over
// each other, in at most stackRows rows and then further columns; every shown emitter of the
// scene takes part, so numbers over fighters standing together make room for each other too.
// Texts run on game time, like the fight they belong to.
class FloatingTextEmitter : public WorldDrawableComponent {
  public:
    enum class Kind { Damage, Heal, Mana, White };

    Color color{1, 0.3f, 0.24f, 1};
    Color accent{0.85f, 0.45f, 1, 1};
    Color emphasisColor{1, 0.8f, 0.15f, 1};
    float fontSize = 48;  // reference pixels
    float emphasisScale = 1.6f;
    float lifetime = 0.9f;
    float rise = 1.1f;  // units over the lifetime
    // Stacking: a text within stackReach of a younger-than-stackAge one moves up a step.
    float stackAge = 0.15f;
    float stackReach = 0.5f;
    Vec2 stackStep{0.15f, 0.34f};  // every other row leans aside; each row is this much higher
    int stackRows = 3;
    float stackColumn = 0.8f;  // between columns of rows
    int sortingOrder = 100;

    void SetKind(Kind kind);
    void SetText(std::string text) { text_ = std::move(text); }
    const std::string& GetText() const { return text_; }
    void SetChannel(int channel) { channel_ = channel; }
    int Channel() const { return channel_; }
    // Applies to the texts played from now on, until set again.
    void SetEmphasis(bool on) { emphasis_ = on; }
    bool Emphasis() const { return emphasis_; }

    // Floats the current text from a world position; intensity scales its size.
    void Play(Vec2 at, float intensity = 1);
    void Play();

    struct Live {
        std::string text;
        Vec2 origin;  // after stacking
        float age;
        float intensity;
        int channel;
        float side;  // drift direction of soft texts
        bool emphasis = false;
    };
    const std::vector<Live>& Floating() const { return live_; }

    // Where and how a floating text is drawn at an age (for drawing and for tests of the styles).
    struct Look {
        Vec2 position;
        float size;
        Color color;
    };
    Look LookOf(const Live& t) const;

    int SortingOrder() const override { return sortingOrder; }
    void DrawWorld(WorldPainter& painter) override;
    void Update(float dt) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // How many young texts of all shown emitters already start near a point.
    int Crowd(Vec2 at) const;
    std::string text_;
    int channel_ = 0;
    bool emphasis_ = false;
    std::vector<Live> live_;
    int plays_ = 0;
};

}  // namespace engine::render
