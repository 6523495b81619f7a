#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/WorldDrawableComponent.h"
#include "engine/scene/Component.h"

namespace engine::render {

// A small burst of particles from its node's position: each flies off at a random angle within
// the spread, falls with gravity, shrinks and fades over its life. Runs on game time (it freezes
// while the game is paused). Visual randomness has its own source, so the game's rolls do not
// depend on what is drawn.
class ParticleBurst : public WorldDrawableComponent {
  public:
    int count = 12;
    float speedMin = 1.5f, speedMax = 4.f;  // units per second
    float lifetime = 0.6f;
    float gravity = -6.f;     // units per second squared (down is negative)
    float size = 0.12f;       // units
    float directionDeg = 90;  // centre of the spread
    float spreadDeg = 360;
    Color startColor{1, 0.85f, 0.4f, 1};
    Color endColor{1, 0.3f, 0.1f, 0};
    SpritePtr sprite;  // none: squares
    int sortingOrder = 50;

    // count particles (default: count) from the node's position, or from at.
    void Emit(int n = -1);
    void EmitAt(Vec2 at, int n = -1, float intensity = 1);
    void Play() { Emit(); }
    // Drops the particles alive and emits anew.
    void Restart();
    void Clear() { particles_.clear(); }
    std::size_t Alive() const { return particles_.size(); }

    int SortingOrder() const override { return sortingOrder; }
    void DrawWorld(WorldPainter& painter) override;

    void Update(float dt) override;
    void OnDisable() override;

  private:
    struct Particle {
        Vec2 pos, vel;
        float age, life, size, spin, angle;
    };
    float Random01();
    std::vector<Particle> particles_;
    std::uint32_t seed_ = 0x9E3779B9u;
};

}  // namespace engine::render
