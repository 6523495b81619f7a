#include "engine/scene/Engine.h"

#include <algorithm>

#include "engine/assets/AssetCatalogue.h"
#include "engine/scene/Tween.h"

namespace engine {

namespace {
Engine* gCurrent = nullptr;
}

Engine* Engine::Current() {
    return gCurrent;
}

Engine::Engine() : root_(std::make_unique<Node>("")), previous_(gCurrent) {
    root_->isRoot_ = true;
    root_->engine_ = this;
    root_->activeInHierarchy_ = true;
    tweens_ = std::make_unique<TweenManager>();
    assets_ = std::make_unique<AssetCatalogue>();
    gCurrent = this;
}

Engine::~Engine() {
    // Tear the scene down while every facility it talks to still exists.
    std::vector<Node*> tops;
    for (auto& c : root_->children_) tops.push_back(c.get());
    for (Node* n : tops) n->RunDestroyHooks();
    root_.reset();
    tweens_.reset();
    moduleOrder_.clear();
    modules_.clear();
    assets_.reset();
    if (gCurrent == this) gCurrent = previous_;
}

TweenManager& Engine::Tweens() {
    return *tweens_;
}
AssetCatalogue& Engine::Assets() {
    return *assets_;
}

Node* Engine::CreateNode(std::string name, Node* parent) {
    return (parent ? parent : root_.get())->CreateChild(std::move(name));
}

Node* Engine::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    if (path.front() == '/') path.remove_prefix(1);
    Node* n = root_->Find(path);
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
    for (auto it = root_->children_.rbegin(); it != root_->children_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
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
    if (!c.started_) pendingStart_.emplace_back(&c);
}

void Engine::UnregisterActive(Component& c) {
    if (c.updateSlot_ >= 0) {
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
    for (auto* m : moduleOrder_) m->OnNodeLayerChanged(n);
}

void Engine::NotifyParentChanged(Node& n) {
    for (auto* m : moduleOrder_) m->OnNodeParentChanged(n);
}

void Engine::RunStarts() {
    // Starts may enable more components; those start in the same pass.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].Get();
        if (!c || c->started_ || !c->active_) continue;
        c->started_ = true;
        c->Start();
    }
    pendingStart_.clear();
}

void Engine::DestroyNow(Node& n) {
    n.RunDestroyHooks();
    if (n.parent_) n.DetachFromParent();  // the returned owner frees the subtree
}

void Engine::FlushDestroys() {
    // Destroy hooks may request more destroys; they are handled in the same flush.
    for (std::size_t i = 0; i < pendingDestroy_.size(); ++i)
        if (Node* n = pendingDestroy_[i].Get()) DestroyNow(*n);
    pendingDestroy_.clear();
}

void Engine::Frame(float realDelta) {
    if (realDelta < 0) realDelta = 0;
    if (realDelta > time_.maximumDeltaTime) realDelta = time_.maximumDeltaTime;
    const float scaled = realDelta * time_.timeScale;
    time_.unscaledDeltaTime = realDelta;
    time_.unscaledTime += realDelta;

    RunStarts();

    // Fixed steps are always 0.02 s of game time; the time scale changes how many are due.
    fixedAccumulator_ += scaled;
    const double fixed = time_.fixedDeltaTime;
    while (fixedAccumulator_ + 1e-7 >= fixed) {
        fixedAccumulator_ -= fixed;
        time_.inFixedStep = true;
        time_.deltaTime = time_.fixedDeltaTime;
        routines_.SetClock(time_.time, time_.unscaledTime);
        const std::size_t n = fixedUpdates_.size();
        for (std::size_t i = 0; i < n; ++i)
            if (Component* c = fixedUpdates_[i]) c->FixedUpdate(time_.fixedDeltaTime);
        if (fixedDirty_) {
            Compact(fixedUpdates_, true);
            fixedDirty_ = false;
        }
        routines_.ResumeFixedStep();
        for (auto* m : moduleOrder_) m->OnFixedStep(time_.fixedDeltaTime);
        ++time_.fixedStepCount;
        time_.inFixedStep = false;
        RunStarts();
    }

    time_.time += scaled;
    time_.deltaTime = scaled;
    routines_.SetClock(time_.time, time_.unscaledTime);

    for (auto* m : moduleOrder_) m->OnInput();

    const std::size_t n = updates_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Component* c = updates_[i]) c->Update(scaled);
    if (updatesDirty_) {
        Compact(updates_, false);
        updatesDirty_ = false;
    }

    routines_.ResumeFrame();
    tweens_->Advance(scaled, realDelta);
    assets_->Pump();
    for (auto* m : moduleOrder_) m->OnLateFrame();
    FlushDestroys();
    for (auto* m : moduleOrder_) m->OnRender();
    ++time_.frameCount;
}

}  // namespace engine
