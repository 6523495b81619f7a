#pragma once
#include <cstdint>
#include <utility>
#include <vector>

namespace kit {

namespace detail {

// What a handle removes its registration from.
class Revocable {
  public:
    virtual void Revoke(std::uint32_t slot, std::uint32_t generation) = 0;
    virtual bool Holds(std::uint32_t slot, std::uint32_t generation) const = 0;

  protected:
    ~Revocable() = default;
};

// A process-wide table of live handler lists. A handle names its list by place and generation,
// so it can outlive the list without owning anything: a gone list reads as nullptr.
struct Anchor {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0: no anchor
};
Anchor AcquireAnchor(Revocable& list);
void ReleaseAnchor(Anchor anchor);
Revocable* ResolveAnchor(Anchor anchor);

}  // namespace detail

// A handle that removes one registration (event handler or value watcher).
// A plain value: copies name the same registration, unregistering twice is harmless, and a handle
// whose registration or list is gone does nothing, even once its slot serves another handler.
class Unregister {
  public:
    Unregister() = default;
    Unregister(detail::Anchor list, std::uint32_t slot, std::uint32_t generation)
        : list_(list), slot_(slot), generation_(generation) {}

    void UnRegister() const {
        if (auto* l = detail::ResolveAnchor(list_)) l->Revoke(slot_, generation_);
    }
    bool Active() const {
        const auto* l = detail::ResolveAnchor(list_);
        return l && l->Holds(slot_, generation_);
    }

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
    detail::Anchor list_;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

// Handle list a system empties in its reset step.
class UnregisterList {
  public:
    void Add(Unregister handle) { handles_.push_back(handle); }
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
