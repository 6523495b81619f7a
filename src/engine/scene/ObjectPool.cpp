/*
 * Recycles node trees by key. Take prefers the instance last returned under the key and otherwise
 * runs the factory, noting the starting transform in instances_. Return switches the node off and
 * queues it; OnLateFrame then moves it under shelf_, unless it was taken again meanwhile. The
 * nodes are owned by their parents, so the pool's lists hold weak references that are checked
 * against instances_ before use.
 */
#include "engine/scene/ObjectPool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeTemplate.h"

namespace engine {

ObjectPool::ObjectPool(Engine&) : shelf_(std::make_unique<Node>("ObjectPool")) {
    // The shelf has no engine, so whatever is put under it is inactive and loses its engine
    // pointer too.
    shelf_->SetActive(false);
}

ObjectPool::~ObjectPool() = default;

ObjectPool::Instance* ObjectPool::Find(const Node& node) {
    auto it = instances_.find(&node);
    // A record whose node died may share the address of a newer node.
    if (it == instances_.end() || it->second.node.Get() != &node) return nullptr;
    return &it->second;
}

const ObjectPool::Instance* ObjectPool::Find(const Node& node) const {
    return const_cast<ObjectPool*>(this)->Find(node);
}

Node* ObjectPool::Take(const NodeTemplate& tmpl, Node& parent) {
    return Take(tmpl.address, tmpl.build, parent);
}

Node* ObjectPool::Take(const std::string& key, const Factory& factory, Node& parent) {
    if (Node* n = Reuse(key, parent)) return n;
    std::unique_ptr<Node> made = factory ? factory() : nullptr;
    if (!made) {
        log::Error("object pool: template \"" + key + "\" built no node");
        return nullptr;
    }
    // Records of dead nodes are swept once per 64 nodes built, so they do not pile up and most
    // calls skip the scan.
    if (++sinceSweep_ >= 64) {
        sinceSweep_ = 0;
        std::erase_if(instances_, [](const auto& kv) { return kv.second.node.Get() != kv.first; });
    }
    Node* raw = made.get();
    // May overwrite the record of a dead node that had this address. The transform is recorded
    // before AddChild, whose activation hooks could already move the node.
    Instance& rec = instances_[raw];
    rec =
        Instance{Weak<Node>(raw), key, raw->LocalPosition(), raw->LocalRotation(), raw->LocalScale(), false};
    parent.AddChild(std::move(made));
    return raw;
}

Node* ObjectPool::Reuse(const std::string& key, Node& parent) {
    auto it = free_.find(key);
    if (it == free_.end()) return nullptr;
    auto& list = it->second;
    while (!list.empty()) {
        Node* n = list.back().Get();
        list.pop_back();
        Instance* rec = n ? Find(*n) : nullptr;
        // Entries that are dead, taken or without a parent are dropped for good, as each was
        // already popped.
        if (!rec || !rec->free || !n->Parent()) continue;
        rec->free = false;
        // A reused instance starts where a fresh one would.
        std::unique_ptr<Node> own = n->DetachFromParent();
        own->SetLocalPosition(rec->position);
        own->SetLocalRotation(rec->rotation);
        own->SetLocalScale(rec->scale);
        parent.AddChild(std::move(own));
        // Return left the node switched off, so its hooks run only here, with the parent and
        // starting transform in place.
        n->SetActive(true);
        return n;
    }
    return nullptr;
}

bool ObjectPool::Return(Node& node) {
    Instance* rec = Find(node);
    if (!rec) {
        log::Error("object pool: \"" + node.Path() + "\" was not taken from this pool");
        return false;
    }
    if (rec->free) return true;
    // A node already due for destruction is not kept, and no error is logged.
    if (node.DestroyRequested()) return false;
    // Free first, so that disable hooks returning it again do nothing.
    rec->free = true;
    auto& freeList = free_[rec->key];  // map values stay put while the hooks take other instances
    node.SetActive(false);
    // Added only after the hooks have run, so a hook taking the same key cannot be given this node
    // while it is being switched off.
    freeList.emplace_back(&node);
    // Moved off the scene later: the caller may be walking the tree it sits in.
    toShelve_.emplace_back(&node);
    return true;
}

bool ObjectPool::IsTaken(const Node& node) const {
    const Instance* rec = Find(node);
    return rec && !rec->free;
}

std::size_t ObjectPool::FreeCount(const std::string& key) const {
    auto it = free_.find(key);
    if (it == free_.end()) return 0;
    std::size_t n = 0;
    for (const auto& w : it->second)
        if (Node* node = w.Get(); node && Find(*node) && Find(*node)->free) ++n;
    return n;
}

std::size_t ObjectPool::InstanceCount() const {
    std::size_t n = 0;
    // Dead nodes keep their records until the next sweep, so they are left out of the count.
    for (const auto& [raw, rec] : instances_)
        if (rec.node.Get() == raw) ++n;
    return n;
}

std::vector<ObjectPool::KeyCount> ObjectPool::Census() const {
    std::vector<KeyCount> out;
    for (const auto& [raw, rec] : instances_) {
        if (rec.node.Get() != raw) continue;
        const auto& key = rec.key;  // clang 14 cannot capture a structured binding
        auto it = std::find_if(out.begin(), out.end(), [&](const KeyCount& k) { return k.key == key; });
        // insert returns the new entry, so both cases count through it. Three living instances
        // with one free give instances 3 and taken 2.
        if (it == out.end()) it = out.insert(out.end(), KeyCount{rec.key});
        ++it->instances;
        if (!rec.free) ++it->taken;
    }
    std::sort(out.begin(), out.end(), [](const KeyCount& a, const KeyCount& b) { return a.key < b.key; });
    return out;
}

void ObjectPool::OnLateFrame() {
    if (toShelve_.empty()) return;
    // Swapped, not moved: both lists keep their room for the next frames.
    shelving_.clear();
    shelving_.swap(toShelve_);
    for (auto& w : shelving_) {
        Node* n = w.Get();
        if (!n) continue;
        const Instance* rec = Find(*n);
        // Skips a node taken again since its return, and one queued twice that the first entry has
        // already shelved.
        if (!rec || !rec->free || !n->Parent() || n->Parent() == shelf_.get()) continue;
        // Detaching comes first because AddChild refuses a node that still has a parent.
        shelf_->AddChild(n->DetachFromParent());
    }
    shelving_.clear();
}

}  // namespace engine
