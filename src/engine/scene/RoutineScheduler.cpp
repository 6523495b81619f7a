/*
 * Runs coroutines that pause on waits. Start stores the frame in entries_ and runs it at once, and
 * the two resume calls later go over the entries and continue those whose wait is over. Both go
 * through RunEntry; during the resume, Park records in the entry what the routine waits for next.
 * Stopped or finished entries are only marked while depth_ is above zero and are removed by
 * Compact afterwards, so indices stay valid during a pass.
 */
#include "engine/scene/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

// The exception ends at the log, so one failing routine does not break off the pass that resumed
// it.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        log::Error(std::string("a routine failed and was stopped: ") + e.what());
    } catch (...) {
        log::Error("a routine failed and was stopped");
    }
}

namespace detail {
// Seconds become a due time on the matching clock: a 0.5 s wait parked at game time 10 is due at
// 10.5.
void Park(Routine::promise_type& p, WaitKind kind, double seconds, std::function<bool()> pred) {
    RoutineScheduler* s = p.scheduler;
    auto* e = s->FindEntry(p.id);
    if (!e) return;
    e->kind = kind;
    e->predicate = std::move(pred);
    e->parkedInPass = s->pass_;
    if (kind == WaitKind::Seconds) e->wakeAt = s->gameTime_ + seconds;
    if (kind == WaitKind::RealSeconds) e->wakeAt = s->realTime_ + seconds;
}
}  // namespace detail

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_)
        if (e.handle) e.handle.destroy();
}

RoutineScheduler::Entry* RoutineScheduler::FindEntry(RoutineId id) {
    // Entries stay in id order: they are appended with rising ids and compaction keeps the order.
    auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                               [](const Entry& e, RoutineId v) { return e.id < v; });
    return it != entries_.end() && it->id == id ? &*it : nullptr;
}

RoutineId RoutineScheduler::Start(Component* owner, Routine routine) {
    auto h = routine.Release();
    // Ids count up from 1, so 0 can stand for a routine that never began.
    if (!h) return 0;
    const RoutineId id = nextId_++;
    // Park finds the entry through these two fields, so they must be set before the first resume.
    h.promise().scheduler = this;
    h.promise().id = id;
    Entry entry;
    entry.handle = h;
    entry.owner = owner;
    entry.id = id;
    entries_.push_back(std::move(entry));
    RunEntry(entries_.size() - 1);
    return id;
}

void RoutineScheduler::RunEntry(std::size_t index) {
    const RoutineId id = entries_[index].id;
    auto h = entries_[index].handle;
    // Cleared before the resume, so that a kind still None afterwards shows that the routine did
    // not park again.
    entries_[index].kind = WaitKind::None;
    runningStack_.push_back(id);
    ++depth_;
    h.resume();
    --depth_;
    runningStack_.pop_back();
    // The routine may have started others, so the vector may have moved.
    Entry* e = FindEntry(id);
    if (!e) return;
    // The frame goes when the routine has finished, was stopped while it ran, or suspended without
    // parking, as nothing would ever resume it.
    if (h.done() || e->dead || e->kind == WaitKind::None) {
        h.destroy();
        e->handle = {};
        e->dead = true;
        needsCompact_ = true;
    }
    if (depth_ == 0 && needsCompact_) Compact();
}

void RoutineScheduler::Stop(RoutineId id) {
    Entry* e = FindEntry(id);
    if (!e || e->dead) return;
    e->dead = true;
    needsCompact_ = true;
    // A routine that is on the stack is destroyed once it has suspended, never while it runs.
    if (std::find(runningStack_.begin(), runningStack_.end(), id) != runningStack_.end()) return;
    if (e->handle) {
        e->handle.destroy();
        e->handle = {};
    }
    if (depth_ == 0) Compact();
}

void RoutineScheduler::StopAll(const Component* owner) {
    // Compacted once at the end, so indices hold while frames are destroyed; routines their
    // destruction starts are past the end and stay.
    ++depth_;
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (entries_[i].owner == owner && !entries_[i].dead) Stop(entries_[i].id);
    --depth_;
    if (depth_ == 0 && needsCompact_) Compact();
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    for (auto& e : entries_)
        if (e.id == id) return !e.dead;
    return false;
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e.dead; }));
}

void RoutineScheduler::ResumeFixedStep() {
    ResumeWhere(true);
}
void RoutineScheduler::ResumeFrame() {
    ResumeWhere(false);
}

void RoutineScheduler::ResumeWhere(bool fixed) {
    ++pass_;
    // Routines started during the pass land past n and wait for the next one.
    const std::size_t n = entries_.size();
    ++depth_;
    for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.dead || e.parkedInPass == pass_) continue;
        bool due = false;
        switch (e.kind) {
            case WaitKind::FixedStep:
                due = fixed;
                break;
            case WaitKind::Frame:
                due = !fixed;
                break;
            case WaitKind::Seconds:
                due = !fixed && gameTime_ >= e.wakeAt;
                break;
            case WaitKind::RealSeconds:
                due = !fixed && realTime_ >= e.wakeAt;
                break;
            case WaitKind::Until:
                // A missing predicate counts as met.
                due = !fixed && (!e.predicate || e.predicate());
                break;
            case WaitKind::None:
                break;
        }
        if (due) RunEntry(i);
    }
    --depth_;
    if (depth_ == 0 && needsCompact_) Compact();
}

void RoutineScheduler::Compact() {
    // A dead entry that still has its handle is kept, as RunEntry has yet to destroy the frame.
    std::erase_if(entries_, [](const Entry& e) { return e.dead && !e.handle; });
    needsCompact_ = false;
}

}  // namespace engine
