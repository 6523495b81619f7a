/*
 * Drives an Animator in steps of 1/60 s and checks the node values, current state and completion
 * reports that result. The fixture registers states and triggers on an inactive panel, so nothing
 * plays until a test activates it, which starts the default state. Frame counts stand for clip
 * time: 15 frames are 0.25 s, half of Open. Completions gather in finished_ in the order they are
 * reported, so a clip that was cut shows up as a missing name. The looping clip is tested with its
 * own engine, outside the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr float kFrame = 1.f / 60.f;

// A pop-up with a closed idle state, "Open" (scale up over 0.5 s) and "Close" (scale down over 0.3 s),
// and a keyed clip that moves a child.
class AnimatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        panel_ = engine_.CreateNode("Panel");
        lid_ = engine_.CreateNode("Lid", panel_);
        panel_->SetActive(false);
        animator_ = panel_->AddComponent<Animator>();
        animator_->AddState("Idle", [](TweenHandle& clip, Node& node, TweenManager& tweens) {
            clip.Append(tweens.Scale(node, 0.f, 0));
        });
        animator_->AddState("Open", [](TweenHandle& clip, Node& node, TweenManager& tweens) {
            clip.Append(tweens.Scale(node, 1.f, 0.5f).From(0.f).SetEase(Ease::Linear));
        });
        animator_->AddState("Close", [](TweenHandle& clip, Node& node, TweenManager& tweens) {
            clip.Append(tweens.Scale(node, 0.f, 0.3f).SetEase(Ease::Linear));
        });
        Animator::Clip lift;
        // The keys stand out of time order, yet the track is expected to run through 0, 1 and 2 at
        // 0 s, 0.2 s and 0.4 s.
        lift.tracks.push_back(
            {"Lid",
             Animator::Channel::LocalPosition,
             {{0.4f, {0, 2}, Ease::Linear}, {0, {0, 0}, Ease::Linear}, {0.2f, {0, 1}, Ease::Linear}}});
        lift.tracks.push_back({"", Animator::Channel::LocalRotation, {{0, {0, 0}}, {0.4f, {30, 0}}}});
        animator_->AddState("Lift", lift);
        animator_->AddTrigger("Open", "Open");
        animator_->AddTrigger("Close", "Close");
        // Differs from "Open" only in case, so trigger names must be matched exactly.
        animator_->AddTrigger("open", "Lift");
        animator_->OnStateComplete([this](const std::string& s) { finished_.push_back(s); });
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_.Frame(kFrame);
    }

    Engine engine_;
    Node* panel_ = nullptr;
    Node* lid_ = nullptr;
    Animator* animator_ = nullptr;
    std::vector<std::string> finished_;
};

TEST_F(AnimatorTest, TriggersPlayTheirStatesAndReportCompletion) {
    panel_->SetActive(true);
    EXPECT_EQ(animator_->CurrentState(), "Idle");
    // The zero-length Idle clip needs this one frame to complete; without it, Idle would not head
    // the expected list below.
    Frames(1);
    EXPECT_FLOAT_EQ(panel_->LocalScale().x, 0);

    animator_->SetTrigger("Open");
    EXPECT_EQ(animator_->CurrentState(), "Open");
    Frames(15);
    EXPECT_NEAR(panel_->LocalScale().x, 0.5f, 1e-3f);
    Frames(15);
    EXPECT_FLOAT_EQ(panel_->LocalScale().x, 1);
    EXPECT_FALSE(animator_->IsPlaying());
    EXPECT_EQ(animator_->CurrentState(), "Open") << "the state stays current after its clip";

    animator_->SetTrigger("Close");
    Frames(18);
    EXPECT_FLOAT_EQ(panel_->LocalScale().x, 0);
    const std::vector<std::string> expected = {"Idle", "Open", "Close"};
    EXPECT_EQ(finished_, expected);
}

// Idle is missing from the report because no frame runs before the first trigger, and Open because
// it is cut. The scale stands at 0.5 by then, and 9 of Close's 18 frames bring that to 0.25.
TEST_F(AnimatorTest, ANewTriggerCutsTheRunningClip) {
    panel_->SetActive(true);
    animator_->SetTrigger("Open");
    Frames(15);
    animator_->SetTrigger("Close");
    Frames(9);  // half of Close, which starts from where Open was cut
    EXPECT_NEAR(panel_->LocalScale().x, 0.25f, 1e-3f);
    Frames(20);
    const std::vector<std::string> expected = {"Close"};
    EXPECT_EQ(finished_, expected);
}

TEST_F(AnimatorTest, KeyedTracksMoveChildrenThroughTheirKeys) {
    panel_->SetActive(true);
    animator_->SetTrigger("open");
    Frames(6);  // 0.1 s: half-way from the first key to the second
    EXPECT_NEAR(lid_->LocalPosition().y, 0.5f, 1e-3f);
    // The angle runs from 0 to 30 over 0.4 s, so a quarter of the way gives 7.5.
    EXPECT_NEAR(panel_->LocalRotation(), 7.5f, 1e-3f);
    Frames(12);  // 0.3 s
    EXPECT_NEAR(lid_->LocalPosition().y, 1.5f, 1e-3f);
    Frames(6);
    EXPECT_FLOAT_EQ(lid_->LocalPosition().y, 2);
    EXPECT_FLOAT_EQ(panel_->LocalRotation(), 30);
    const std::vector<std::string> expected = {"Lift"};
    EXPECT_EQ(finished_, expected);
}

TEST_F(AnimatorTest, ActivationPlaysTheDefaultStateAndDisablingStopsTheClip) {
    animator_->SetDefaultState("Open");
    panel_->SetActive(true);
    Frames(15);
    panel_->SetActive(false);
    // The scale reached when the clip stopped; 30 more frames would finish Open if it were still
    // running.
    const float cut = panel_->LocalScale().x;
    Frames(30);
    EXPECT_FLOAT_EQ(panel_->LocalScale().x, cut);
    EXPECT_TRUE(finished_.empty());

    // Triggers on an inactive animator are dropped; activation starts the default state anew.
    animator_->SetTrigger("Close");
    panel_->SetActive(true);
    EXPECT_EQ(animator_->CurrentState(), "Open");
    Frames(1);
    // One frame into a fresh 0.5 s clip is about 0.033; going on from the cut would give over 0.5.
    EXPECT_NEAR(panel_->LocalScale().x, kFrame / 0.5f, 1e-4f);
    Frames(29);
    const std::vector<std::string> expected = {"Open"};
    EXPECT_EQ(finished_, expected);
}

TEST_F(AnimatorTest, RebindRestartsTheDefaultState) {
    panel_->SetActive(true);
    animator_->SetTrigger("Open");
    Frames(30);
    // Open has ended at scale 1, so the 0 read below shows that Idle's clip really runs again.
    animator_->Rebind();
    EXPECT_EQ(animator_->CurrentState(), "Idle");
    Frames(1);
    EXPECT_FLOAT_EQ(panel_->LocalScale().x, 0);
}

TEST_F(AnimatorTest, UnknownNamesLogAnErrorAndChangeNothing) {
    panel_->SetActive(true);
    animator_->SetTrigger("Open");
    log::Capture capture;
    animator_->SetTrigger("Wobble");
    EXPECT_FALSE(animator_->Play("Spin"));
    EXPECT_TRUE(capture.Contains("has no trigger \"Wobble\""));
    EXPECT_TRUE(capture.Contains("has no state \"Spin\""));
    EXPECT_EQ(animator_->CurrentState(), "Open");
    Frames(30);
    EXPECT_FLOAT_EQ(panel_->LocalScale().x, 1);
}

TEST_F(AnimatorTest, DestroyingTheNodeMidClipEndsItQuietly) {
    panel_->SetActive(true);
    animator_->SetTrigger("open");
    // Three frames leave the 0.4 s clip running, so its tweens must go with the node and no
    // completion may be reported.
    Frames(3);
    panel_->Destroy();
    Frames(30);
    EXPECT_TRUE(finished_.empty());
    EXPECT_EQ(engine_.Tweens().Count(), 0u);
}

TEST(AnimatorLoopTest, LoopingClipNeverCompletes) {
    Engine engine;
    Node* n = engine.CreateNode("Flag");
    auto* a = n->AddComponent<Animator>();
    int completions = 0;
    a->OnStateComplete([&](const std::string&) { ++completions; });
    Animator::Clip wave;
    wave.loop = true;
    wave.tracks.push_back(
        {"", Animator::Channel::LocalRotation, {{0, {0, 0}}, {0.25f, {10, 0}}, {0.5f, {0, 0}}}});
    a->AddState("Wave", wave);  // the first state is the default and starts on an active node
    // 600 frames are 20 rounds of 0.5 s, and the other 15 end at the 0.25 s key, where the angle
    // is 10.
    for (int i = 0; i < 600 + 15; ++i) engine.Frame(kFrame);
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_NEAR(n->LocalRotation(), 10, 1e-3f);
    EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace engine
