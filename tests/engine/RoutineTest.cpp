/*
 * Checks how routines, coroutines that a component owns, wait, end and get stopped as
 * Engine::Frame moves the clock. Small coroutines report through pointers to the test's locals, so
 * progress can be read without looking inside the scheduler. A test starts them on a Host
 * component, steps frames of a chosen length, then compares counters, the scheduler's routine
 * count or the statistics of the frame pool. Nothing moves between frames, so the number and
 * length of the frames decide what each count must be.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Engine.h"

namespace {

using engine::Engine;

struct Host : engine::Component {};

// Logs game time after each wait, not before, so starting it adds nothing to the log. The pointers
// must stay valid for as long as the routine can be resumed.
engine::Routine Ticker(std::vector<double>* log, Engine* e, double seconds, int times) {
    for (int i = 0; i < times; ++i) {
        co_await engine::WaitSeconds{seconds};
        log->push_back(e->GetTime().time);
    }
}

TEST(RoutineTest, WaitSecondsCountsGameTimeAndFreezesAtScaleZero) {
    Engine e;
    auto* host = e.CreateNode("H")->AddComponent<Host>();
    std::vector<double> log;
    host->StartRoutine(Ticker(&log, &e, 0.5, 2));
    for (int i = 0; i < 30; ++i) e.Frame(1.f / 60);  // 0.5 s
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NEAR(log[0], 0.5, 1e-6);
    // The second wait is already pending here, so the two real seconds that follow must add
    // nothing to it.
    e.SetTimeScale(0);
    for (int i = 0; i < 120; ++i) e.Frame(1.f / 60);
    EXPECT_EQ(log.size(), 1u);
    e.SetTimeScale(2);
    for (int i = 0; i < 15; ++i) e.Frame(1.f / 60);  // 0.25 s real = 0.5 s game
    EXPECT_EQ(log.size(), 2u);
    // After its second entry the coroutine runs off the end of its loop, and a finished routine
    // has to leave the scheduler by itself.
    EXPECT_EQ(e.Routines().Count(), 0u);
}

struct Flag {
    int steps = 0;
    bool resumedAfterStop = false;
    bool destroyedLocal = false;
};
// Its destructor is the probe: FixedCounter never leaves its loop, so the flag can only be set
// when the suspended coroutine frame is destroyed.
struct Guard {
    Flag* f;
    ~Guard() { f->destroyedLocal = true; }
};

engine::Routine FixedCounter(Flag* f) {
    Guard g{f};
    for (;;) {
        co_await engine::WaitFixedStep{};
        ++f->steps;
    }
}

engine::Routine Frames(int* frames) {
    for (;;) {
        co_await engine::WaitFrame{};
        ++*frames;
    }
}

TEST(RoutineTest, FixedStepAndFrameWaits) {
    Engine e;
    auto* host = e.CreateNode("H")->AddComponent<Host>();
    Flag f;
    int frames = 0;
    host->StartRoutine(FixedCounter(&f));
    host->StartRoutine(Frames(&frames));
    // Ten frames of 0.04 s make 0.4 s of game time. Twenty steps means two fixed steps of 0.02 s
    // per frame, while a frame wait resumes once per frame.
    for (int i = 0; i < 10; ++i) e.Frame(0.04f);
    EXPECT_EQ(f.steps, 20);
    EXPECT_EQ(frames, 10);
}

TEST(RoutineTest, DisablingTheOwnerStopsWithoutResumingAndDestroysLocals) {
    Engine e;
    auto* node = e.CreateNode("H");
    auto* host = node->AddComponent<Host>();
    Flag f;
    host->StartRoutine(FixedCounter(&f));
    e.Frame(0.02f);
    EXPECT_EQ(f.steps, 1);
    node->SetActive(false);
    // Checked with no frame in between: the locals have to be destroyed inside SetActive itself.
    EXPECT_TRUE(f.destroyedLocal);
    node->SetActive(true);
    for (int i = 0; i < 5; ++i) e.Frame(0.02f);
    // Turning the node on again does not revive the old routine, so the count stays at the one
    // step made before the stop.
    EXPECT_EQ(f.steps, 1);
    EXPECT_EQ(host->StartRoutine(FixedCounter(&f)) != 0, true);
}

engine::Routine SelfStopping(engine::Component* owner, int* after) {
    co_await engine::WaitFrame{};
    owner->GetNode().SetActive(false);  // stops this very routine while it runs
    ++*after;                           // the rest of this resume still completes
    co_await engine::WaitFrame{};
    ++*after;
}

TEST(RoutineTest, ARoutineThatDisablesItsOwnerEndsSafely) {
    Engine e;
    auto* host = e.CreateNode("H")->AddComponent<Host>();
    int after = 0;
    host->StartRoutine(SelfStopping(host, &after));
    for (int i = 0; i < 5; ++i) e.Frame(0.02f);
    // Only the increment right after SetActive counts. The second wait is never resumed, or this
    // would be 2.
    EXPECT_EQ(after, 1);
    EXPECT_EQ(e.Routines().Count(), 0u);
}

TEST(RoutineTest, StopByIdAndInactiveOwnerCannotStart) {
    Engine e;
    auto* node = e.CreateNode("H");
    auto* host = node->AddComponent<Host>();
    int frames = 0;
    auto id = host->StartRoutine(Frames(&frames));
    e.Frame(0.02f);
    host->StopRoutine(id);
    e.Frame(0.02f);
    EXPECT_EQ(frames, 1);
    node->SetActive(false);
    // An id of 0 means the start was refused; ids of started routines are nonzero.
    EXPECT_EQ(host->StartRoutine(Frames(&frames)), 0u);
}

engine::Routine BigFrame(int* frames) {
    char scratch[4096] = {};  // lives across waits, so the frame is past the pooled sizes
    for (;;) {
        co_await engine::WaitFrame{};
        // Each resume adds exactly one: with the count at 0, slot 0 becomes 1 and is added back,
        // giving 1.
        scratch[*frames % 4096] = 1;
        *frames += scratch[*frames % 4096];
    }
}

TEST(RoutineTest, FramesOfEndedRoutinesServeTheNextOnesAndLiveOnesNeverShare) {
    Engine e;
    auto* host = e.CreateNode("H")->AddComponent<Host>();
    int a = 0, b = 0, c = 0, big = 0;
    const auto idA = host->StartRoutine(Frames(&a));
    host->StartRoutine(Frames(&b));
    host->StopRoutine(idA);
    host->StartRoutine(Frames(&c));  // may take a's frame back while b's is in use
    const auto beforeBig = engine::routine_frames::CurrentStats();
    host->StartRoutine(BigFrame(&big));
    EXPECT_EQ(engine::routine_frames::CurrentStats().made, beforeBig.made);  // not the pool's size
    for (int i = 0; i < 3; ++i) e.Frame(1.f / 60);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(c, 3);
    EXPECT_EQ(big, 3);

    host->StopAllRoutines();
    // Baseline with every routine on the host stopped, so the frames they used are idle and ready
    // for the loop below.
    const auto idle = engine::routine_frames::CurrentStats();
    for (int i = 0; i < 20; ++i) {
        host->StopRoutine(host->StartRoutine(Frames(&a)));
        auto* done = e.CreateNode("D")->AddComponent<Host>();
        done->StartRoutine(Frames(&c));
        done->GetNode().SetActive(false);
    }
    const auto after = engine::routine_frames::CurrentStats();
    // Forty starts, half ended by id and half by deactivating the owner, are served from idle
    // frames, and each one is given back.
    EXPECT_EQ(after.made, idle.made);
    EXPECT_EQ(after.idle, idle.idle);
}

}  // namespace
