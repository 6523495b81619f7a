/*
 * Routes a record to the handler list kept for its static type. Register makes that list on first
 * use and passes on the handle from its Add; Send and HandlerCount only look it up, so a type
 * without handlers costs them no allocation.
 */
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "kit/HandlerList.h"
#include "kit/TypeIndex.h"

namespace kit {

// Typed events: every handler of a record type is called synchronously, in registration order,
// with its own copy of the record.
class EventBus {
  public:
    template <class E>
    Unregister Register(std::function<void(E)> handler) {
        return Channel<E>(true)->Add(std::move(handler));
    }

    template <class E>
    void Send(const E& e) const {
        if (auto* ch = Channel<E>(false)) ch->Call(e);
    }
    template <class E>
    void Send() const {
        Send(E{});
    }

    template <class E>
    std::size_t HandlerCount() const {
        auto* ch = Channel<E>(false);
        return ch ? ch->Size() : 0;
    }

  private:
    struct ChannelBase {
        virtual ~ChannelBase() = default;
    };
    template <class E>
    struct ChannelOf final : ChannelBase, HandlerList<E> {};

    template <class E>
    HandlerList<E>* Channel(bool create) const {
        const std::size_t idx = TypeIndex<E>();
        if (idx >= channels_.size()) {
            if (!create) return nullptr;
            // Growing moves only the pointers, so a list in mid-call stays put when its handler
            // registers a new type. Index 5 on an empty bus makes six slots.
            channels_.resize(idx + 1);
        }
        auto& slot = channels_[idx];
        if (!slot) {
            if (!create) return nullptr;
            slot = std::make_unique<ChannelOf<E>>();
        }
        return static_cast<ChannelOf<E>*>(slot.get());
    }

    mutable std::vector<std::unique_ptr<ChannelBase>> channels_;
};

}  // namespace kit
