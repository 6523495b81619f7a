/*
 * Checks the tween system: ease curves, timing in game and real time, loops, sequences, callbacks
 * and the lifetime of handles. Tweens are made through an engine's manager, which hands back a
 * TweenHandle; stepping the engine by frames of 1/60 s advances them, and the tests read node
 * values and callback counts at chosen frames. Durations are mostly whole numbers of frames, so
 * the frame of an event can be worked out by hand. The later tests kill tweens, free nodes or add
 * tweens while the manager is advancing, and use handles whose tween, or whole manager, is gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"

namespace engine {
namespace {

// At this step 30 frames are half a second of real time, which most frame counts below are built
// on.
constexpr float kFrame = 1.f / 60.f;

class TweenTest : public ::testing::Test {
  protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_.Frame(kFrame);
    }
    // Tests that loop over cases make a new node for each one, so every case starts at position 0
    // and scale 1, untouched by the case before.
    Node* MakeNode(const char* name = "N") { return engine_.CreateNode(name); }
    TweenManager& Tweens() { return engine_.Tweens(); }

    Engine engine_;
};

// ---- eases ----

// Every curve, up to the end marker: a new ease is covered without being listed here.
std::vector<Ease> AllEases() {
    std::vector<Ease> all;
    // Relies on the ease values running from 0 without gaps and on Count coming last.
    for (int i = 0; i < static_cast<int>(Ease::Count); ++i) all.push_back(static_cast<Ease>(i));
    return all;
}

TEST(EaseTest, EveryCurveMeetsZeroAndOneWithoutAJumpAtItsEnds) {
    // 0 and 1 themselves are pinned before any curve runs; the curve must come to them on its own.
    constexpr float kNear = 1e-6f;
    for (Ease e : AllEases()) {
        SCOPED_TRACE(static_cast<int>(e));
        // The tolerance has to allow for the steepest standard curves: an exponential ease starts
        // at 2^-10, about 0.00098, and a circular one climbs to about 0.0014 within the first
        // millionth.
        EXPECT_NEAR(EaseValue(e, kNear), 0, 2e-3f);
        EXPECT_NEAR(EaseValue(e, 1 - kNear), 1, 2e-3f);
    }
    // In-out curves pass through the middle.
    for (Ease e :
         {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
          Ease::InOutExpo, Ease::InOutCirc, Ease::InOutElastic, Ease::InOutBack, Ease::InOutBounce}) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_NEAR(EaseValue(e, 0.5f), 0.5f, 1e-5f);
    }
}

TEST(EaseTest, MidValuesFollowTheStandardShapes) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // In-out rows are sampled at 0.25 because 0.5 gives the same middle value for every shape.
    // There the curve is half of its in-curve at 0.5: for the quadratic, 0.25 / 2 = 0.125.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},
        {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 0.1339746f},
        {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        // Back dips below 0 going in and overshoots 1 coming out (default overshoot 1.70158).
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f);
    }
}

// ---- timing ----

TEST_F(TweenTest, FinishesExactlyOnTheFrameItsDurationEnds) {
    struct Case {
        float duration;
        float timeScale;
        int frames;
    };
    // At game speed 2.5 the float frame times add up to a hair under some durations.
    const Case cases[] = {{0.5f, 1, 30},
                          {0.2f, 1, 12},
                          {0.8f, 1, 48},
                          {1.9f, 1, 114},
                          {13 * 2.5f / 60, 2.5f, 13},
                          {49 * 2.5f / 60, 2.5f, 49}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        // Set for each case, since the engine is shared by the whole loop and would otherwise keep
        // the last case's speed.
        engine_.SetTimeScale(c.timeScale);
        Node* n = MakeNode();
        int completions = 0;
        TweenHandle h = Tweens().LocalMove(*n, {3, -2}, c.duration).OnComplete([&] { ++completions; });
        // Stops one frame short: the tween must neither be finished nor have reached its target.
        Frames(c.frames - 1);
        EXPECT_TRUE(h.IsActive());
        EXPECT_EQ(completions, 0);
        EXPECT_LT(n->LocalPosition().x, 3.f);
        Frames(1);
        EXPECT_EQ(completions, 1);
        // An exact comparison: the last frame has to give the target itself, not a sum or blend
        // that comes close to it.
        EXPECT_EQ(n->LocalPosition(), (Vec2{3, -2}));
        EXPECT_FALSE(h.IsActive());
        // More frames after the end must not report completion again.
        Frames(10);
        EXPECT_EQ(completions, 1);
    }
    EXPECT_EQ(Tweens().Count(), 0u);
}

TEST_F(TweenTest, EaseShapesTheWayAndStartIsReadWhenTheTweenStarts) {
    Node* n = MakeNode();
    n->SetLocalPosition({1, 0});
    Tweens().LocalMoveX(*n, 3, 0.5f).SetEase(Ease::InQuad).SetDelay(0.5f);
    // Moved by hand during the delay: the tween starts from there.
    n->SetLocalPosition({2, 7});
    // One frame before the delay is over, the position set by hand must still be intact.
    Frames(29);
    EXPECT_EQ(n->LocalPosition(), (Vec2{2, 7}));
    Frames(16);  // 0.25 s into the move
    // 45 frames are 0.75 s, so half of the move is done. The quadratic ease turns 0.5 into 0.25 of
    // the way from 2 to 3, which is 2.25.
    EXPECT_NEAR(n->LocalPosition().x, 2 + 1 * 0.25f, 1e-3f);
    // Moving x alone leaves y at the value set by hand during the delay.
    EXPECT_FLOAT_EQ(n->LocalPosition().y, 7);
    Frames(15);
    EXPECT_FLOAT_EQ(n->LocalPosition().x, 3);
}

TEST_F(TweenTest, TimeScaleZeroFreezesGameTweensButNotRealTimeOnes) {
    Node* game = MakeNode("Game");
    Node* ui = MakeNode("UI");
    Tweens().Rotate(*game, 90, 0.5f).SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on real time, so it goes on while the game stands still.
    Tweens().AnchorPosY(*ui, 2000, 0.5f).SetEase(Ease::InBack).SetUpdate(true);
    Frames(15);
    const float frozenAt = game->LocalRotation();
    // 15 frames are half of the 0.5 s, and half of 90 degrees is 45.
    EXPECT_NEAR(frozenAt, 45, 1e-3f);
    engine_.SetTimeScale(0);
    Frames(15);
    EXPECT_FLOAT_EQ(game->LocalRotation(), frozenAt);
    // Fifteen frames before the freeze and fifteen during it make the full half second of real
    // time.
    EXPECT_FLOAT_EQ(ui->Rect()->anchoredPosition.y, 2000);
    engine_.SetTimeScale(2.5f);
    // Six frames at speed 2.5 give 6 / 60 * 2.5 = 0.25 s, exactly the half that was left at the
    // freeze.
    Frames(6);  // 0.25 s of game time
    EXPECT_FLOAT_EQ(game->LocalRotation(), 90);
}

TEST_F(TweenTest, LoopsRestartYoyoAndCarryOn) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        float at45;  // 0.75 s: half-way through the second loop
        float atEnd;
        int steps;
    };
    // Half-way through the second loop, restart and yoyo are both at 0.5, one going up and one
    // coming back, so the end value tells them apart. Two yoyo loops end at 0 and three at 1,
    // while incremental adds a whole distance per loop: 1.5, then 2.
    const Case cases[] = {
        {"restart", 2, LoopType::Restart, 0.5f, 1, 2},
        {"yoyo twice", 2, LoopType::Yoyo, 0.5f, 0, 2},
        {"yoyo three times", 3, LoopType::Yoyo, 0.5f, 1, 3},
        {"incremental", 2, LoopType::Incremental, 1.5f, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = MakeNode();
        int steps = 0, completions = 0;
        TweenHandle h = Tweens()
                            .LocalMoveX(*n, 1, 0.5f)
                            .From(0.f)
                            .SetEase(Ease::Linear)
                            .SetLoops(c.loops, c.type)
                            .OnStepComplete([&] { ++steps; })
                            .OnComplete([&] { ++completions; });
        Frames(45);
        EXPECT_NEAR(n->LocalPosition().x, c.at45, 1e-4f);
        // Runs to the last frame of the last loop: 15 more frames for two loops, 45 for three.
        Frames(c.loops * 30 - 45);
        EXPECT_FLOAT_EQ(n->LocalPosition().x, c.atEnd);
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(h.IsActive());
    }
}

TEST_F(TweenTest, LoopsOfNoOrTinyLengthNeitherHangNorOverflow) {
    // One frame holds about 1.7e7 loops of 1e-9 s but 1.7e28 of 1e-30 s, more than a 64-bit
    // integer can count. Divided by the smallest float, the frame time becomes infinite.
    for (float duration : {0.f, 1e-9f, 1e-30f, std::numeric_limits<float>::denorm_min()}) {
        for (LoopType type : {LoopType::Restart, LoopType::Yoyo, LoopType::Incremental}) {
            SCOPED_TRACE(testing::Message() << duration << " type " << static_cast<int>(type));
            Node* n = MakeNode();
            int endlessSteps = 0, finiteSteps = 0, sequenceSteps = 0;
            TweenHandle endless =
                Tweens().LocalMoveX(*n, 1, duration).From(0.f).SetLoops(-1, type).OnStepComplete([&] {
                    ++endlessSteps;
                });
            TweenHandle finite =
                Tweens().Rotate(*n, 1, duration).SetLoops(3, type).OnStepComplete([&] { ++finiteSteps; });
            TweenHandle sequence = Tweens()
                                       .Sequence()
                                       .Append(Tweens().LocalMoveY(*n, 1, duration))
                                       .SetLoops(-1, type)
                                       .OnStepComplete([&] { ++sequenceSteps; });
            Frames(1);
            EXPECT_EQ(finiteSteps, 3) << "finite loops of no length all end at once";
            EXPECT_FALSE(finite.IsActive());
            Frames(29);
            EXPECT_TRUE(endless.IsPlaying());
            EXPECT_TRUE(sequence.IsPlaying());
            // Every loop type holds the target value here, even yoyo and incremental, which would
            // otherwise have no definite place to be.
            EXPECT_FLOAT_EQ(n->LocalPosition().x, 1);
            EXPECT_FLOAT_EQ(n->LocalPosition().y, 1);
            // Endless loops this short count no steps at all, unlike the finite ones above, which
            // report each of their three.
            EXPECT_EQ(endlessSteps, 0);
            EXPECT_EQ(sequenceSteps, 0);
            // Endless tweens never finish by themselves, so they are killed here or they would go
            // on moving through the later cases.
            endless.Kill();
            sequence.Kill();
        }
    }
}

TEST_F(TweenTest, ShortLoopsAreCountedOneByOne) {
    // 1 ms loops under 1/60 s frames: about 16.7 loops a frame, each counted, the parity right.
    Node* n = MakeNode();
    int steps = 0;
    Tweens()
        .LocalMoveX(*n, 1, 0.001f)
        .From(0.f)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo)
        .OnStepComplete([&] { ++steps; });
    Frames(60);
    // One second holds 1000 loops of 1 ms; the margin of one covers rounding in the summed frame
    // times at the last boundary.
    EXPECT_NEAR(steps, 1000, 1);
    // 1 s is a whole number of loops: an even count ends back at the start, an odd one at the end.
    EXPECT_NEAR(n->LocalPosition().x, steps % 2 == 0 ? 0.f : 1.f, 0.02f);
}

TEST_F(TweenTest, InfiniteLoopsRunUntilKilled) {
    Node* n = MakeNode();
    int completions = 0;
    TweenHandle h = Tweens().Rotate(*n, 3, 1.0f).From(0.f).SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] {
        ++completions;
    });
    // 1230 frames are 20.5 s, so twenty loops are done and the next is half-way: 3 * 0.5 = 1.5.
    Frames(60 * 20 + 30);
    EXPECT_TRUE(h.IsPlaying());
    EXPECT_NEAR(n->LocalRotation(), 1.5f, 1e-3f);
    h.Kill();
    Frames(1);
    // Neither the finished loops nor the kill counts as completion.
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(Tweens().Count(), 0u);
}

TEST_F(TweenTest, PausePlayRestartAndComplete) {
    Node* n = MakeNode();
    int completions = 0;
    TweenHandle h = Tweens()
                        .LocalMoveY(*n, 10, 0.5f)
                        .SetEase(Ease::Linear)
                        .SetAutoKill(false)
                        .OnComplete([&] { ++completions; })
                        .Pause();
    // Long enough to finish the move, had it not been paused.
    Frames(30);
    EXPECT_FLOAT_EQ(n->LocalPosition().y, 0);
    h.Play();
    Frames(15);
    EXPECT_NEAR(n->LocalPosition().y, 5, 1e-3f);
    h.Complete();
    // Complete moves the node and calls back inside the call; no frame runs before these checks.
    EXPECT_FLOAT_EQ(n->LocalPosition().y, 10);
    EXPECT_EQ(completions, 1);
    // Kept for reuse: it restarts from its first start value.
    EXPECT_TRUE(h.IsComplete());
    h.Restart();
    // Restart puts the start value back at once, before the next frame.
    EXPECT_FLOAT_EQ(n->LocalPosition().y, 0);
    Frames(30);
    EXPECT_FLOAT_EQ(n->LocalPosition().y, 10);
    EXPECT_EQ(completions, 2);
    // Still alive after its second completion, because automatic killing is off; only the explicit
    // Kill ends it.
    EXPECT_TRUE(h.IsActive());
    h.Kill();
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, KillWithOrWithoutCompleting) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        Node* n = MakeNode();
        int completions = 0;
        TweenHandle h =
            Tweens().Scale(*n, 2.f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        Frames(15);
        h.Kill(complete);
        Frames(30);
        EXPECT_EQ(completions, complete ? 1 : 0);
        // Killed half-way from 1 to 2, the scale stays at 1.5. Killing with completion first jumps
        // to 2 and calls back once.
        EXPECT_FLOAT_EQ(n->LocalScale().x, complete ? 2.f : 1.5f);
    }
}

TEST_F(TweenTest, GenericTargetsTweenThroughGetterAndSetter) {
    // The tweens reach these locals by reference. Both finish on frame 30, before the variables go
    // out of scope.
    float fill = 1;
    Color color{1, 0, 0, 0};
    Tweens().To([&] { return fill; }, [&](float v) { fill = v; }, 0.f, 0.5f).SetEase(Ease::Linear);
    Tweens()
        .To([&] { return color; }, [&](Color c) { color = c; }, Color{0, 0, 1, 1}, 0.5f)
        .SetEase(Ease::Linear);
    Frames(15);
    // The start values come from the getters: after half the time fill has gone from 1 down to
    // 0.5, and alpha from 0 up to 0.5.
    EXPECT_NEAR(fill, 0.5f, 1e-3f);
    EXPECT_NEAR(color.r, 0.5f, 1e-3f);
    EXPECT_NEAR(color.a, 0.5f, 1e-3f);
    Frames(15);
    EXPECT_FLOAT_EQ(fill, 0);
    EXPECT_EQ(color, (Color{0, 0, 1, 1}));
}

TEST_F(TweenTest, WorldMoveUnderAMovedParent) {
    Node* parent = MakeNode("P");
    parent->SetLocalPosition({10, 0});
    parent->SetLocalScale({2, 2});
    Node* child = engine_.CreateNode("C", parent);
    Tweens().MoveY(*child, 4, 0.5f);
    Frames(30);
    EXPECT_NEAR(child->WorldPosition().x, 10, 1e-4f);
    EXPECT_NEAR(child->WorldPosition().y, 4, 1e-4f);
    // The target is in world units. Under a parent scaled by 2 with its y at 0, world 4 is local
    // 2.
    EXPECT_NEAR(child->LocalPosition().y, 2, 1e-4f);
}

// ---- sequences ----

TEST_F(TweenTest, SequenceOrdersAppendJoinInsertIntervalAndCallbacks) {
    std::vector<std::string> events;
    int frame = 0;
    auto note = [&](const char* what) {
        // The text pointer is copied because it is a parameter of the outer lambda and gone when
        // the callback runs. The frame number is taken by reference, so the line shows the frame
        // of the call and not of the setup.
        return [&, what] {
            std::string line = what;
            line += '@';
            line += std::to_string(frame);
            events.push_back(line);
        };
    };
    Node* a = MakeNode("A");
    Node* b = MakeNode("B");
    Node* c = MakeNode("C");
    // Timeline: A runs 0 to 0.5 s, B joins it from 0 to 0.25, and cb1 sits at 0.5. C is inserted
    // from 0.1 to 0.2 without moving the end, then the interval stretches it to 0.7, where cb2
    // sits.
    TweenHandle seq = Tweens().Sequence();
    seq.Append(Tweens().LocalMoveX(*a, 1, 0.5f).OnComplete(note("A")))
        .Join(Tweens().LocalMoveX(*b, 1, 0.25f).OnComplete(note("B")))
        .AppendCallback(note("cb1"))
        .Insert(0.1f, Tweens().LocalMoveX(*c, 1, 0.1f).OnComplete(note("C")))
        .AppendInterval(0.2f)
        .AppendCallback(note("cb2"))
        .OnComplete(note("seq"));
    EXPECT_FLOAT_EQ(seq.Duration(), 0.7f);
    // Uses the variable the callbacks read, so it is already set to the current number when Frame
    // fires them.
    for (frame = 1; frame <= 60; ++frame) {
        engine_.Frame(kFrame);
        if (frame == 1) {
            EXPECT_GT(b->LocalPosition().x, 0) << "a joined tween starts with the one before it";
            EXPECT_EQ(c->LocalPosition().x, 0) << "an inserted tween waits for its time";
        }
    }
    // Times become frames at 60 a second: 0.2 s is 12 and 0.7 s is 42. Where two events share a
    // frame, the element ends before the callback added after it, and the sequence itself comes
    // last.
    const std::vector<std::string> expected = {"C@12", "B@15", "A@30", "cb1@30", "cb2@42", "seq@42"};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(Tweens().Count(), 0u);
}

TEST_F(TweenTest, SequenceElementsStartFromWhereTheOnesBeforeLeftOff) {
    Node* n = MakeNode();
    Tweens()
        .Sequence()
        .Append(Tweens().LocalMoveX(*n, 5, 0))
        .Append(Tweens().LocalMoveX(*n, 6, 0.5f).SetEase(Ease::Linear));
    Frames(1);
    // The first element has no length and puts x at 5. The second reads its start only then, so
    // one frame takes it 1/30 of the way from 5, not from 0.
    EXPECT_NEAR(n->LocalPosition().x, 5 + kFrame / 0.5f, 1e-4f);
    Frames(14);
    EXPECT_NEAR(n->LocalPosition().x, 5.5f, 1e-3f);
}

TEST_F(TweenTest, SequenceLoopsReplayTheTimeline) {
    struct Case {
        const char* name;
        LoopType type;
        int loops;
        Vec2 at39;  // 0.15 s into the second loop
        Vec2 atEnd;
        int startCallbacks;
        int endCallbacks;
    };
    // At frame 39 the second loop is 0.15 s in. Restart has x at 0.15 / 0.25 = 0.6. Yoyo runs back
    // from the end, so y has dropped by 0.6 to 0.4 and x is still 1. Over three yoyo loops each
    // callback lies at one turning point and one outer end, hence 2 calls.
    const Case cases[] = {
        // Each loop starts from the timeline's start values: y is back at 0 before its element starts.
        {"restart", LoopType::Restart, 3, {0.6f, 0}, {1, 1}, 3, 3},
        // Callbacks where the playback turns round fire once, not twice.
        {"yoyo", LoopType::Yoyo, 3, {1, 0.4f}, {1, 1}, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = MakeNode();
        int starts = 0, ends = 0, steps = 0;
        Tweens()
            .Sequence()
            .AppendCallback([&] { ++starts; })
            .Append(Tweens().LocalMoveX(*n, 1, 0.25f).From(0.f).SetEase(Ease::Linear))
            .Append(Tweens().LocalMoveY(*n, 1, 0.25f).From(0.f).SetEase(Ease::Linear))
            .AppendCallback([&] { ++ends; })
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; });
        Frames(39);
        EXPECT_NEAR(n->LocalPosition().x, c.at39.x, 1e-4f);
        EXPECT_NEAR(n->LocalPosition().y, c.at39.y, 1e-4f);
        Frames(c.loops * 30 - 39);
        EXPECT_EQ(n->LocalPosition(), c.atEnd);
        EXPECT_EQ(starts, c.startCallbacks);
        EXPECT_EQ(ends, c.endCallbacks);
        // Steps are counted per loop whatever the direction, so yoyo reports three even though its
        // callbacks fire only twice.
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(Tweens().Count(), 0u);
    }
}

TEST_F(TweenTest, ElementsAddedOutOfOrderPlayInTimeOrder) {
    Node* n = MakeNode();
    // Both end in the same frame: the later one on the timeline has the last word.
    Tweens()
        .Sequence()
        .Insert(0.5f, Tweens().LocalMoveX(*n, 5, 0))
        .Insert(0, Tweens().LocalMoveX(*n, 1, 0.5f).SetEase(Ease::Linear));
    Frames(29);
    EXPECT_LT(n->LocalPosition().x, 1);
    Frames(1);
    EXPECT_FLOAT_EQ(n->LocalPosition().x, 5);
}

TEST_F(TweenTest, KillingASequenceFromAnElementsCallbackStopsItAtOnce) {
    Node* n = MakeNode();
    int elementDone = 0, later = 0;
    TweenHandle seq = Tweens().Sequence();
    // The handle exists before its elements are built, so the callback can name it. The kill comes
    // from the first element's update, before its own completion, so that completion, the joined
    // move and the later callback must all stay silent.
    seq.Append(Tweens().LocalMoveX(*n, 1, 0).OnUpdate([&] { seq.Kill(); }).OnComplete([&] { ++elementDone; }))
        .Join(Tweens().LocalMoveY(*n, 1, 0))
        .AppendCallback([&] { ++later; });
    Frames(5);
    EXPECT_EQ(elementDone, 0);
    EXPECT_EQ(later, 0);
    EXPECT_FLOAT_EQ(n->LocalPosition().y, 0);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, LoopingSquashSequenceComesBackToItsFirstKey) {
    // The shape of a walking squash: set, then there and back, forever.
    Node* body = MakeNode();
    TweenHandle walk = Tweens().Sequence();
    // An element of no length sets the first key at once; one loop then lasts 0.4 s, which is 24
    // frames.
    walk.Append(Tweens().Scale(*body, {1.03f, 0.97f}, 0))
        .Append(Tweens().Scale(*body, {0.97f, 1.03f}, 0.2f))
        .Append(Tweens().Scale(*body, {1.03f, 0.97f}, 0.2f))
        .SetLoops(-1)
        .Pause();
    Frames(5);
    // While paused, not even the first key is applied, although it has no length.
    EXPECT_EQ(body->LocalScale(), (Vec2{1, 1}));
    walk.Play();
    Frames(24 * 10);  // ten whole loops
    // The end of one loop and the start of the next have the same scale, so the value is the same
    // on whichever side of the boundary this frame lands.
    EXPECT_NEAR(body->LocalScale().x, 1.03f, 1e-4f);
    // Half a loop further on, at 0.2 s, the scale is at the opposite key.
    Frames(12);
    EXPECT_NEAR(body->LocalScale().x, 0.97f, 1e-4f);
    EXPECT_TRUE(walk.IsPlaying());
}

TEST_F(TweenTest, DelayedCallWaitsScaledTime) {
    int calls = 0;
    Tweens().DelayedCall(0.5f, [&] { ++calls; });
    Frames(29);
    EXPECT_EQ(calls, 0);
    engine_.SetTimeScale(0);
    Frames(100);
    EXPECT_EQ(calls, 0);
    engine_.SetTimeScale(1);
    // The 29 frames from before the freeze still count, so a single frame more makes up the 0.5 s.
    Frames(1);
    EXPECT_EQ(calls, 1);
}

// ---- lifetimes ----

TEST_F(TweenTest, DestroyedNodeKillsItsTweensSilently) {
    Node* n = MakeNode();
    Node* other = MakeNode("Other");
    int calls = 0;
    auto count = [&] { ++calls; };
    TweenHandle own = Tweens().LocalMove(*n, {5, 5}, 0.5f).OnUpdate(count).OnComplete(count);
    float f = 0;
    // This tween has no node of its own, only a getter and a setter; SetLink is what ties its life
    // to the node.
    TweenHandle linked =
        Tweens().To([&] { return f; }, [&](float v) { f = v; }, 1.f, 0.5f).SetLink(*n).OnComplete(count);
    TweenHandle seq = Tweens().Sequence();
    seq.Append(Tweens().Rotate(*other, 10, 0.2f))
        .Append(Tweens().Rotate(*n, 10, 0.2f))
        .AppendCallback(count)
        .OnComplete(count);
    Frames(3);
    calls = 0;
    n->Destroy();
    Frames(1);  // destroyed at the end of this frame
    // Cleared again because the node lives until the end of that frame, so its tweens could still
    // call back during it.
    calls = 0;
    const float fThen = f;
    Frames(60);
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(f, fThen);
    EXPECT_FALSE(own.IsActive());
    EXPECT_FALSE(linked.IsActive());
    // The sequence would have lasted 24 frames, and its callbacks never ran: losing the node of
    // one element kills it whole, though its other node is still alive.
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(Tweens().Count(), 0u);
    own.Kill(true);  // harmless on a dead tween
}

TEST_F(TweenTest, NodeFreedInsideACallbackIsNeverTouchedAgain) {
    // Outside a scene a destroyed node is freed at once, even from inside a tween's callback.
    auto loose = std::make_unique<Node>("Loose");
    Node* raw = loose.get();
    int after = 0;
    TweenHandle seq = Tweens().Sequence();
    // The callback frees the node while the next element still aims at it. The sequence has to
    // notice this before it starts that element.
    seq.Append(Tweens().LocalMoveX(*raw, 1, 0.1f).OnComplete([&] { loose.reset(); }))
        .Append(Tweens().LocalMoveX(*raw, 2, 0.1f))
        .AppendCallback([&] { ++after; });
    Frames(30);
    EXPECT_EQ(loose, nullptr);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, CallbacksMayCreateAndKillTweens) {
    Node* n = MakeNode();
    std::vector<TweenHandle> made;
    int madeDone = 0, victimDone = 0, selfDone = 0;
    TweenHandle victim = Tweens().Rotate(*n, 5, 1.0f).OnComplete([&] { ++victimDone; });
    // Declared before it is assigned, because the callback refers to the handle itself.
    TweenHandle self;
    self = Tweens().LocalMoveY(*n, 1, 1.0f).OnUpdate([&] { self.Kill(); }).OnComplete([&] { ++selfDone; });
    Tweens().DelayedCall(0.1f, [&] {
        victim.Kill();
        // Enough new tweens to make the manager grow while it is advancing.
        for (int i = 0; i < 200; ++i)
            made.push_back(Tweens().Scale(*n, 2.f, 0.1f).OnComplete([&] { ++madeDone; }));
    });
    // The delayed call fires on the sixth frame, 0.1 s in.
    Frames(6);
    EXPECT_TRUE(made.front().IsActive());
    EXPECT_FLOAT_EQ(n->LocalScale().x, 1) << "tweens made during the advance move from the next frame";
    Frames(6);
    // Counted from the seventh frame, 0.1 s ends on the twelfth, so all 200 finish in this batch.
    EXPECT_EQ(madeDone, 200);
    EXPECT_EQ(victimDone, 0);
    EXPECT_EQ(selfDone, 0);
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(Tweens().Count(), 0u);
}

TEST_F(TweenTest, CompleteAndRestartFromOwnCallbacks) {
    Node* n = MakeNode();
    int completions = 0, updates = 0;
    TweenHandle h;
    h = Tweens()
            .LocalMoveX(*n, 4, 1.0f)
            .OnUpdate([&] {
                if (++updates == 3) h.Complete();
            })
            .OnComplete([&] { ++completions; });
    Frames(3);
    // Completing from inside its own third update reports once: the update under way must not
    // complete it a second time.
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(n->LocalPosition().x, 4);

    int restarts = 0;
    TweenHandle r;
    r = Tweens().LocalMoveY(*n, 1, 0.1f).SetEase(Ease::Linear).OnComplete([&] {
        // Restarting from the completion callback keeps the tween from being dropped. The third
        // completion does not restart it, so three runs of 6 frames end well within the 60.
        if (++restarts < 3) r.Restart();
    });
    Frames(60);
    EXPECT_EQ(restarts, 3);
    EXPECT_FLOAT_EQ(n->LocalPosition().y, 1);
    EXPECT_FALSE(r.IsActive());
}

TEST_F(TweenTest, OldHandlesNeverReachATweenThatReusedTheSlot) {
    Node* n = MakeNode();
    TweenHandle old = Tweens().Rotate(*n, 1, 0.1f);
    Frames(10);
    ASSERT_FALSE(old.IsActive());
    TweenHandle fresh = Tweens().LocalMoveX(*n, 1, 0.5f);
    // These calls go through a handle whose tween has ended. If they reached the newer tween, it
    // would stop short of its target below.
    old.Kill();
    old.Pause();
    Frames(30);
    EXPECT_FLOAT_EQ(n->LocalPosition().x, 1);
    EXPECT_FALSE(old == fresh);
}

TEST(TweenHandleTest, OutlivesItsManager) {
    // Declared outside the engine's scope, so it is still there when the manager behind it is
    // gone.
    TweenHandle h;
    {
        Engine engine;
        Node* n = engine.CreateNode("N");
        h = engine.Tweens().Rotate(*n, 10, 1.0f);
        EXPECT_TRUE(h.IsActive());
    }
    EXPECT_FALSE(h.IsActive());
    // With the manager gone these calls must do nothing, even though one asks for completion and
    // the other for a new run.
    h.Kill(true);
    h.Restart();
}

TEST_F(TweenTest, KillByNodeReachesSequencesHoldingIt) {
    Node* n = MakeNode();
    Node* other = MakeNode("Other");
    int completions = 0;
    Tweens().Rotate(*n, 1, 1.0f);
    Tweens().Sequence().Append(Tweens().Rotate(*other, 1, 0.5f)).Append(Tweens().Scale(*n, 2.f, 0.5f));
    TweenHandle untouched = Tweens().Rotate(*other, 1, 1.0f).OnComplete([&] { ++completions; });
    // The plain rotation counts as one and the sequence as one, although only its second element
    // uses this node.
    EXPECT_EQ(Tweens().Kill(*n), 2u);
    Frames(60);
    EXPECT_EQ(completions, 1);
    // No frame ran before the kill, so the rotation never left 0.
    EXPECT_FLOAT_EQ(n->LocalRotation(), 0);
}

TEST_F(TweenTest, SequenceMisuseIsLoggedAndIgnored) {
    // A second engine with its own manager, needed to offer a tween from outside. It is never
    // stepped.
    Engine elsewhere;
    struct Case {
        const char* name;
        const char* logged;
        bool sequenceRefused;  // else only the offered tween is
        // Makes the sequence (or not) to build on and the tween offered to it.
        std::function<std::pair<TweenHandle, TweenHandle>(TweenManager&, Node&)> make;
    };
    const Case cases[] = {
        {"a sequence that has started", "cannot take elements once it has started", true,
         [this](TweenManager& tw, Node& n) {
             TweenHandle seq = tw.Sequence().Append(tw.Rotate(n, 1, 0.5f));
             // One frame is enough for the sequence to count as started, and far too few to finish
             // it.
             Frames(1);
             return std::pair{seq, tw.Scale(n, 3.f, 0.1f)};
         }},
        {"a killed sequence", "is gone, killed or inside another", true,
         [](TweenManager& tw, Node& n) {
             TweenHandle seq = tw.Sequence().Append(tw.Rotate(n, 1, 0.5f));
             seq.Kill();
             return std::pair{seq, tw.Scale(n, 3.f, 0.1f)};
         }},
        {"a sequence inside another", "is gone, killed or inside another", true,
         [](TweenManager& tw, Node& n) {
             TweenHandle inner = tw.Sequence().Append(tw.Rotate(n, 1, 0.5f));
             // From here the inner sequence belongs to the outer one, and its own handle may no
             // longer add to it.
             tw.Sequence().Append(inner);
             return std::pair{inner, tw.Scale(n, 3.f, 0.1f)};
         }},
        {"a tween that is no sequence", "only a sequence takes elements", true,
         [](TweenManager& tw, Node& n) {
             return std::pair{tw.Rotate(n, 1, 0.5f), tw.Scale(n, 3.f, 0.1f)};
         }},
        {"a tween that has played", "only tweens that have not played", false,
         [this](TweenManager& tw, Node& n) {
             TweenHandle played = tw.Scale(n, 3.f, 0.1f);
             // One frame of the six it lasts: the tween has played but is still alive, so it is
             // refused for the first reason alone.
             Frames(1);
             return std::pair{tw.Sequence().Append(tw.Rotate(n, 1, 0.5f)), played};
         }},
        {"a tween of another engine", "of its own engine", false,
         [&elsewhere](TweenManager& tw, Node& n) {
             Node* there = elsewhere.CreateNode("There");
             return std::pair{tw.Sequence().Append(tw.Rotate(n, 1, 0.5f)),
                              elsewhere.Tweens().Scale(*there, 3.f, 0.1f)};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = MakeNode();
        auto [seq, offered] = c.make(Tweens(), *n);
        const float before = seq.Duration();
        // Opened only after the case is built, so that just the refused calls are counted.
        log::Capture capture;
        seq.Append(offered);
        EXPECT_TRUE(capture.Contains(c.logged));
        EXPECT_EQ(capture.ErrorCount(), 1u);
        EXPECT_FLOAT_EQ(seq.Duration(), before);
        EXPECT_TRUE(offered.IsPlaying()) << "the refused tween is left as it was";
        seq.AppendInterval(1).AppendCallback([] {});
        // A refused sequence logs for the tween, the interval and the callback, which makes 3. If
        // only the tween was at fault, the sequence still takes the other two and grows by the
        // one-second interval.
        EXPECT_EQ(capture.ErrorCount(), c.sequenceRefused ? 3u : 1u);
        EXPECT_FLOAT_EQ(seq.Duration(), c.sequenceRefused ? before : before + 1);
        // Clears both managers, because the next case uses the same two engines.
        Tweens().KillAll();
        elsewhere.Tweens().KillAll();
        Frames(1);
    }
    // A sequence cannot hold itself.
    TweenHandle seq = Tweens().Sequence();
    log::Capture capture;
    seq.Append(seq);
    EXPECT_EQ(capture.ErrorCount(), 1u);
    EXPECT_FLOAT_EQ(seq.Duration(), 0);
}

}  // namespace
}  // namespace engine
