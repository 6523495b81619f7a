#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/Math.h"
#include "engine/scene/Weak.h"

namespace engine {

class Node;
struct NodeTemplate;

// Reusable instances of node templates. Take puts an instance under a parent and activates it,
// reusing the instance returned last for that template before building a new one. Return
// deactivates it (its disable hooks run at once) and keeps it, out of the scene from the end of
// the frame on. Instances are freed only with the pool; the engine's pool is
// engine.Module<ObjectPool>().
class ObjectPool : public EngineModule {
  public:
    using Factory = std::function<std::unique_ptr<Node>()>;

    explicit ObjectPool(Engine& engine);
    ~ObjectPool() override;

    Node* Take(const NodeTemplate& tmpl, Node& parent);
    // Instances built by the factory, pooled under key.
    Node* Take(const std::string& key, const Factory& factory, Node& parent);
    // False (and an error line) for a node this pool did not hand out; returning twice is harmless.
    bool Return(Node& node);

    bool IsTaken(const Node& node) const;
    std::size_t FreeCount(const std::string& key) const;
    std::size_t InstanceCount() const;  // taken and free, still alive

    // Per template key ever taken: instances alive, and those of them taken now. Keys in order.
    struct KeyCount {
        std::string key;
        std::size_t instances = 0;
        std::size_t taken = 0;
    };
    std::vector<KeyCount> Census() const;

    void OnLateFrame() override;

  private:
    struct Instance {
        Weak<Node> node;
        std::string key;
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};
        bool free = false;
    };
    Instance* Find(const Node& node);
    const Instance* Find(const Node& node) const;
    Node* Reuse(const std::string& key, Node& parent);

    std::unique_ptr<Node> shelf_;  // returned instances, outside the scene
    std::unordered_map<const Node*, Instance> instances_;
    std::unordered_map<std::string, std::vector<Weak<Node>>> free_;
    std::vector<Weak<Node>> toShelve_;
    std::vector<Weak<Node>> shelving_;
    int sinceSweep_ = 0;
};

}  // namespace engine
