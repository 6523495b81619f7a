#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Weak.h"

namespace engine {

// A scene node: named, owned by its parent, with ordered children, components, a tag, a layer
// (0..31), an active flag and a 2D transform. UI nodes also carry a rect transform.
class Node {
  public:
    static constexpr int kLayerCount = 32;

    explicit Node(std::string name = "Node");
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int Layer() const { return layer_; }
    // A layer outside 0..31 is refused (logged, layer unchanged).
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    // Tree
    Node* Parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    Node* Child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() {
        SetSiblingIndex(static_cast<int>(parent_ ? parent_->children_.size() : 0) - 1);
    }
    Node* CreateChild(std::string name);
    // Moves this node under newParent (nullptr detaches it from the scene). With keepWorld the
    // world position stays where it was. A node detached so stays alive, held by its engine:
    // inactive (its disable hooks run), found by no search, until it is given a parent again,
    // destroyed (at the usual deferred point) or the engine goes.
    void SetParent(Node* newParent, bool keepWorld = false);
    // Takes ownership of a node that has no parent and makes it the last child.
    Node* AddChild(std::unique_ptr<Node> child);
    // Hands this node to the caller (from its parent, or from the engine holding it).
    std::unique_ptr<Node> DetachFromParent();

    // Path of child names relative to this node: "Top Panel/SpeedButton".
    Node* Find(std::string_view path) const;
    Node* FindChild(std::string_view name) const;
    Node* FindDescendant(std::string_view name) const;
    Node* FindWithTag(std::string_view tag);
    std::string Path() const;  // from the scene root, for log lines

    // Activation
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Runs once at this node's destruction / at its next deactivation.
    void OnDestroyed(std::function<void()> fn) { onDestroyed_.push_back(std::move(fn)); }
    void OnNextDisable(std::function<void()> fn) { onNextDisable_.push_back(std::move(fn)); }

    // Destruction is deferred to the end of the frame when the node is in a running scene.
    void Destroy();
    bool DestroyRequested() const { return destroyRequested_; }

    // Transform (degrees for rotation)
    Vec2 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec2 p) {
        localPosition_ = p;
        MarkMoved();
    }
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float deg) {
        localRotation_ = deg;
        MarkMoved();
    }
    Vec2 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec2 s) {
        localScale_ = s;
        MarkMoved();
    }
    float Depth() const { return depth_; }  // drawing order hint; higher is nearer
    void SetDepth(float z) { depth_ = z; }
    Affine LocalMatrix() const { return Affine::TRS(localPosition_, localRotation_, localScale_); }
    Affine WorldMatrix() const;
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 p);
    float WorldRotation() const;
    Vec2 LossyScale() const;
    // Bumped whenever this node's own transform is set; physics uses it to follow moves by hand.
    std::uint32_t TransformVersion() const { return transformVersion_; }

    RectTransform* Rect() const { return rect_.get(); }
    RectTransform& EnsureRect();

    // Components
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto comp = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = comp.get();
        std::uint8_t hooks = 0;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)(float)>)
            hooks |= Component::kUpdate;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)(float)>)
            hooks |= Component::kFixedUpdate;
        Attach(std::move(comp), hooks);
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    // The first component of type T that is active and enabled.
    template <class T>
    T* GetEnabledComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsActiveAndEnabled()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (auto* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    Engine* GetEngine() const { return engine_; }
    const LifeToken& Life() const { return life_; }

  private:
    friend class Engine;
    friend class Component;
    void Attach(std::unique_ptr<Component> comp, std::uint8_t hooks);
    void RefreshActive(bool parentActive);
    void SetEngineRecursive(Engine* e);
    void RunDestroyHooks();
    void MarkMoved() { ++transformVersion_; }

    std::string name_;
    std::string tag_;
    int layer_ = 0;
    Node* parent_ = nullptr;
    Engine* engine_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::function<void()>> onDestroyed_;
    std::vector<std::function<void()>> onNextDisable_;
    std::vector<std::function<void()>> disableHooksRunning_;
    bool runningDisableHooks_ = false;
    std::unique_ptr<RectTransform> rect_;
    Vec2 localPosition_{};
    float localRotation_ = 0;
    Vec2 localScale_{1, 1};
    float depth_ = 0;
    std::uint32_t transformVersion_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyRequested_ = false;
    bool isRoot_ = false;
    LifeToken life_;
};

template <class T>
T* Component::GetComponent() const {
    return node_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent() const {
    return node_->GetComponentInParent<T>();
}

}  // namespace engine
