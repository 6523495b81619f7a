#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kit {

// A handle that removes one registration (event handler or value watcher).
// Copies share the registration; unregistering twice is harmless.
class Unregister {
  public:
    Unregister() = default;
    explicit Unregister(std::function<void()> undo)
        : undo_(std::make_shared<std::function<void()>>(std::move(undo))) {}

    void UnRegister() const {
        if (undo_ && *undo_) {
            auto fn = std::move(*undo_);
            *undo_ = nullptr;
            fn();
        }
    }
    bool Active() const { return undo_ && *undo_; }

    // Tied to an owner's destruction. Owner offers OnDestroyed(std::function<void()>), as engine nodes do.
    template <class Owner>
    const Unregister& UnRegisterWhenDestroyed(Owner& owner) const {
        owner.OnDestroyed([h = *this] { h.UnRegister(); });
        return *this;
    }
    // Tied to an owner's next deactivation, for pooled objects that register on every reuse.
    template <class Owner>
    const Unregister& UnRegisterWhenDisabled(Owner& owner) const {
        owner.OnNextDisable([h = *this] { h.UnRegister(); });
        return *this;
    }
    const Unregister& AddToUnregisterList(class UnregisterList& list) const;

  private:
    std::shared_ptr<std::function<void()>> undo_;
};

// Handle list a system empties in its reset step.
class UnregisterList {
  public:
    void Add(Unregister handle) { handles_.push_back(std::move(handle)); }
    void UnRegisterAll() {
        auto handles = std::move(handles_);
        handles_.clear();
        for (auto& h : handles) h.UnRegister();
    }
    std::size_t Size() const { return handles_.size(); }

  private:
    std::vector<Unregister> handles_;
};

inline const Unregister& Unregister::AddToUnregisterList(UnregisterList& list) const {
    list.Add(*this);
    return *this;
}

}  // namespace kit
