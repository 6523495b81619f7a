#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine::ui {

// The listeners of a control's event (a click, a changed value). A call works on the listeners as
// they were when it started; one removed during the call is skipped from then on, so a handler
// that clears the list (a panel re-wiring its buttons) never runs a stale listener.
template <class... Args>
class Listeners {
  public:
    using Id = std::uint64_t;

    Id AddListener(std::function<void(Args...)> fn) {
        auto e = std::make_shared<Entry>(Entry{++lastId_, std::move(fn), true});
        entries_.push_back(e);
        return e->id;
    }
    void RemoveListener(Id id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if ((*it)->id == id) {
                (*it)->alive = false;
                entries_.erase(it);
                return;
            }
    }
    void RemoveAllListeners() {
        for (auto& e : entries_) e->alive = false;
        entries_.clear();
    }
    std::size_t Count() const { return entries_.size(); }

    template <class... CallArgs>
    void Invoke(CallArgs&&... args) const {
        if (entries_.empty()) return;
        auto snapshot = entries_;
        for (auto& e : snapshot)
            if (e->alive) e->fn(args...);
    }

  private:
    struct Entry {
        Id id;
        std::function<void(Args...)> fn;
        bool alive;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    Id lastId_ = 0;
};

}  // namespace engine::ui
