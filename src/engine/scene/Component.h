#pragma once
#include <cstdint>

#include "engine/scene/Routine.h"
#include "engine/scene/Weak.h"

namespace engine {

class Node;
class Engine;
class Collider2D;
struct Collision2D;

// Behaviour attached to a node. Hooks: Awake (first activation), OnEnable, Start (once, before the
// first update), Update, FixedUpdate, OnDisable, OnDestroy, and the contact hooks.
class Component {
  public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node& GetNode() const { return *node_; }
    Node* node() const { return node_; }
    Engine* GetEngine() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return active_; }

    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent() const;

    const LifeToken& Life() const { return life_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float /*dt*/) {}
    virtual void FixedUpdate(float /*dt*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}

  protected:
    Component() = default;

  private:
    friend class Node;
    friend class Engine;
    enum Hook : std::uint8_t { kUpdate = 1, kFixedUpdate = 2 };

    void Activate();    // the node became active in the hierarchy, or the component was enabled
    void Deactivate();  // the reverse

    Node* node_ = nullptr;
    LifeToken life_;
    std::int32_t updateSlot_ = -1;
    std::int32_t fixedSlot_ = -1;
    std::uint8_t hooks_ = 0;
    bool enabled_ = true;
    bool active_ = false;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
};

}  // namespace engine
