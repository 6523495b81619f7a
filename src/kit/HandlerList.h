#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "kit/Unregister.h"

namespace kit {

// Ordered handlers with copy-on-write storage: a call works on the list as it was when the call
// started (handlers added during it are not called), while a handler removed during the call is
// skipped from then on, so nothing runs on behalf of an owner that has gone.
template <class... Args>
class HandlerList {
    struct Entry {
        std::function<void(Args...)> fn;
        bool alive = true;
    };
    using List = std::vector<std::shared_ptr<Entry>>;

  public:
    Unregister Add(std::function<void(Args...)> fn) {
        auto entry = std::make_shared<Entry>(Entry{std::move(fn)});
        auto next = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
        next->push_back(entry);
        list_ = std::move(next);
        std::weak_ptr<Entry> weakEntry = entry;
        // The handle may outlive the list's owner, so it holds only a weak view of the state.
        std::weak_ptr<std::shared_ptr<const List>> self = self_;
        return Unregister([weakEntry, self] {
            auto e = weakEntry.lock();
            auto owner = self.lock();
            if (!e || !owner) return;
            e->alive = false;
            auto& cur = *owner;
            if (!cur) return;
            auto next = std::make_shared<List>();
            next->reserve(cur->size());
            for (auto& x : *cur)
                if (x != e) next->push_back(x);
            cur = std::move(next);
        });
    }

    template <class... CallArgs>
    void Call(CallArgs&&... args) const {
        std::shared_ptr<const List> snapshot = list_;
        if (!snapshot) return;
        for (const auto& e : *snapshot)
            if (e->alive) e->fn(args...);
    }

    std::size_t Size() const { return list_ ? list_->size() : 0; }
    bool Empty() const { return Size() == 0; }

    HandlerList() : self_(std::make_shared<std::shared_ptr<const List>>()), list_(*self_) {}
    HandlerList(const HandlerList&) = delete;
    HandlerList& operator=(const HandlerList&) = delete;

  private:
    std::shared_ptr<std::shared_ptr<const List>> self_;
    std::shared_ptr<const List>& list_;
};

}  // namespace kit
