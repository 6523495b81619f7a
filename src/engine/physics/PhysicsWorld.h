#pragma once
#include <cstdint>
#include <memory>

#include "engine/physics/LayerMatrix.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Math.h"

namespace engine {

namespace physics_detail {
class WorldImpl;
}

// The 2D physics world of an engine: engine.Module<PhysicsWorld>(). It steps with the frame loop's
// fixed steps, keeps bodies and nodes in step, and delivers the contact hooks after each step.
// Changes made inside a contact hook (bodies made, destroyed, re-parented, re-layered, switched)
// reach the world when the hook round is over, never inside a step.
class PhysicsWorld final : public EngineModule {
  public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    // Which layers touch; a change applies to existing contacts at the next step.
    LayerMatrix& Layers();
    const LayerMatrix& Layers() const;

    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);                         // default (0, -9.81)
    void SetSolverIterations(int velocity, int position);  // default 8 and 3
    std::uint64_t StepCount() const;

    void OnFixedStep(float dt) override;
    void OnNodeLayerChanged(Node& node) override;
    void OnNodeParentChanged(Node& node) override;

    physics_detail::WorldImpl& Impl() { return *impl_; }

  private:
    std::unique_ptr<physics_detail::WorldImpl> impl_;
};

}  // namespace engine
