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
// Texts run on game time, like the fight they belong to.
class FloatingTextEmitter : public WorldDrawableComponent {
  public:
    enum class Kind { Damage, Heal, Mana, White };

    Color color{1, 0.3f, 0.24f, 1};
    Color accent{0.85f, 0.45f, 1, 1};
    float fontSize = 44;  // reference pixels
    float lifetime = 0.9f;
    float rise = 1.1f;  // units over the lifetime
    int sortingOrder = 100;

    void SetKind(Kind kind);
    void SetText(std::string text) { text_ = std::move(text); }
    const std::string& GetText() const { return text_; }
    void SetChannel(int channel) { channel_ = channel; }
    int Channel() const { return channel_; }

    // Floats the current text from a world position; intensity scales its size.
    void Play(Vec2 at, float intensity = 1);
    void Play();

    struct Live {
        std::string text;
        Vec2 origin;
        float age;
        float intensity;
        int channel;
        float side;  // drift direction of soft texts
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
    void OnDisable() override;

  private:
    std::string text_;
    int channel_ = 0;
    std::vector<Live> live_;
    int plays_ = 0;
};

}  // namespace engine::render
