/*
 * Switches a component between active and inactive and ties its routines to that span. SetEnabled
 * records the wish, and Activate and Deactivate carry it out once the node allows it, registering
 * with the engine before OnEnable and unregistering before OnDisable. Both return early when there
 * is nothing to change.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace engine {

Engine* Component::GetEngine() const {
    return node_ ? node_->GetEngine() : nullptr;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is kept even without a node, so a component can be disabled before it is attached.
    if (destroyed_ || !node_) return;
    if (enabled && node_->ActiveInHierarchy())
        Activate();
    else if (!enabled && active_)
        Deactivate();
}

void Component::Activate() {
    if (active_) return;
    // Set before Awake runs, so that a Deactivate made from inside Awake takes effect and is seen
    // by the check after it.
    active_ = true;
    if (!awoken_) {
        awoken_ = true;
        Awake();
        // Awake may have disabled us or our node.
        if (!active_) return;
    }
    if (auto* e = node_->GetEngine()) e->RegisterActive(*this);
    OnEnable();
}

void Component::Deactivate() {
    if (!active_) return;
    // Cleared before the hooks, so a nested call returns at once and OnDisable cannot start
    // routines that would outlive the activation.
    active_ = false;
    if (auto* e = node_->GetEngine()) {
        e->Routines().StopAll(this);
        e->UnregisterActive(*this);
    }
    OnDisable();
}

RoutineId Component::StartRoutine(Routine routine) {
    Engine* e = GetEngine();
    if (!e || !active_) return 0;  // an inactive owner cannot run routines, as routines stop with it
    return e->Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    if (Engine* e = GetEngine()) e->Routines().Stop(id);
}

void Component::StopAllRoutines() {
    if (Engine* e = GetEngine()) e->Routines().StopAll(this);
}

}  // namespace engine
