/*
 * Plays one named state at a time as a tween sequence on the animator's node. Keyed clips are
 * wrapped in a builder function, so Play treats both kinds of state alike: it kills the running
 * sequence, makes a new one and lets the state's builder fill it. Triggers are only a lookup from
 * a trigger name to a state name that ends in Play. Enabling plays the default state, while
 * disabling or destroying stops the sequence.
 */
#include "engine/scene/Animator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

TweenHandle KeyTween(TweenManager& tweens, Node& target, Animator::Channel channel, Vec2 value,
                     float duration) {
    switch (channel) {
        case Animator::Channel::LocalPosition:
            return tweens.LocalMove(target, value, duration);
        case Animator::Channel::LocalScale:
            return tweens.Scale(target, value, duration);
        case Animator::Channel::LocalRotation:
            return tweens.Rotate(target, value.x, duration);
        case Animator::Channel::AnchoredPosition:
            return tweens.AnchorPos(target, value, duration);
    }
    return {};
}

// Each key is reached by a tween from the previous one; the first key is set at its time.
void BuildKeyed(const Animator::Clip& clip, TweenHandle& seq, Node& node, TweenManager& tweens) {
    for (const auto& track : clip.tracks) {
        // An empty path animates the animator's own node. A path that finds nothing costs only its
        // own track, and the others still play.
        Node* target = track.path.empty() ? &node : node.Find(track.path);
        if (!target) {
            log::Error("animator on \"" + node.Path() + "\": no node \"" + track.path + "\" for a track");
            continue;
        }
        // The clip is const and may be built many times, so a copy is sorted. The stable sort
        // keeps keys with equal times in the order given, so the later one follows the earlier.
        std::vector<Animator::Key> keys = track.keys;
        std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const auto& k = keys[i];
            if (i == 0) {
                // A tween of zero length sets the value at the key's time, without blending from
                // whatever the node had before.
                seq.Insert(k.time, KeyTween(tweens, *target, track.channel, k.value, 0));
                continue;
            }
            // Keys at 0, 0.2 and 0.5 give a set at 0, a tween inserted at 0 lasting 0.2, and one
            // inserted at 0.2 lasting 0.3. From pins each start to the previous key, so a segment
            // does not depend on where the node happens to be.
            const auto& prev = keys[i - 1];
            TweenHandle t = KeyTween(tweens, *target, track.channel, k.value, k.time - prev.time);
            t.From(prev.value).SetEase(k.ease);
            seq.Insert(prev.time, t);
        }
    }
    if (clip.loop) seq.SetLoops(-1);
}

}  // namespace

void Animator::AddState(std::string name, ClipBuilder build) {
    if (defaultState_.empty()) defaultState_ = name;
    // Worked out after the default has been filled in, so the first state added to an active, idle
    // animator qualifies at once.
    const bool startNow = IsActiveAndEnabled() && current_.empty() && name == defaultState_;
    // Adding a known name replaces its builder in place. A sequence already running was filled by
    // the old builder and carries on until the next Play.
    auto it = std::find_if(states_.begin(), states_.end(), [&](const State& s) { return s.name == name; });
    if (it != states_.end())
        it->build = std::move(build);
    else
        states_.push_back({name, std::move(build)});
    if (startNow) Play(name);
}

void Animator::AddState(std::string name, Clip clip) {
    AddState(std::move(name), [clip = std::move(clip)](TweenHandle& seq, Node& node, TweenManager& tweens) {
        BuildKeyed(clip, seq, node, tweens);
    });
}

void Animator::AddTrigger(std::string trigger, std::string state) {
    for (auto& [t, s] : triggers_)
        if (t == trigger) {
            s = std::move(state);
            return;
        }
    triggers_.emplace_back(std::move(trigger), std::move(state));
}

void Animator::SetDefaultState(std::string state) {
    defaultState_ = std::move(state);
}

const Animator::State* Animator::FindState(std::string_view name) const {
    for (const auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

void Animator::SetTrigger(std::string_view trigger) {
    if (!IsActiveAndEnabled()) return;
    for (const auto& [t, s] : triggers_)
        if (t == trigger) {
            Play(s);
            return;
        }
    log::Error("animator on \"" + GetNode().Path() + "\" has no trigger \"" + std::string(trigger) + "\"");
}

bool Animator::Play(std::string_view name) {
    const State* state = FindState(name);
    if (!state) {
        log::Error("animator on \"" + GetNode().Path() + "\" has no state \"" + std::string(name) + "\"");
        return false;
    }
    clip_.Kill();
    current_ = state->name;
    Engine* engine = GetEngine();
    // Without an engine or a builder the state still becomes current and counts as played, but no
    // sequence runs.
    if (!engine || !state->build) return true;
    TweenManager& tweens = engine->Tweens();
    clip_ = tweens.Sequence();
    clip_.SetLink(GetNode());
    state->build(clip_, GetNode(), tweens);
    // The clip is linked to the node and killed when this animator stops, so it never outlives us.
    clip_.OnComplete([this, finished = state->name] {
        if (!onComplete_) return;
        // Called through a copy, so the callback may replace onComplete_ without destroying the
        // function that is running. The state's name is likewise captured by value, as states_ may
        // change before the clip ends.
        auto fn = onComplete_;
        fn(finished);
    });
    return true;
}

void Animator::Rebind() {
    Stop();
    // Cleared so that no state counts as current if the default cannot be played below.
    current_.clear();
    if (IsActiveAndEnabled() && FindState(defaultState_)) Play(defaultState_);
}

void Animator::Stop() {
    // current_ is left alone, so CurrentState still names the stopped state.
    clip_.Kill();
    clip_ = {};
}

void Animator::OnEnable() {
    // Checked first because Play logs an error for an unknown state, and an animator may be
    // enabled before its states are added.
    if (FindState(defaultState_)) Play(defaultState_);
}

void Animator::OnDisable() {
    Stop();
}

void Animator::OnDestroy() {
    Stop();
}

}  // namespace engine
