#include <array>
#include <mutex>
#include <new>

#include "engine/scene/Routine.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define TARNWICK_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define TARNWICK_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define TARNWICK_POISON(p, n) ((void)(p), (void)(n))
#define TARNWICK_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine::routine_frames {

namespace {
constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 32;  // frames up to 2 KiB; larger ones go to the heap as they come

struct FreeBlock {
    FreeBlock* next;
};

struct Pool {
    std::mutex mutex;
    std::array<FreeBlock*, kClasses> heads{};
    Stats stats;
};

Pool& ThePool() {
    // Never destroyed: frames of routines owned by statics may come back during exit.
    static auto* pool = new Pool();
    return *pool;
}

std::size_t ClassOf(std::size_t size) {
    return (size + kGranule - 1) / kGranule - 1;
}
}  // namespace

void* Allocate(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) return ::operator new(size);
    Pool& pool = ThePool();
    {
        std::lock_guard lock(pool.mutex);
        if (FreeBlock* b = pool.heads[c]) {
            pool.heads[c] = b->next;
            --pool.stats.idle;
            TARNWICK_UNPOISON(b, (c + 1) * kGranule);
            return b;
        }
        ++pool.stats.made;
    }
    return ::operator new((c + 1) * kGranule);
}

void Free(void* frame, std::size_t size) noexcept {
    if (!frame) return;
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) {
        ::operator delete(frame);
        return;
    }
    Pool& pool = ThePool();
    std::lock_guard lock(pool.mutex);
    auto* b = static_cast<FreeBlock*>(frame);
    b->next = pool.heads[c];
    pool.heads[c] = b;
    ++pool.stats.idle;
    // A frame used after its routine ended is caught as if it had been freed.
    TARNWICK_POISON(reinterpret_cast<char*>(b) + sizeof(FreeBlock), (c + 1) * kGranule - sizeof(FreeBlock));
}

Stats CurrentStats() {
    Pool& pool = ThePool();
    std::lock_guard lock(pool.mutex);
    return pool.stats;
}

}  // namespace engine::routine_frames
