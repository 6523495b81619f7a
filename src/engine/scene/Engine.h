#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/RoutineScheduler.h"

namespace engine {

class TweenManager;
class AssetCatalogue;  // engine/assets: it joins the frame as a module; the scene never uses it

struct Time {
    float deltaTime = 0;          // scaled frame time (fixed step length inside fixed steps)
    float unscaledDeltaTime = 0;  // real frame time
    double time = 0;              // game seconds since start (scaled)
    double unscaledTime = 0;      // real seconds since start
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 0.25f;  // a long stall is not replayed as hundreds of fixed steps
    std::uint64_t frameCount = 0;
    std::uint64_t fixedStepCount = 0;
    bool inFixedStep = false;
};

// A facility that joins the frame at fixed points (physics, input, rendering).
class EngineModule {
  public:
    virtual ~EngineModule() = default;
    virtual void OnFixedStep(float /*dt*/) {}
    virtual void OnInput() {}
    // Work finished off the main thread (asset loads) is delivered here: after the tweens, before
    // any module's late frame.
    virtual void OnCompletions() {}
    virtual void OnLateFrame() {}
    virtual void OnRender() {}
    virtual void OnNodeLayerChanged(Node& /*node*/) {}
    // A node of the scene moved to another parent (SetParent): its world transform may have changed.
    virtual void OnNodeParentChanged(Node& /*node*/) {}
};

// The scene and its frame loop. One per process in the game; tests make a fresh one each.
class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of the running scene (the most recently constructed one that still exists).
    static Engine* Current();

    Node& Root() { return *root_; }
    Node* CreateNode(std::string name, Node* parent = nullptr);
    // Path from the scene root: "Canvas/Game/Top Panel".
    Node* Find(std::string_view path) const;
    Node* FindWithTag(std::string_view tag) const;
    std::vector<Node*> FindAllWithTag(std::string_view tag) const;

    // One frame: time, fixed steps (fixed update, fixed-step routines, modules' fixed step),
    // input, update, frame routines, tweens, completions (assets), late modules, deferred destroys,
    // render.
    void Frame(float realDelta);
    void FlushDestroys();

    Time& GetTime() { return time_; }
    const Time& GetTime() const { return time_; }
    void SetTimeScale(float s) { time_.timeScale = s < 0 ? 0 : s; }
    float TimeScale() const { return time_.timeScale; }

    RoutineScheduler& Routines() { return routines_; }
    TweenManager& Tweens();
    // Made on first use; defined by the assets library, which the scene does not depend on.
    AssetCatalogue& Assets();

    // Per-frame callbacks outside any component (used by services that live outside the scene).
    using FrameCallback = std::function<void(float)>;

    template <class M>
    M& Module() {
        auto it = modules_.find(typeid(M));
        if (it != modules_.end()) return static_cast<M&>(*it->second);
        auto m = std::make_unique<M>(*this);
        M& ref = *m;
        moduleOrder_.push_back(m.get());
        modules_.emplace(typeid(M), std::move(m));
        return ref;
    }
    template <class M>
    M* FindModule() const {
        auto it = modules_.find(typeid(M));
        return it == modules_.end() ? nullptr : static_cast<M*>(it->second.get());
    }

    // Internal: component bookkeeping used by Node and Component.
    void RegisterActive(Component& c);
    void UnregisterActive(Component& c);
    void QueueDestroy(Node& n);
    void NotifyLayerChanged(Node& n);
    void NotifyParentChanged(Node& n);
    // Nodes taken out of the scene with SetParent(nullptr) are kept here, inactive and out of
    // every search, until they are re-parented, destroyed, or the engine goes.
    void HoldDetached(std::unique_ptr<Node> n);
    std::unique_ptr<Node> ReleaseDetached(Node& n);

  private:
    void RunStarts();
    void Compact(std::vector<Component*>& list, bool fixed);
    void DestroyNow(Node& n);

    std::unique_ptr<Node> root_;
    Time time_;
    double fixedAccumulator_ = 0;
    RoutineScheduler routines_;
    std::unique_ptr<TweenManager> tweens_;
    std::vector<std::unique_ptr<Node>> detached_;
    std::vector<Component*> updates_;
    std::vector<Component*> fixedUpdates_;
    std::vector<Weak<Component>> pendingStart_;
    std::vector<Weak<Node>> pendingDestroy_;
    std::unordered_map<std::type_index, std::unique_ptr<EngineModule>> modules_;
    std::vector<EngineModule*> moduleOrder_;
    bool updatesDirty_ = false;
    bool fixedDirty_ = false;
    Engine* previous_ = nullptr;
};

}  // namespace engine
