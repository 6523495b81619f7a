#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Component;
class RoutineScheduler;

using RoutineId = std::uint64_t;

// Coroutine frames of routines come from size classes kept for reuse: a routine started on every
// reuse of a pooled object stops allocating once one of its frames has come back.
namespace routine_frames {
void* Allocate(std::size_t size);
void Free(void* frame, std::size_t size) noexcept;
struct Stats {
    std::size_t made = 0;  // blocks ever taken from the heap for a size class
    std::size_t idle = 0;  // of those, kept for reuse now
};
Stats CurrentStats();
}  // namespace routine_frames

// A resumable routine owned by a component: co_await WaitSeconds{s}, WaitFrame{}, WaitFixedStep{},
// WaitRealSeconds{s} or WaitUntil{pred}. Stopping destroys it without resuming; so does disabling its owner.
class Routine {
  public:
    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        RoutineId id = 0;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        static void* operator new(std::size_t size) { return routine_frames::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            routine_frames::Free(frame, size);
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() { return std::exchange(handle_, {}); }

  private:
    Handle handle_;
};

enum class WaitKind : std::uint8_t { None, Frame, FixedStep, Seconds, RealSeconds, Until };

namespace detail {
void Park(Routine::promise_type& p, WaitKind kind, double seconds, std::function<bool()> pred);
}

struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::Park(h.promise(), WaitKind::Frame, 0, {}); }
    void await_resume() const noexcept {}
};
struct WaitFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::Park(h.promise(), WaitKind::FixedStep, 0, {}); }
    void await_resume() const noexcept {}
};
// Game seconds: frozen while the time scale is 0.
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::Park(h.promise(), WaitKind::Seconds, seconds, {}); }
    void await_resume() const noexcept {}
};
struct WaitRealSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::Park(h.promise(), WaitKind::RealSeconds, seconds, {});
    }
    void await_resume() const noexcept {}
};
// Checked once per frame.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate && predicate(); }
    void await_suspend(Routine::Handle h) const { detail::Park(h.promise(), WaitKind::Until, 0, predicate); }
    void await_resume() const noexcept {}
};

}  // namespace engine
