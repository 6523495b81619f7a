/*
 * Keeps the scene tree consistent: a node owns its children and components, while parent_ and
 * engine_ are plain back pointers that must follow each change of owner. A node joining a tree
 * gets its parent, then its engine, and only then RefreshActive, which derives activeInHierarchy_
 * and switches components on or off down the subtree. World transforms are not cached but composed
 * by walking up the ancestors, stopping short of the scene root. Destroy queues the node with the
 * engine, or runs the destroy hooks at once when there is none.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/core/Contract.h"
#include "engine/scene/Engine.h"

namespace engine {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    // Children first, so their components never see a half-destroyed parent.
    children_.clear();
    // No Deactivate or OnDestroy is called here; a component that is still active is only
    // unregistered, which must happen before the clear below frees it.
    for (auto& c : components_)
        if (c->active_ && engine_) engine_->UnregisterActive(*c);
    components_.clear();
}

void Node::SetLayer(int layer) {
    TARNWICK_CHECK(layer >= 0 && layer < kLayerCount, "a node's layer is 0..31");
    if (layer_ == layer) return;
    layer_ = layer;
    if (engine_) engine_->NotifyLayerChanged(*this);
}

void Node::SetLayerRecursively(int layer) {
    // Checked once here, so a refused layer is one error line, not one per node.
    TARNWICK_CHECK(layer >= 0 && layer < kLayerCount, "a node's layer is 0..31");
    SetLayer(layer);
    // Children are visited even if this node already had the layer, because SetLayer's early
    // return ends only that call.
    for (auto& c : children_) c->SetLayerRecursively(layer);
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    auto& v = parent_->children_;
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& v = parent_->children_;
    const int from = SiblingIndex();
    // Indexes out of range land on the first or last place.
    index = std::clamp(index, 0, static_cast<int>(v.size()) - 1);
    if (from == index) return;
    auto self = std::move(v[from]);
    v.erase(v.begin() + from);
    // The index counts places after the removal: moving A to 2 in A B C D leaves B C D, then gives
    // B C A D.
    v.insert(v.begin() + index, std::move(self));
}

Node* Node::CreateChild(std::string name) {
    return AddChild(std::make_unique<Node>(std::move(name)));
}

Node* Node::AddChild(std::unique_ptr<Node> child) {
    TARNWICK_CHECK(child, "AddChild needs a node", nullptr);
    // Refused nodes are let go rather than freed: one with a parent is still owned there, and
    // one that holds this node would take the caller's node down with it.
    const bool owned = child->parent_ || child->isRoot_;
    if (owned) (void)child.release();
    TARNWICK_CHECK(!owned, "AddChild takes only a node that has no parent; use SetParent", nullptr);
    bool holdsThis = false;
    // The walk starts at this node, so adding a node to itself is caught too.
    for (const Node* p = this; p; p = p->parent_) holdsThis |= p == child.get();
    if (holdsThis) (void)child.release();
    TARNWICK_CHECK(!holdsThis, "AddChild would put a node under its own descendant", nullptr);
    Node* raw = child.get();
    raw->parent_ = this;
    children_.push_back(std::move(child));
    // The engine has to be set first, since RefreshActive treats a node without one as inactive.
    // The node is already in children_, so activation hooks find it in its final place.
    raw->SetEngineRecursive(engine_);
    raw->RefreshActive(activeInHierarchy_);
    return raw;
}

std::unique_ptr<Node> Node::DetachFromParent() {
    if (!parent_) {
        // Held by the engine since a SetParent(nullptr): the caller takes it over.
        if (!engine_ || isRoot_) return nullptr;
        std::unique_ptr<Node> self = engine_->ReleaseDetached(*this);
        // No RefreshActive is needed: SetParent switched the node off when the engine took it, and
        // SetActive cannot turn on a parentless node other than the root.
        if (self) SetEngineRecursive(nullptr);
        return self;
    }
    auto& v = parent_->children_;
    auto it = std::find_if(v.begin(), v.end(), [this](auto& p) { return p.get() == this; });
    TARNWICK_CHECK(it != v.end(), "a node is missing from its parent's children", nullptr);
    std::unique_ptr<Node> self = std::move(*it);
    v.erase(it);
    parent_ = nullptr;
    // Deactivate while engine_ is still set, so that components and disable hooks can reach the
    // engine.
    RefreshActive(false);
    SetEngineRecursive(nullptr);
    return self;
}

void Node::SetParent(Node* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    TARNWICK_CHECK(!isRoot_, "the scene root cannot move");
    for (const Node* p = newParent; p; p = p->parent_)
        TARNWICK_CHECK(p != this, "SetParent would put a node under itself or its own descendant");
    // Nobody but the engine can take a node that leaves its tree, and a node without a parent is
    // owned by its creator unless the engine holds it.
    TARNWICK_CHECK(newParent || engine_, "SetParent(nullptr) outside a scene: use DetachFromParent");
    TARNWICK_CHECK(parent_ || engine_, "SetParent on a node nobody in the scene owns: use AddChild");
    // Read before unlinking, because both walks depend on parent_.
    const Affine world = WorldMatrix();
    const float worldRot = WorldRotation();
    // Move ownership directly so activation hooks see the final state once.
    std::unique_ptr<Node> self;
    if (parent_) {
        auto& v = parent_->children_;
        auto it = std::find_if(v.begin(), v.end(), [this](auto& p) { return p.get() == this; });
        TARNWICK_CHECK(it != v.end(), "a node is missing from its parent's children");
        self = std::move(*it);
        v.erase(it);
    } else {
        self = engine_->ReleaseDetached(*this);
        TARNWICK_CHECK(self, "SetParent on a node nobody in the scene owns: use AddChild");
    }
    parent_ = nullptr;
    if (!newParent) {
        // Out of the scene but alive, held by the engine; its local transform is now its world one.
        if (keepWorld) {
            localPosition_ = {world.tx, world.ty};
            localRotation_ = worldRot;
            MarkMoved();
        }
        // Kept in a local because a disable hook run by RefreshActive may detach this node, which
        // clears engine_.
        Engine* engine = engine_;
        engine->HoldDetached(std::move(self));
        RefreshActive(false);
        engine->NotifyParentChanged(*this);
        return;
    }
    self->parent_ = newParent;
    newParent->children_.push_back(std::move(self));
    if (keepWorld) {
        // With a parent at {10, 0} and scale 2, world {14, 0} becomes local {2, 0}; a world
        // rotation of 90 under a parent turned by 30 becomes 60. The local scale is left alone, so
        // the world size can change.
        const Affine inv = newParent->WorldMatrix().Inverse();
        localPosition_ = inv.Apply({world.tx, world.ty});
        localRotation_ = worldRot - newParent->WorldRotation();
        MarkMoved();
    }
    SetEngineRecursive(newParent->engine_);
    // A node that was active and stays active runs no hooks when it moves, as RefreshActive
    // returns early on an unchanged state.
    RefreshActive(newParent->activeInHierarchy_);
    if (engine_) engine_->NotifyParentChanged(*this);
}

// Looks at direct children only and passes over those awaiting destruction, so a replacement with
// the same name is found at once.
Node* Node::FindChild(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name && !c->destroyRequested_) return c.get();
    return nullptr;
}

Node* Node::Find(std::string_view path) const {
    const Node* cur = this;
    while (!path.empty() && cur) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        // Empty parts are skipped, so "A//B" equals "A/B" and an empty path gives this node. A
        // missing child makes cur null, which ends the loop.
        if (!part.empty()) cur = cur->FindChild(part);
        // Must come before remove_prefix: npos + 1 wraps to 0, and the path would never get
        // shorter.
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Node*>(cur);
}

Node* Node::FindDescendant(std::string_view name) const {
    for (auto& c : children_) {
        // Skips the whole subtree of a node awaiting destruction, not just the node.
        if (c->destroyRequested_) continue;
        if (c->name_ == name) return c.get();
        if (auto* d = c->FindDescendant(name)) return d;
    }
    return nullptr;
}

// Unlike FindDescendant, this tests the node itself before going depth first through its children.
Node* Node::FindWithTag(std::string_view tag) {
    if (tag_ == tag && !destroyRequested_) return this;
    for (auto& c : children_)
        if (auto* d = c->FindWithTag(tag)) return d;
    return nullptr;
}

std::string Node::Path() const {
    if (!parent_ || parent_->isRoot_) return name_;
    return parent_->Path() + "/" + name_;
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Without a parent, only a root that has an engine counts as being under something active.
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : (isRoot_ && engine_));
}

void Node::RefreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_ && engine_ != nullptr;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (now) {
        // Indexed loops here and below, because a hook may add components or children and
        // reallocate the vector, which would invalidate iterators.
        for (std::size_t i = 0; i < components_.size(); ++i)
            if (components_[i]->enabled_ && !components_[i]->destroyed_) components_[i]->Activate();
        for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(true);
    } else {
        for (std::size_t i = 0; i < components_.size(); ++i)
            if (components_[i]->active_) components_[i]->Deactivate();
        // The hooks run from a second list that keeps its room, so pooled objects switched off
        // and on every few frames do not allocate; a hook that switches this node again meanwhile
        // gets a list of its own.
        if (runningDisableHooks_) {
            auto once = std::move(onNextDisable_);
            onNextDisable_.clear();
            for (auto& fn : once) fn();
        } else {
            runningDisableHooks_ = true;
            // After the swap, a hook that calls OnNextDisable adds to the other list and so waits
            // for the next deactivation instead of growing the one being walked.
            std::swap(onNextDisable_, disableHooksRunning_);
            for (auto& fn : disableHooksRunning_) fn();
            disableHooksRunning_.clear();
            runningDisableHooks_ = false;
        }
        for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(false);
    }
}

void Node::SetEngineRecursive(Engine* e) {
    // Stopping here relies on a subtree sharing one engine pointer; attaching and detaching both
    // update it recursively.
    if (engine_ == e) return;
    engine_ = e;
    for (auto& c : children_) c->SetEngineRecursive(e);
}

void Node::Destroy() {
    if (destroyRequested_) return;
    // Set at once, so that searches skip the node and a second Destroy does nothing while it waits
    // in the queue.
    destroyRequested_ = true;
    if (engine_) {
        engine_->QueueDestroy(*this);
        return;
    }
    // Outside a scene there is no frame to wait for.
    RunDestroyHooks();
    // The returned owner is dropped, which frees this node, so no member may be touched
    // afterwards. A parentless node stays with its creator.
    if (parent_) DetachFromParent();
}

void Node::RunDestroyHooks() {
    for (auto& c : children_) c->RunDestroyHooks();
    for (auto& c : components_) {
        // The flag keeps OnDestroy to one call per component, even if the hooks are run again.
        if (c->destroyed_) continue;
        if (c->active_) c->Deactivate();
        c->destroyed_ = true;
        c->OnDestroy();
    }
    auto fns = std::move(onDestroyed_);
    onDestroyed_.clear();
    for (auto& fn : fns) fn();
}

Affine Node::WorldMatrix() const {
    Affine m = LocalMatrix();
    // Each ancestor multiplies from the left, so the node's own matrix acts on a point first.
    for (const Node* p = parent_; p && !p->isRoot_; p = p->parent_) m = p->LocalMatrix() * m;
    return m;
}

Vec2 Node::WorldPosition() const {
    if (!parent_ || parent_->isRoot_) return localPosition_;
    // Starts from the parent's matrix, as a node's own rotation and scale do not move its origin.
    return parent_->WorldMatrix().Apply(localPosition_);
}

void Node::SetWorldPosition(Vec2 p) {
    if (!parent_ || parent_->isRoot_)
        localPosition_ = p;
    else
        localPosition_ = parent_->WorldMatrix().Inverse().Apply(p);
    MarkMoved();
}

float Node::WorldRotation() const {
    float r = localRotation_;
    // The sum is not wrapped: 350 under a parent at 20 gives 370.
    for (const Node* p = parent_; p && !p->isRoot_; p = p->parent_) r += p->localRotation_;
    return r;
}

Vec2 Node::LossyScale() const {
    Vec2 s = localScale_;
    // Multiplies per axis and ignores rotation, so it is only approximate when a turned node sits
    // under an unevenly scaled one.
    for (const Node* p = parent_; p && !p->isRoot_; p = p->parent_)
        s = {s.x * p->localScale_.x, s.y * p->localScale_.y};
    return s;
}

RectTransform& Node::EnsureRect() {
    if (!rect_) rect_ = std::make_unique<RectTransform>();
    return *rect_;
}

void Node::Attach(std::unique_ptr<Component> comp, std::uint8_t hooks) {
    Component* raw = comp.get();
    raw->node_ = this;
    raw->hooks_ = hooks;
    components_.push_back(std::move(comp));
    // Runs last, once node_ and hooks_ are set. On an inactive node the component waits for
    // RefreshActive.
    if (activeInHierarchy_) raw->Activate();
}

}  // namespace engine
