/*
 * Maps anchors to live handler lists through one table guarded by a mutex. Acquiring takes a freed
 * entry or appends one, releasing clears the entry and raises its generation, and resolving
 * compares generations, so an anchor kept past its list's end yields nullptr even when the entry
 * serves another list.
 */
#include "kit/Unregister.h"

#include <mutex>
#include <vector>

namespace kit::detail {

namespace {
struct AnchorTable {
    struct Entry {
        Revocable* list = nullptr;
        std::uint32_t generation = 1;
    };
    std::mutex mutex;
    std::vector<Entry> entries;
    std::vector<std::uint32_t> free;
};

AnchorTable& Table() {
    // Never destroyed: handles held by other statics may still ask after their lists at exit.
    static auto* table = new AnchorTable();
    return *table;
}
}  // namespace

Anchor AcquireAnchor(Revocable& list) {
    AnchorTable& t = Table();
    std::lock_guard lock(t.mutex);
    std::uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.entries.size());
        t.entries.emplace_back();
    }
    t.entries[index].list = &list;
    return Anchor{index, t.entries[index].generation};
}

void ReleaseAnchor(Anchor anchor) {
    if (anchor.generation == 0) return;
    AnchorTable& t = Table();
    std::lock_guard lock(t.mutex);
    auto& e = t.entries[anchor.index];
    if (e.generation != anchor.generation) return;
    e.list = nullptr;
    // Releasing anchor {3, 1} leaves entry 3 at generation 2, so old copies stop matching. Zero is
    // skipped on wrap because it means no anchor.
    if (++e.generation == 0) e.generation = 1;
    t.free.push_back(anchor.index);
}

Revocable* ResolveAnchor(Anchor anchor) {
    if (anchor.generation == 0) return nullptr;
    AnchorTable& t = Table();
    std::lock_guard lock(t.mutex);
    if (anchor.index >= t.entries.size()) return nullptr;
    const auto& e = t.entries[anchor.index];
    return e.generation == anchor.generation ? e.list : nullptr;
}

}  // namespace kit::detail
