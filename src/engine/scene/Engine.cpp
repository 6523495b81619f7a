/*
 * Owns the scene tree and runs its frame: time, component hooks, routines, tweens, modules and
 * deferred destruction. Components enter and leave the update lists through RegisterActive and
 * UnregisterActive, and a slot index stored in the component ties it to its entry. Frame walks
 * those lists by index, so hooks may add or remove components meanwhile, and compacts them only
 * after a pass. Start calls and node destruction are queued and carried out at set points by
 * RunStarts and FlushDestroys.
 */
#include "engine/scene/Engine.h"

#include <algorithm>

#include "engine/core/Contract.h"
#include "engine/scene/Tween.h"

namespace engine {

namespace {
Engine* gCurrent = nullptr;

// By index: a hook may make a module (first use of a facility), which joins the order at once.
template <class Fn>
void ForEachModule(const std::vector<EngineModule*>& order, Fn&& fn) {
    for (std::size_t i = 0; i < order.size(); ++i) fn(*order[i]);
}
}  // namespace

Engine* Engine::Current() {
    return gCurrent;
}

Engine::Engine() : root_(std::make_unique<Node>("")), previous_(gCurrent) {
    root_->isRoot_ = true;
    root_->engine_ = this;
    // The root has no parent to activate it, so it is marked active by hand.
    root_->activeInHierarchy_ = true;
    tweens_ = std::make_unique<TweenManager>();
    gCurrent = this;
}

Engine::~Engine() {
    // Tear the scene down while every facility it talks to still exists.
    std::vector<Node*> tops;
    // Pointers are gathered before any hook runs, because a hook may move nodes and so change both
    // lists.
    for (auto& c : root_->children_) tops.push_back(c.get());
    for (auto& d : detached_) tops.push_back(d.get());
    for (Node* n : tops) n->RunDestroyHooks();
    root_.reset();
    // Freeing may detach more nodes (a destructor moving a node away); free until none is left.
    while (!detached_.empty()) {
        // Freed from a local list, so a node detached by a destructor lands in detached_ and is
        // picked up by the next round.
        auto held = std::move(detached_);
        detached_.clear();
    }
    tweens_.reset();
    // Latest first: a module may lean on those that existed when it was made.
    while (!moduleOrder_.empty()) {
        EngineModule* m = moduleOrder_.back();
        moduleOrder_.pop_back();
        for (auto it = modules_.begin(); it != modules_.end(); ++it)
            if (it->second.get() == m) {
                // Taken out of the map before it is freed, so the module's destructor runs when
                // the map no longer lists it.
                auto owned = std::move(it->second);
                modules_.erase(it);
                break;
            }
    }
    modules_.clear();
    if (gCurrent == this) gCurrent = previous_;
}

TweenManager& Engine::Tweens() {
    return *tweens_;
}

Node* Engine::CreateNode(std::string name, Node* parent) {
    return (parent ? parent : root_.get())->CreateChild(std::move(name));
}

Node* Engine::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    if (path.front() == '/') path.remove_prefix(1);
    Node* n = root_->Find(path);
    // The root is an internal holder and is not handed out as a search result.
    return n == root_.get() ? nullptr : n;
}

Node* Engine::FindWithTag(std::string_view tag) const {
    for (auto& c : root_->children_)
        if (auto* n = c->FindWithTag(tag)) return n;
    return nullptr;
}

std::vector<Node*> Engine::FindAllWithTag(std::string_view tag) const {
    std::vector<Node*> out;
    std::vector<Node*> stack;
    // Pushed in reverse so that the first child is popped first. With children A and B, the result
    // lists A, then everything under A, then B.
    for (auto it = root_->children_.rbegin(); it != root_->children_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        // Skipping here also leaves out the whole subtree of a node that is waiting to be
        // destroyed.
        if (n->destroyRequested_) continue;
        if (n->tag_ == tag) out.push_back(n);
        for (auto it = n->children_.rbegin(); it != n->children_.rend(); ++it) stack.push_back(it->get());
    }
    return out;
}

void Engine::RegisterActive(Component& c) {
    if ((c.hooks_ & Component::kUpdate) && c.updateSlot_ < 0) {
        c.updateSlot_ = static_cast<std::int32_t>(updates_.size());
        updates_.push_back(&c);
    }
    if ((c.hooks_ & Component::kFixedUpdate) && c.fixedSlot_ < 0) {
        c.fixedSlot_ = static_cast<std::int32_t>(fixedUpdates_.size());
        fixedUpdates_.push_back(&c);
    }
    // A component switched off and on before its Start can be queued twice; RunStarts passes over
    // the second entry because started_ is set by then.
    if (!c.started_) pendingStart_.emplace_back(&c);
}

void Engine::UnregisterActive(Component& c) {
    if (c.updateSlot_ >= 0) {
        // The entry is blanked, not erased, so a loop in progress and the slots of other
        // components stay valid. Removing B from A, B, C leaves A, null, C until Compact moves C
        // from slot 2 to 1.
        updates_[static_cast<std::size_t>(c.updateSlot_)] = nullptr;
        c.updateSlot_ = -1;
        updatesDirty_ = true;
    }
    if (c.fixedSlot_ >= 0) {
        fixedUpdates_[static_cast<std::size_t>(c.fixedSlot_)] = nullptr;
        c.fixedSlot_ = -1;
        fixedDirty_ = true;
    }
}

void Engine::Compact(std::vector<Component*>& list, bool fixed) {
    std::erase(list, nullptr);
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto& slot = fixed ? list[i]->fixedSlot_ : list[i]->updateSlot_;
        slot = static_cast<std::int32_t>(i);
    }
}

void Engine::QueueDestroy(Node& n) {
    pendingDestroy_.emplace_back(&n);
}

void Engine::NotifyLayerChanged(Node& n) {
    ForEachModule(moduleOrder_, [&](EngineModule& m) { m.OnNodeLayerChanged(n); });
}

void Engine::NotifyParentChanged(Node& n) {
    ForEachModule(moduleOrder_, [&](EngineModule& m) { m.OnNodeParentChanged(n); });
}

void Engine::HoldDetached(std::unique_ptr<Node> n) {
    TARNWICK_CHECK(n && !n->parent_ && !n->isRoot_, "only a node without a parent can be held");
    detached_.push_back(std::move(n));
}

std::unique_ptr<Node> Engine::ReleaseDetached(Node& n) {
    auto it = std::find_if(detached_.begin(), detached_.end(), [&n](auto& p) { return p.get() == &n; });
    // Null tells the caller that the node was not held here.
    if (it == detached_.end()) return nullptr;
    std::unique_ptr<Node> owned = std::move(*it);
    detached_.erase(it);
    return owned;
}

void Engine::RunStarts() {
    // Starts may enable more components; those start in the same pass.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].Get();
        // A component disabled before its turn is dropped from the queue. Its started_ stays
        // false, so RegisterActive queues it again on the next activation.
        if (!c || c->started_ || !c->active_) continue;
        c->started_ = true;
        c->Start();
    }
    pendingStart_.clear();
}

void Engine::DestroyNow(Node& n) {
    // Hooks run while the node is still in its place in the tree, so they can reach its parent and
    // children.
    n.RunDestroyHooks();
    n.DetachFromParent();  // the returned owner frees the subtree, held or in the scene
}

void Engine::FlushDestroys() {
    // Destroy hooks may request more destroys; they are handled in the same flush.
    for (std::size_t i = 0; i < pendingDestroy_.size(); ++i)
        if (Node* n = pendingDestroy_[i].Get()) DestroyNow(*n);
    pendingDestroy_.clear();
}

void Engine::Frame(float realDelta) {
    if (realDelta < 0) realDelta = 0;
    // Time cut off here is lost to both clocks. A 0.4 s stall at time scale 0.5 counts as 0.25 s
    // real and 0.125 s scaled, which from an empty accumulator gives 6 fixed steps and leaves
    // about 0.005 s for later.
    if (realDelta > time_.maximumDeltaTime) realDelta = time_.maximumDeltaTime;
    const float scaled = realDelta * time_.timeScale;
    time_.unscaledDeltaTime = realDelta;
    time_.unscaledTime += realDelta;

    RunStarts();

    // Fixed steps are always 0.02 s of game time; the time scale changes how many are due.
    fixedAccumulator_ += scaled;
    const double fixed = time_.fixedDeltaTime;
    // The small tolerance lets a step run when rounding leaves the sum a hair short of it. The
    // accumulator may then dip just below zero, which the next frame makes up.
    while (fixedAccumulator_ + 1e-7 >= fixed) {
        fixedAccumulator_ -= fixed;
        time_.inFixedStep = true;
        time_.deltaTime = time_.fixedDeltaTime;
        routines_.SetClock(time_.time, time_.unscaledTime);
        // The count is taken before the pass, so components enabled during it wait for the next
        // step, after RunStarts below has had its turn.
        const std::size_t n = fixedUpdates_.size();
        for (std::size_t i = 0; i < n; ++i)
            if (Component* c = fixedUpdates_[i]) c->FixedUpdate(time_.fixedDeltaTime);
        if (fixedDirty_) {
            Compact(fixedUpdates_, true);
            fixedDirty_ = false;
        }
        routines_.ResumeFixedStep();
        ForEachModule(moduleOrder_, [&](EngineModule& m) { m.OnFixedStep(time_.fixedDeltaTime); });
        ++time_.fixedStepCount;
        time_.inFixedStep = false;
        // Components enabled during this step get their Start before the next fixed step or this
        // frame's Update.
        RunStarts();
    }

    time_.time += scaled;
    // Puts back the frame's own delta, since the fixed steps left their step length in deltaTime.
    time_.deltaTime = scaled;
    routines_.SetClock(time_.time, time_.unscaledTime);

    ForEachModule(moduleOrder_, [](EngineModule& m) { m.OnInput(); });

    // Components enabled by an Update land past n and are first updated next frame, after its
    // opening RunStarts.
    const std::size_t n = updates_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Component* c = updates_[i]) c->Update(scaled);
    // Compacting changes slot numbers, so it waits until the loop is over.
    if (updatesDirty_) {
        Compact(updates_, false);
        updatesDirty_ = false;
    }

    routines_.ResumeFrame();
    // Both deltas are handed over, so the tween manager has scaled and real time to work with.
    tweens_->Advance(scaled, realDelta);
    ForEachModule(moduleOrder_, [](EngineModule& m) { m.OnCompletions(); });
    ForEachModule(moduleOrder_, [](EngineModule& m) { m.OnLateFrame(); });
    // Destruction comes after all game logic and before rendering, so nodes stay valid through the
    // frame's hooks and are gone before modules draw. A request made during OnRender waits for the
    // next flush.
    FlushDestroys();
    ForEachModule(moduleOrder_, [](EngineModule& m) { m.OnRender(); });
    ++time_.frameCount;
}

}  // namespace engine
