#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "kit/Unregister.h"

namespace kit {

// Ordered handlers. A call reaches the handlers present when it started (handlers added during it
// are not called), while a handler removed during the call is skipped from then on, so nothing runs
// on behalf of an owner that has gone. Slots of removed handlers are reused, so a list that sees the
// same registrations come and go stops allocating once it has held the most it will hold at once.
// A list must outlive its own calls: a handler may not destroy the list that is calling it.
template <class... Args>
class HandlerList : detail::Revocable {
    struct Slot {
        std::function<void(Args...)> fn;
        std::uint32_t generation = 1;
        bool live = false;
    };

  public:
    HandlerList() = default;
    HandlerList(const HandlerList&) = delete;
    HandlerList& operator=(const HandlerList&) = delete;
    ~HandlerList() { detail::ReleaseAnchor(anchor_); }

    Unregister Add(std::function<void(Args...)> fn) {
        if (anchor_.generation == 0) anchor_ = detail::AcquireAnchor(*this);
        std::uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots_.size());
            slots_.emplace_back();  // a deque: slots of running handlers stay where they are
        }
        Slot& s = slots_[index];
        s.fn = std::move(fn);
        s.live = true;
        order_.push_back(index);
        ++liveCount_;
        return Unregister(anchor_, index, s.generation);
    }

    template <class... CallArgs>
    void Call(CallArgs&&... args) const {
        struct Depth {
            const HandlerList& list;
            explicit Depth(const HandlerList& l) : list(l) { ++list.depth_; }
            ~Depth() {
                if (--list.depth_ == 0 && list.sweep_) const_cast<HandlerList&>(list).Sweep();
            }
        } depth{*this};
        // Indexed afresh each time: handlers added meanwhile may move the order, never the slots.
        const std::size_t n = order_.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Slot& s = slots_[order_[i]];
            if (s.live) s.fn(args...);
        }
    }

    std::size_t Size() const { return liveCount_; }
    bool Empty() const { return liveCount_ == 0; }

  private:
    void Revoke(std::uint32_t slot, std::uint32_t generation) override {
        if (!Holds(slot, generation)) return;
        Slot& s = slots_[slot];
        s.live = false;
        if (++s.generation == 0) s.generation = 1;
        --liveCount_;
        if (depth_ > 0) {
            // It may be the handler running now: it is dropped once every call has returned.
            sweep_ = true;
            return;
        }
        // Destroyed last, once the list is consistent: what it holds may register or unregister.
        auto dying = std::move(s.fn);
        s.fn = nullptr;
        std::erase(order_, slot);
        free_.push_back(slot);
    }
    bool Holds(std::uint32_t slot, std::uint32_t generation) const override {
        return slot < slots_.size() && slots_[slot].live && slots_[slot].generation == generation;
    }
    void Sweep() {
        sweep_ = false;
        const std::size_t firstFreed = free_.size();
        std::erase_if(order_, [this](std::uint32_t index) {
            if (slots_[index].live) return false;
            free_.push_back(index);
            return true;
        });
        // After the order is settled, for the same reason as in Revoke.
        for (std::size_t i = firstFreed; i < free_.size(); ++i) slots_[free_[i]].fn = nullptr;
    }

    std::deque<Slot> slots_;
    std::vector<std::uint32_t> order_;  // slots in registration order, live or awaiting the sweep
    std::vector<std::uint32_t> free_;
    detail::Anchor anchor_;
    std::size_t liveCount_ = 0;
    mutable int depth_ = 0;
    mutable bool sweep_ = false;
};

}  // namespace kit
