/*
 * Drives the delay tasks of the time system with hand-made frames and checks when each callback
 * runs. A task's delay counts from the frame in which the update walk first sees it, not from the
 * call to AddDelayTask, and the clock moves forward before the walk. With the default step of 0.1
 * s, a task added before the first frame therefore starts at clock 0.1. The last test bypasses the
 * engine and calls OnUpdate itself, to reach clock values that frames would take too long to build
 * up.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/frame/TimeSystem.h"

namespace {

using tarnwick::ITimeSystem;
using tarnwick::TimeSystem;

// An architecture with the time system alone, so the clock and PendingCount reflect nothing but
// what a test adds.
struct TimerOnly : kit::Architecture<TimerOnly> {
    void Init() override { RegisterSystem<ITimeSystem>(std::make_unique<TimeSystem>()); }
};

class TimeSystemTest : public ::testing::Test {
  protected:
    // The engine member is constructed before SetUp runs, so a scene is there for the update hook
    // node that the first test looks up.
    void SetUp() override {
        timer = static_cast<TimeSystem*>(TimerOnly::Interface().GetSystem<ITimeSystem>());
    }
    // Gives the next test a clock at 0 and an empty task list. It runs before the engine member is
    // destroyed.
    void TearDown() override { TimerOnly::DestroyForTests(); }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) engine.Frame(dt);
    }
    engine::Engine engine;
    TimeSystem* timer = nullptr;
};

TEST_F(TimeSystemTest, HookNodeExistsAndClockStartsAtZero) {
    EXPECT_NE(engine.Find("TimeSystemUpdateBehaviour"), nullptr);
    EXPECT_EQ(timer->CurrentSeconds(), 0);
    Frames(3);
    EXPECT_NEAR(timer->CurrentSeconds(), 0.3, 1e-6);
}

// Even a delay of 0 takes two frames: the first one records the start time and the second one
// compares it with the clock. The later frames show that a task runs once and is then removed.
TEST_F(TimeSystemTest, ZeroDelayRunsOneFrameAfterItIsFirstSeen) {
    int fired = 0;
    timer->AddDelayTask(0, [&] { ++fired; });
    Frames(1);  // first seen: started, not yet tested
    EXPECT_EQ(fired, 0);
    Frames(1);
    EXPECT_EQ(fired, 1);
    Frames(3);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(timer->PendingCount(), 0u);
}

// Both tasks start at clock 0.1 and are due at 0.35. Three frames reach 0.3, the fourth reaches
// 0.4 and runs both in the order they were added.
TEST_F(TimeSystemTest, SameDelaySameFrameFirstAddedFirst) {
    std::vector<std::string> order;
    timer->AddDelayTask(0.25f, [&] { order.push_back("a"); });
    timer->AddDelayTask(0.25f, [&] { order.push_back("b"); });
    Frames(3);
    EXPECT_TRUE(order.empty());
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
}

TEST_F(TimeSystemTest, TimeScaleZeroFreezesAndSpeedTwoHalvesTheWait) {
    int fired = 0;
    timer->AddDelayTask(1.f, [&] { ++fired; });
    engine.SetTimeScale(0);
    Frames(100);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(timer->CurrentSeconds(), 0);
    // Each 0.1 s frame now adds 0.2 s of game time: four frames give 0.8 s, the fifth gives the
    // full second.
    engine.SetTimeScale(2);
    Frames(4);  // 0.4 s real
    EXPECT_EQ(fired, 0);
    Frames(1);  // 0.5 s real, 1 s game (it was started, frozen, at clock 0)
    EXPECT_EQ(fired, 1);
}

TEST_F(TimeSystemTest, ChainedTaskCountsFromWhenItIsFirstSeen) {
    std::vector<double> firedAt;
    timer->AddDelayTask(0.2f, [&] {
        firedAt.push_back(timer->CurrentSeconds());
        timer->AddDelayTask(0.5f, [&] { firedAt.push_back(timer->CurrentSeconds()); });
    });
    Frames(20);
    ASSERT_EQ(firedAt.size(), 2u);
    // First seen at 0.1, plus the delay of 0.2.
    EXPECT_NEAR(firedAt[0], 0.3, 1e-6);
    // Appended while the last node was handled: first seen at 0.4, due at 0.9.
    EXPECT_NEAR(firedAt[1], 0.9, 1e-6);
}

TEST_F(TimeSystemTest, TaskAppendedBehindTheHandledNodeStartsInTheSamePass) {
    std::vector<std::string> order;
    timer->AddDelayTask(0, [&] {
        order.push_back("first");
        timer->AddDelayTask(0, [&] { order.push_back("appended"); });
    });
    // With no node behind it, the appended task would be seen a frame later, as in the chained
    // test above, and would run on frame 4 instead of frame 3.
    timer->AddDelayTask(5, [&] {});  // keeps a node behind the first
    Frames(2);                       // frame 2: first fires, appended is seen (and started) in the same walk
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "appended"}));
}

TEST_F(TimeSystemTest, AFailingCallbackIsLoggedAndLaterFramesGoOn) {
    engine::log::Capture cap;
    int later = 0;
    timer->AddDelayTask(0, [] { throw std::runtime_error("boom"); });
    timer->AddDelayTask(0, [&] { ++later; });
    // Frame 1 starts both tasks and frame 2 runs the failing one. That task must leave the list
    // although it threw; otherwise it would throw again on frame 3 and keep the second task from
    // running.
    Frames(2);
    EXPECT_TRUE(cap.Contains("boom"));
    EXPECT_EQ(later, 0);  // the walk of that frame ended at the failure
    Frames(1);
    EXPECT_EQ(later, 1);
    Frames(3);
    EXPECT_EQ(timer->PendingCount(), 0u);
}

TEST_F(TimeSystemTest, ClockKeepsPrecisionAfterDaysOfPlay) {
    // A float clock stalls near 2^24 s (about 194 days) and loses frames long before.
    timer->OnUpdate(3600.f * 24 * 30);
    // The clock now stands at 2,592,000 s, where neighbouring floats lie 0.25 s apart. A step of
    // 1/60 s added to a float would round away completely and the clock would stand still.
    const double before = timer->CurrentSeconds();
    int fired = 0;
    timer->AddDelayTask(1.f / 60, [&] { ++fired; });
    for (int i = 0; i < 3; ++i) timer->OnUpdate(1.f / 60);
    EXPECT_NEAR(timer->CurrentSeconds() - before, 3.0 / 60, 1e-6);
    EXPECT_EQ(fired, 1);
}

}  // namespace
