/*
 * Rolls a particle's random values once, at birth; afterwards updates only move and age it, and
 * drawing derives its size and colour from its age. Nothing is emitted until Emit, EmitAt, Play or
 * Restart is called.
 */
#include "engine/render/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderModule.h"
#include "engine/scene/Node.h"

namespace engine::render {

float ParticleBurst::Random01() {
    // An xorshift step: a zero seed would stay zero for good, so the seed must start nonzero. The
    // result includes both 0 and 1.
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    return static_cast<float>(seed_ & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

void ParticleBurst::Emit(int n) {
    EmitAt(GetNode().WorldPosition(), n);
}

void ParticleBurst::EmitAt(Vec2 at, int n, float intensity) {
    // A negative n asks for the default count scaled by intensity: 12 at 1.5 gives 18. An explicit
    // n ignores intensity.
    if (n < 0) n = static_cast<int>(std::lround(static_cast<float>(count) * std::max(intensity, 0.f)));
    for (int i = 0; i < n; ++i) {
        const float a = (directionDeg + (Random01() - 0.5f) * spreadDeg) * kDegToRad;
        const float sp = speedMin + (speedMax - speedMin) * Random01();
        particles_.push_back({at,
                              {std::cos(a) * sp, std::sin(a) * sp},
                              0,
                              lifetime * (0.7f + 0.6f * Random01()),
                              size * (0.6f + 0.8f * Random01()),
                              (Random01() - 0.5f) * 720,
                              Random01() * 360});
    }
}

void ParticleBurst::Restart() {
    particles_.clear();
    Emit();
}

void ParticleBurst::Update(float dt) {
    for (auto& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so the new speed already counts in this step.
        p.vel.y += gravity * dt;
        p.pos += p.vel * dt;
        p.angle += p.spin * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

void ParticleBurst::DrawWorld(WorldPainter& painter) {
    for (const auto& p : particles_) {
        // A life of 0 counts as fully aged, which avoids dividing by zero. Size ends at 40
        // percent.
        const float t = p.life > 0 ? p.age / p.life : 1;
        const float s = p.size * (1 - 0.6f * t);
        painter.Quad(p.pos, {s, s}, p.angle, Lerp(startColor, endColor, t), sprite);
    }
}

void ParticleBurst::OnDisable() {
    particles_.clear();
    WorldDrawableComponent::OnDisable();
}

}  // namespace engine::render
