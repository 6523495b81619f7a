/*
 * Moves values over time: a tween interpolates from a start to a target through an easing curve,
 * and a sequence plays tweens and callbacks along a timeline. Handles name a TweenCore by slot and
 * generation and look it up again when used. Advance steps the top-level tweens through Run and
 * Step, and a sequence hands its playhead down through PlaySpan and GotoChild to its elements.
 * Callbacks may kill, finish or restart tweens meanwhile, so a kill only sets flags, and Collect
 * frees the cores at the end of Advance.
 */
#include "engine/scene/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Contract.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Weak.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;
// Frame deltas are floats: a 0.5 s tween under 1/60 s frames must end on frame 30, not 31.
constexpr double kEps = 1e-5;
// A loop shorter than the tolerance cannot be told from none, and counting loops that short
// would mean millions of callbacks a frame and loop numbers past any integer.
constexpr double kMinLoop = kEps;
// Endless loops count on from their start; this keeps the count a valid integer for ever.
constexpr double kMaxLoopIndex = 1e18;

// Four parabolas that meet at 1. The first reaches it at t = 1/2.75, as 7.5625 / 2.75² = 1; the
// later ones dip to 0.75, 0.9375 and 0.984375. Each offset moves t to the centre of its own arc,
// so changing one constant alone makes the curve jump.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Pow(float b, int e) {
    float r = 1;
    for (int i = 0; i < e; ++i) r *= b;
    return r;
}

// In, out and in-out of t^e.
float PowIn(float t, int e) {
    return Pow(t, e);
}
// The in curve turned round: t = 0.25 with e = 2 gives 1 - 0.75 * 0.75 = 0.4375.
float PowOut(float t, int e) {
    return 1 - Pow(1 - t, e);
}
// The factor 2^(e-1) makes the halves meet at 0.5: for e = 3 and t = 0.5 the first form gives 4 *
// 0.125 = 0.5, and the second 1 - 1/2.
float PowInOut(float t, int e) {
    return t < 0.5f ? Pow(2.f, e - 1) * Pow(t, e) : 1 - Pow(-2 * t + 2, e) / 2;
}

}  // namespace

// Maps progress t to eased progress; s matters only to the Back curves. The ends are returned
// exactly, because some formulas miss them: InExpo at 0 would give 2^-10, about 0.001, and a
// finished tween would stop just off its target. In between, the Back and Elastic curves leave the
// range 0 to 1.
float EaseValue(Ease ease, float t, float s) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return PowIn(t, 2);
        case Ease::OutQuad:
            return PowOut(t, 2);
        case Ease::InOutQuad:
            return PowInOut(t, 2);
        case Ease::InCubic:
            return PowIn(t, 3);
        case Ease::OutCubic:
            return PowOut(t, 3);
        case Ease::InOutCubic:
            return PowInOut(t, 3);
        case Ease::InQuart:
            return PowIn(t, 4);
        case Ease::OutQuart:
            return PowOut(t, 4);
        case Ease::InOutQuart:
            return PowInOut(t, 4);
        case Ease::InQuint:
            return PowIn(t, 5);
        case Ease::OutQuint:
            return PowOut(t, 5);
        case Ease::InOutQuint:
            return PowInOut(t, 5);
        case Ease::InExpo:
            return std::exp2(10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InElastic:
            // The phase 10.75 puts the sine at its trough when t = 1: (10 - 10.75) * 2π/3 is -π/2,
            // so the result there is 1.
            return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
        case Ease::OutElastic:
            return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1;
        case Ease::InOutElastic: {
            const float c = 2 * kPi / 4.5f;
            // Both halves give 0.5 in the middle: (10 - 11.125) * c is -π/2, where the sine is -1.
            return t < 0.5f ? -(std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                            : (std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125f) * c)) / 2 + 1;
        }
        case Ease::InBack:
            // Dips below 0 before it rises, and further for a larger s: with s = 1 and t = 0.25 it
            // is 2 * 0.015625 - 0.0625 = -0.03125.
            return (s + 1) * t * t * t - s * t * t;
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + (s + 1) * u * u * u + s * u * u;
        }
        case Ease::InOutBack: {
            const float c = s * 1.525f;
            return t < 0.5f ? (4 * t * t * ((c + 1) * 2 * t - c)) / 2
                            : ((2 * t - 2) * (2 * t - 2) * ((c + 1) * (2 * t - 2) + c) + 2) / 2;
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half is a bounce squeezed to half size: t = 0.25 gives (1 - OutBounce(0.5)) / 2
            // = (1 - 0.765625) / 2, about 0.117.
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case Ease::Count:
            break;
    }
    return t;
}

namespace detail {

// What a tween drives. Generic goes through the get and set functions; the others go straight to
// the linked node in Read and Apply. A new value needs a case in both, and in CompsOf if it has
// two components.
enum class Prop : std::uint8_t {
    Generic,
    LocalPos,
    LocalPosX,
    LocalPosY,
    WorldPos,
    WorldPosX,
    WorldPosY,
    LocalScale,
    LocalRotation,
    AnchorPos,
    AnchorPosX,
    AnchorPosY,
};

enum class Kind : std::uint8_t { Value, Sequence };

struct TweenCore;

// One element of a sequence: a tween, or a callback when tween is null.
struct Child {
    TweenCore* tween = nullptr;
    std::function<void()> callback;
    // Seconds on the sequence's timeline. For a tween the span covers its delay and all its loops;
    // for a callback both ends are equal.
    double start = 0;
    double end = 0;
};

// The fields read every frame come first, so that a playing tween touches two cache lines.
struct alignas(64) TweenCore {
    bool killed = false;
    // Belongs to a sequence, which moves it. Advance skips it, and ResolveTop refuses it, so its
    // settings can no longer be changed through a handle.
    bool nested = false;
    bool paused = false;
    // Reached its end. With autoKill off the tween stays in this state, skipped by Advance, until
    // Restart clears it.
    bool completed = false;
    bool unscaled = false;
    // Set by Begin and kept through a restart, so the start value is read once in a tween's life.
    bool started = false;
    bool fast = false;  // a started value tween past its delay, with no per-frame callback
    bool linked = false;
    Kind kind = Kind::Value;
    Prop prop = Prop::Generic;
    std::uint8_t comps = 1;
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    // Index of the loop last shown; Step compares it with the new one to see how many loop ends
    // were passed.
    std::int64_t loop = 0;
    double duration = 0;  // one loop; for a sequence the length of its timeline
    // Set by Begin; 0 marks a loop too short to divide by, which RenderValueOn shows at its end.
    double invDuration = 0;
    double loopTime = 0;  // value tween: time into the current loop
    double elapsed = 0;   // top level: time played, delay included
    float from[4]{};
    float to[4]{};
    // Weak, as the node may go first. For a node property this is also the target that Read and
    // Apply use.
    Weak<Node> link;

    float delay = 0;
    int loops = 1;
    float overshoot = kDefaultOvershoot;
    std::uint32_t slot = 0;
    // Raised each time the slot is freed, so that handles to the earlier tween no longer match.
    std::uint32_t generation = 0;
    bool inUse = false;
    bool autoKill = true;
    bool fromSet = false;
    bool busy = false;       // being stepped: controls from its callbacks are applied afterwards
    bool childDone = false;  // inside a sequence: its end has been reached
    // This and restartRequested are set while the tween is busy, and Run acts on them once the
    // step is over.
    bool finishRequested = false;
    bool restartRequested = false;
    // Cleared by AddChild and restored by Begin, so elements are sorted once, before the first
    // play.
    bool sorted = true;
    double prevLocal = -1;  // sequence: playhead within the current loop; -1 before its start
    double lastStart = 0;   // sequence: where Join places the next element
    std::function<void(float*)> get;
    std::function<void(const float*)> set;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::vector<Child> children;
    // Links up to the holding sequence; Resolve follows it to the top to see whether the whole
    // tree still lives.
    TweenCore* parent = nullptr;
};

}  // namespace detail

using detail::Child;
using detail::Kind;
using detail::Prop;
using detail::TweenCore;

namespace {

// For node properties only in effect: the To overloads set comps themselves, as Generic would give
// 1 here.
std::uint8_t CompsOf(Prop p) {
    switch (p) {
        case Prop::LocalPos:
        case Prop::WorldPos:
        case Prop::LocalScale:
        case Prop::AnchorPos:
            return 2;
        default:
            return 1;
    }
}

// Fetches the current value as the start. A target without a getter or with a dead node leaves v
// as it was.
void Read(TweenCore& t, float* v) {
    if (t.prop == Prop::Generic) {
        if (t.get) t.get(v);
        return;
    }
    Node* n = t.link.Get();
    if (!n) return;
    switch (t.prop) {
        case Prop::Generic:
            break;
        case Prop::LocalPos:
        case Prop::LocalPosX:
        case Prop::LocalPosY: {
            const Vec2 p = n->LocalPosition();
            // A single-axis property has one component, so its coordinate has to be in v[0];
            // LocalPosY therefore puts y there. The second slot matters only to the two-component
            // form.
            v[0] = t.prop == Prop::LocalPosY ? p.y : p.x;
            v[1] = p.y;
            break;
        }
        case Prop::WorldPos:
        case Prop::WorldPosX:
        case Prop::WorldPosY: {
            const Vec2 p = n->WorldPosition();
            v[0] = t.prop == Prop::WorldPosY ? p.y : p.x;
            v[1] = p.y;
            break;
        }
        case Prop::LocalScale: {
            const Vec2 s = n->LocalScale();
            v[0] = s.x;
            v[1] = s.y;
            break;
        }
        case Prop::LocalRotation:
            v[0] = n->LocalRotation();
            break;
        case Prop::AnchorPos:
        case Prop::AnchorPosX:
        case Prop::AnchorPosY: {
            const Vec2 p = n->EnsureRect().anchoredPosition;
            v[0] = t.prop == Prop::AnchorPosY ? p.y : p.x;
            v[1] = p.y;
            break;
        }
    }
}

// n: the linked node, already checked to be alive (unused for generic targets).
[[gnu::always_inline]] inline void Apply(TweenCore& t, Node* n, const float* v) {
    if (t.prop == Prop::Generic) {
        if (t.set) t.set(v);
        return;
    }
    if (!n) return;
    switch (t.prop) {
        case Prop::Generic:
            break;
        case Prop::LocalPos:
            n->SetLocalPosition({v[0], v[1]});
            break;
        case Prop::LocalPosX:
            // The other axis is read back now and not remembered, so that separate X and Y tweens
            // can run on one node without undoing each other.
            n->SetLocalPosition({v[0], n->LocalPosition().y});
            break;
        case Prop::LocalPosY:
            n->SetLocalPosition({n->LocalPosition().x, v[0]});
            break;
        case Prop::WorldPos:
            n->SetWorldPosition({v[0], v[1]});
            break;
        case Prop::WorldPosX:
            n->SetWorldPosition({v[0], n->WorldPosition().y});
            break;
        case Prop::WorldPosY:
            n->SetWorldPosition({n->WorldPosition().x, v[0]});
            break;
        case Prop::LocalScale:
            n->SetLocalScale({v[0], v[1]});
            break;
        case Prop::LocalRotation:
            n->SetLocalRotation(v[0]);
            break;
        case Prop::AnchorPos:
            n->EnsureRect().anchoredPosition = {v[0], v[1]};
            break;
        case Prop::AnchorPosX:
            n->EnsureRect().anchoredPosition.x = v[0];
            break;
        case Prop::AnchorPosY:
            n->EnsureRect().anchoredPosition.y = v[0];
            break;
    }
}

// linked tells a tween that never had a node from one whose node is gone.
bool OwnLinkDead(const TweenCore& t) {
    return t.linked && !t.link.Get();
}

// A sequence dies with any node one of its tweens is linked to.
bool LinkDead(const TweenCore& t) {
    if (OwnLinkDead(t)) return true;
    for (const Child& c : t.children)
        if (c.tween && LinkDead(*c.tween)) return true;
    return false;
}

// Looks through nested sequences too, so that Kill for a node finds the top-level tween that holds
// the match.
bool LinksTo(const TweenCore& t, const Node& node) {
    if (t.linked && t.link.Get() == &node) return true;
    for (const Child& c : t.children)
        if (c.tween && LinksTo(*c.tween, node)) return true;
    return false;
}

struct Place {
    std::int64_t loop;
    double local;  // time into that loop, 0 .. duration
};

// Odd loops of a yoyo run back: loop 0 forward, loop 1 backward, loop 2 forward.
bool Backward(const TweenCore& t, std::int64_t loop) {
    return t.loopType == LoopType::Yoyo && (loop & 1);
}

double TotalLength(const TweenCore& t) {
    return t.duration * t.loops;
}  // finite loops only

// Endless tweens, with loops at -1, never reach an end here; they end by Complete or a kill.
bool ReachesEnd(const TweenCore& t, double pos) {
    return t.loops >= 0 && pos + kEps >= TotalLength(t);
}

// Must hold before anything divides by duration.
bool HasLength(const TweenCore& t) {
    return t.duration >= kMinLoop;
}

// Turns time after the delay into a loop and a time within it. With duration 0.5 and 3 loops, pos
// 1.2 gives loop 2 at 0.2, while pos 1.5 gives loop 2 at 0.5, not a loop 3. A tween without length
// goes straight to its last loop. With finish, an endless tween goes to the end of the loop it is
// in.
Place Locate(const TweenCore& t, double pos, bool finish) {
    if (!HasLength(t)) return {std::max(t.loops, 1) - 1, 0};
    if (t.loops >= 0 && (finish || ReachesEnd(t, pos))) return {t.loops - 1, t.duration};
    // Just short of a loop boundary counts as on it.
    const double loops = std::floor((pos + kEps) / t.duration);
    const auto k = static_cast<std::int64_t>(std::clamp(loops, 0.0, kMaxLoopIndex));
    if (finish) return {k, t.duration};
    // The tolerance can choose a loop that starts slightly after pos, which would give a negative
    // time; that becomes 0.
    return {k, std::max(0.0, pos - static_cast<double>(k) * t.duration)};
}

// Inlined: it is most of the per-frame cost of a tween.
[[gnu::always_inline]] inline void RenderValueOn(TweenCore& t, Node* n, Place at) {
    float p = t.invDuration > 0 ? static_cast<float>(at.local * t.invDuration) : 1.f;
    if (Backward(t, at.loop)) p = 1 - p;
    float e = t.ease == Ease::Linear ? p : EaseValue(t.ease, p, t.overshoot);
    // Each loop starts where the last one ended: from 0 to 10, halfway through loop 2, e is 2.5
    // and the value 25.
    if (t.loopType == LoopType::Incremental) e += static_cast<float>(at.loop);
    float v[4];
    v[0] = t.from[0] + (t.to[0] - t.from[0]) * e;
    // Computes all the remaining lanes whatever comps is; the setter picks out those it uses.
    if (t.comps > 1)
        for (int i = 1; i < 4; ++i) v[i] = t.from[i] + (t.to[i] - t.from[i]) * e;
    Apply(t, n, v);
}

void RenderValue(TweenCore& t, Place at) {
    RenderValueOn(t, t.prop == Prop::Generic ? nullptr : t.link.Get(), at);
}

void Begin(TweenCore& t) {
    t.started = true;
    t.invDuration = HasLength(t) ? 1 / t.duration : 0;
    // Read at the first step after the delay, not at creation, so the tween sets off from wherever
    // its target is by then. A value given through From takes its place.
    if (t.kind == Kind::Value && !t.fromSet) Read(t, t.from);
    if (t.kind == Kind::Sequence) {
        if (!t.sorted) {
            // Elements starting together keep the order they were added in.
            std::stable_sort(t.children.begin(), t.children.end(),
                             [](const Child& a, const Child& b) { return a.start < b.start; });
            t.sorted = true;
        }
        // Before 0, so that a callback placed at 0 lies after the playhead and is called.
        t.prevLocal = -1;
    }
}

// Puts every element of a sequence back to its start, latest first, without callbacks.
void Rewind(TweenCore& s) {
    // Going backwards lets the earliest element write last. If two tweens move one node from 0 to
    // 5 and then 5 to 9, the node ends at 0, not 5.
    for (std::size_t i = s.children.size(); i-- > 0;) {
        TweenCore* c = s.children[i].tween;
        if (!c) continue;
        c->childDone = false;
        // An element that never started has not read its start value, so showing it would write a
        // value the target never had.
        if (!c->started || OwnLinkDead(*c)) continue;
        if (c->kind == Kind::Value)
            RenderValue(*c, {0, 0});
        else
            Rewind(*c);
    }
    s.prevLocal = -1;
}

}  // namespace

// ---- handle ----

TweenCore* TweenHandle::Resolve() const {
    // alive_ must be tested before slots_ is touched, since manager_ may point to a destroyed
    // manager.
    if (!manager_ || alive_.expired() || slot_ >= manager_->slots_.size()) return nullptr;
    TweenCore* t = manager_->slots_[slot_].get();
    if (!t->inUse || t->generation != generation_) return nullptr;
    const TweenCore* top = t;
    while (top->parent) top = top->parent;
    // Answers null as soon as the tree is killed or a linked node is gone, even though the core
    // stays until Collect.
    if (top->killed || LinkDead(*top)) return nullptr;
    return t;
}

// Settings and controls go through here, so on a nested tween they have no effect.
TweenCore* TweenHandle::ResolveTop() const {
    TweenCore* t = Resolve();
    return t && !t->nested ? t : nullptr;
}

TweenCore* TweenHandle::SequenceToBuild() const {
    TweenCore* s = ResolveTop();
    TARNWICK_CHECK(s, "tween: this sequence is gone, killed or inside another; it takes no elements",
                   nullptr);
    TARNWICK_CHECK(s->kind == Kind::Sequence, "tween: only a sequence takes elements", nullptr);
    TARNWICK_CHECK(!s->started, "tween: a sequence cannot take elements once it has started playing",
                   nullptr);
    return s;
}

bool TweenHandle::IsActive() const {
    return Resolve() != nullptr;
}

// A nested tween counts as playing while its top-level sequence does, even outside its own span on
// the timeline.
bool TweenHandle::IsPlaying() const {
    const TweenCore* t = Resolve();
    if (!t) return false;
    while (t->parent) t = t->parent;
    return !t->paused && !t->completed;
}

bool TweenHandle::IsComplete() const {
    const TweenCore* t = Resolve();
    return t && (t->completed || (t->nested && t->childDone));
}

float TweenHandle::Duration() const {
    const TweenCore* t = Resolve();
    return t ? static_cast<float>(t->duration) : 0.f;
}

float TweenHandle::Elapsed() const {
    const TweenCore* t = Resolve();
    return t ? static_cast<float>(t->elapsed) : 0.f;
}

TweenHandle& TweenHandle::SetEase(Ease ease, float overshoot) {
    TARNWICK_CHECK(ease < Ease::Count, "tween: no such ease", *this);
    if (auto* t = ResolveTop()) {
        t->ease = ease;
        t->overshoot = overshoot;
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto* t = ResolveTop()) {
        t->delay = std::max(0.f, seconds);
        // Sends the next frame through Step, which takes the delay into account; the fast path
        // does not look at it.
        t->fast = false;
    }
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (auto* t = ResolveTop()) {
        // Any negative count means endless and is stored as -1; 0 becomes 1.
        t->loops = loops < 0 ? -1 : std::max(loops, 1);
        t->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool unscaled) {
    if (auto* t = ResolveTop()) t->unscaled = unscaled;
    return *this;
}

TweenHandle& TweenHandle::SetLink(Node& node) {
    if (auto* t = ResolveTop()) {
        t->link = Weak<Node>(&node);
        t->linked = true;
    }
    return *this;
}

TweenHandle& TweenHandle::SetAutoKill(bool autoKill) {
    if (auto* t = ResolveTop()) t->autoKill = autoKill;
    return *this;
}

TweenHandle& TweenHandle::From(float value) {
    if (auto* t = ResolveTop(); t && t->kind == Kind::Value) {
        // Fills all four components, so a single number also serves as the start of a Vec2 or
        // Color tween.
        std::fill(t->from, t->from + 4, value);
        t->fromSet = true;
    }
    return *this;
}

TweenHandle& TweenHandle::From(Vec2 value) {
    if (auto* t = ResolveTop(); t && t->kind == Kind::Value) {
        t->from[0] = value.x;
        t->from[1] = value.y;
        t->fromSet = true;
    }
    return *this;
}

TweenHandle& TweenHandle::From(Color value) {
    if (auto* t = ResolveTop(); t && t->kind == Kind::Value) {
        t->from[0] = value.r;
        t->from[1] = value.g;
        t->from[2] = value.b;
        t->from[3] = value.a;
        t->fromSet = true;
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    if (auto* t = ResolveTop()) t->onComplete = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> fn) {
    if (auto* t = ResolveTop()) {
        t->onUpdate = std::move(fn);
        // The fast path calls nothing, so it has to be left; Step turns it on again only if there
        // is no update callback.
        t->fast = false;
    }
    return *this;
}

TweenHandle& TweenHandle::OnStepComplete(std::function<void()> fn) {
    if (auto* t = ResolveTop()) t->onStepComplete = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::Append(const TweenHandle& tween) {
    if (auto* s = SequenceToBuild()) manager_->AddChild(*s, &tween, s->duration, {});
    return *this;
}

TweenHandle& TweenHandle::Join(const TweenHandle& tween) {
    // Starts together with the element added last, whichever call added it: after Insert at 2,
    // Join also places at 2.
    if (auto* s = SequenceToBuild()) manager_->AddChild(*s, &tween, s->lastStart, {});
    return *this;
}

TweenHandle& TweenHandle::Insert(float atTime, const TweenHandle& tween) {
    if (auto* s = SequenceToBuild()) manager_->AddChild(*s, &tween, atTime, {});
    return *this;
}

TweenHandle& TweenHandle::AppendInterval(float seconds) {
    // Only the length grows; lastStart stays. After a 2 s tween at 0 and an interval of 1, Append
    // places at 3, but Join still at 0.
    if (auto* s = SequenceToBuild()) s->duration += std::max(0.f, seconds);
    return *this;
}

TweenHandle& TweenHandle::PrependInterval(float seconds) {
    auto* s = SequenceToBuild();
    if (!s) return *this;
    const double d = std::max(0.f, seconds);
    for (Child& c : s->children) {
        c.start += d;
        c.end += d;
    }
    s->duration += d;
    // Moved with the elements, so that a later Join still lines up with the last one.
    s->lastStart += d;
    return *this;
}

TweenHandle& TweenHandle::AppendCallback(std::function<void()> fn) {
    if (auto* s = SequenceToBuild()) manager_->AddChild(*s, nullptr, s->duration, std::move(fn));
    return *this;
}

TweenHandle& TweenHandle::InsertCallback(float atTime, std::function<void()> fn) {
    if (auto* s = SequenceToBuild()) manager_->AddChild(*s, nullptr, atTime, std::move(fn));
    return *this;
}

TweenHandle& TweenHandle::Pause() {
    if (auto* t = ResolveTop()) t->paused = true;
    return *this;
}

TweenHandle& TweenHandle::Play() {
    if (auto* t = ResolveTop()) t->paused = false;
    return *this;
}

TweenHandle& TweenHandle::Restart() {
    if (auto* t = ResolveTop()) manager_->RestartCore(*t);
    return *this;
}

void TweenHandle::Kill(bool complete) {
    if (auto* t = ResolveTop()) manager_->KillCore(*t, complete);
}

void TweenHandle::Complete() {
    auto* t = ResolveTop();
    if (!t || t->completed) return;
    // Stepping a tween from inside its own step would nest the two, so the finish is left to Run.
    if (t->busy)
        t->finishRequested = true;
    else
        manager_->Run(*t, t->elapsed, true);
}

// ---- manager ----

TweenManager::TweenManager() : alive_(std::make_shared<char>(0)) {}
// Once alive_ is gone, the weak pointers in the handles expire and Resolve answers null.
TweenManager::~TweenManager() = default;

// Reuses a freed slot before adding one. Cores are held by pointer, so references to them stay
// valid when a callback creates tweens and slots_ grows.
TweenCore& TweenManager::Make() {
    TweenCore* t;
    if (!free_.empty()) {
        t = slots_[free_.back()].get();
        free_.pop_back();
    } else {
        slots_.push_back(std::make_unique<TweenCore>());
        t = slots_.back().get();
        t->slot = static_cast<std::uint32_t>(slots_.size() - 1);
    }
    t->inUse = true;
    active_.push_back(t);
    return *t;
}

TweenHandle TweenManager::HandleOf(const TweenCore& t) {
    return TweenHandle(this, alive_, t.slot, t.generation);
}

TweenCore& TweenManager::MakeNodeTween(Node& node, std::uint8_t prop, float duration) {
    TweenCore& t = Make();
    t.prop = static_cast<Prop>(prop);
    t.comps = CompsOf(t.prop);
    t.duration = std::max(0.f, duration);
    t.link = Weak<Node>(&node);
    t.linked = true;
    return t;
}

// Wraps the typed functions to work on a float array, so that Read and Apply serve every value
// type. The getter is not called yet; Begin does that. Without a getter or From, the start stays
// 0.
TweenHandle TweenManager::To(std::function<float()> get, std::function<void(float)> set, float end,
                             float duration) {
    TweenCore& t = Make();
    t.comps = 1;
    t.to[0] = end;
    t.duration = std::max(0.f, duration);
    t.get = [g = std::move(get)](float* v) {
        if (g) v[0] = g();
    };
    t.set = [s = std::move(set)](const float* v) {
        if (s) s(v[0]);
    };
    return HandleOf(t);
}

TweenHandle TweenManager::To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                             float duration) {
    TweenCore& t = Make();
    t.comps = 2;
    t.to[0] = end.x;
    t.to[1] = end.y;
    t.duration = std::max(0.f, duration);
    t.get = [g = std::move(get)](float* v) {
        if (!g) return;
        const Vec2 p = g();
        v[0] = p.x;
        v[1] = p.y;
    };
    t.set = [s = std::move(set)](const float* v) {
        if (s) s({v[0], v[1]});
    };
    return HandleOf(t);
}

TweenHandle TweenManager::To(std::function<Color()> get, std::function<void(Color)> set, Color end,
                             float duration) {
    TweenCore& t = Make();
    t.comps = 4;
    t.to[0] = end.r;
    t.to[1] = end.g;
    t.to[2] = end.b;
    t.to[3] = end.a;
    t.duration = std::max(0.f, duration);
    t.get = [g = std::move(get)](float* v) {
        if (!g) return;
        const Color c = g();
        v[0] = c.r;
        v[1] = c.g;
        v[2] = c.b;
        v[3] = c.a;
    };
    t.set = [s = std::move(set)](const float* v) {
        if (s) s({v[0], v[1], v[2], v[3]});
    };
    return HandleOf(t);
}

// Each use defines one TweenManager method that makes a node tween and fills in its target. The
// start is left to Begin.
#define TARNWICK_NODE_TWEEN_2(Name, P)                                              \
    TweenHandle TweenManager::Name(Node& node, Vec2 to, float duration) {           \
        TweenCore& t = MakeNodeTween(node, static_cast<std::uint8_t>(P), duration); \
        t.to[0] = to.x;                                                             \
        t.to[1] = to.y;                                                             \
        return HandleOf(t);                                                         \
    }
#define TARNWICK_NODE_TWEEN_1(Name, P)                                              \
    TweenHandle TweenManager::Name(Node& node, float to, float duration) {          \
        TweenCore& t = MakeNodeTween(node, static_cast<std::uint8_t>(P), duration); \
        t.to[0] = to;                                                               \
        return HandleOf(t);                                                         \
    }

TARNWICK_NODE_TWEEN_2(LocalMove, Prop::LocalPos)
TARNWICK_NODE_TWEEN_1(LocalMoveX, Prop::LocalPosX)
TARNWICK_NODE_TWEEN_1(LocalMoveY, Prop::LocalPosY)
TARNWICK_NODE_TWEEN_2(Move, Prop::WorldPos)
TARNWICK_NODE_TWEEN_1(MoveX, Prop::WorldPosX)
TARNWICK_NODE_TWEEN_1(MoveY, Prop::WorldPosY)
TARNWICK_NODE_TWEEN_2(Scale, Prop::LocalScale)
TARNWICK_NODE_TWEEN_1(Rotate, Prop::LocalRotation)
TARNWICK_NODE_TWEEN_2(AnchorPos, Prop::AnchorPos)
TARNWICK_NODE_TWEEN_1(AnchorPosX, Prop::AnchorPosX)
TARNWICK_NODE_TWEEN_1(AnchorPosY, Prop::AnchorPosY)

#undef TARNWICK_NODE_TWEEN_1
#undef TARNWICK_NODE_TWEEN_2

TweenHandle TweenManager::Scale(Node& node, float to, float duration) {
    return Scale(node, Vec2{to, to}, duration);
}

TweenHandle TweenManager::Sequence() {
    TweenCore& t = Make();
    t.kind = Kind::Sequence;
    return HandleOf(t);
}

TweenHandle TweenManager::DelayedCall(float seconds, std::function<void()> fn) {
    TweenHandle h = Sequence();
    // The interval makes the sequence that long, so the callback lands at its end: for 2 s, at 2.
    // With 0 s it is placed at 0 and called in the first step.
    h.AppendInterval(seconds).AppendCallback(std::move(fn));
    return h;
}

void TweenManager::AddChild(TweenCore& seq, const TweenHandle* tween, double at,
                            std::function<void()> callback) {
    // A tween of another manager would be freed by both.
    TweenCore* child = tween && tween->manager_ == this ? tween->ResolveTop() : nullptr;
    TARNWICK_CHECK(!tween || child,
                   "tween: a sequence takes only live tweens of its own engine, in no sequence yet");
    TARNWICK_CHECK(child != &seq, "tween: a sequence cannot hold itself");
    TARNWICK_CHECK(!child || !child->started, "tween: a sequence takes only tweens that have not played");
    at = std::max(0.0, at);
    Child c;
    c.start = at;
    c.end = at;
    if (child) {
        if (child->loops < 0) {
            log::Error("tween: a tween that loops forever plays once inside a sequence");
            child->loops = 1;
        }
        // From here on the sequence owns the tween and frees it in Release. dirty_ makes Collect
        // take it off the active list.
        child->nested = true;
        child->parent = &seq;
        dirty_ = true;
        c.tween = child;
        // A tween with delay 0.5 and two loops of 1 s, placed at 3, ends at 5.5.
        c.end = at + child->delay + child->duration * child->loops;
    } else {
        c.callback = std::move(callback);
    }
    seq.children.push_back(std::move(c));
    // An element inserted within the present length leaves it unchanged.
    seq.duration = std::max(seq.duration, seq.children.back().end);
    seq.lastStart = at;
    seq.sorted = false;
}

namespace {

bool Halted(const TweenCore& top) {
    return top.killed || LinkDead(top);
}

void GotoChild(TweenCore& c, double lt, TweenCore& top);

// Plays a sequence's timeline from one playhead to the next, in either direction; false when the
// top-level tween died in a callback.
bool PlaySpan(TweenCore& s, double from, double to, TweenCore& top) {
    if (to >= from) {
        for (std::size_t i = 0; i < s.children.size(); ++i) {
            Child& c = s.children[i];
            if (!c.tween) {
                // The range leaves out from and includes to, so a callback on the border of two
                // frames is called once. Going back, it is the other way round, which also keeps a
                // callback at a yoyo's turning point from being called twice.
                if (c.start > from && c.start <= to && c.callback) {
                    c.callback();
                    if (Halted(top)) return false;
                }
            } else if (c.start <= to && c.end >= from) {
                // Held to the element's end, so a frame that jumps past it still shows its final
                // value: for a tween from 0 to 1, a span from 0.9 to 1.3 moves it to 1.
                GotoChild(*c.tween, std::min(to, c.end) - c.start, top);
                if (Halted(top)) return false;
            }
        }
    } else {
        // Backwards in time the latest element comes first, so the earlier one has the last word
        // on a shared target.
        for (std::size_t i = s.children.size(); i-- > 0;) {
            Child& c = s.children[i];
            if (!c.tween) {
                if (c.start >= to && c.start < from && c.callback) {
                    c.callback();
                    if (Halted(top)) return false;
                }
            } else if (c.start <= from && c.end >= to) {
                GotoChild(*c.tween, std::max(0.0, to - c.start), top);
                if (Halted(top)) return false;
            }
        }
    }
    return true;
}

// Moves a tween inside a sequence to lt seconds after its place there (its delay included).
void GotoChild(TweenCore& c, double lt, TweenCore& top) {
    if (OwnLinkDead(c)) return;
    const double pos = lt - c.delay;
    c.elapsed = std::max(0.0, lt);
    if (pos < 0) {
        // Back into its delay: it shows its start, if it ever started.
        c.childDone = false;
        if (!c.started) return;
        if (c.kind == Kind::Value) {
            RenderValue(c, {0, 0});
        } else if (PlaySpan(c, c.prevLocal, 0, top)) {
            c.prevLocal = 0;
        }
        return;
    }
    // An element begins when the playhead first reaches it, so it reads the value that the
    // elements before it have left.
    if (!c.started) Begin(c);
    const bool ends = ReachesEnd(c, pos);
    if (c.kind == Kind::Value) {
        RenderValue(c, Locate(c, pos, false));
    } else {
        const double local = std::min(pos, c.duration);
        if (!PlaySpan(c, c.prevLocal, local, top)) return;
        c.prevLocal = local;
    }
    if (c.onUpdate) {
        c.onUpdate();
        if (Halted(top) || OwnLinkDead(c)) return;
    }
    if (!ends) {
        // Moving back before the end arms onComplete again, for the next time the end is reached.
        c.childDone = false;
    } else if (!c.childDone) {
        c.childDone = true;
        if (c.onComplete) c.onComplete();
    }
}

}  // namespace

// The one way into Step. busy stays set throughout, so controls used in this tween's callbacks
// become requests, which are carried out here after the step.
void TweenManager::Run(TweenCore& t, double elapsed, bool finish) {
    t.busy = true;
    Step(t, elapsed, finish);
    // A callback may have asked this very tween to finish or restart.
    while (!t.killed && (t.restartRequested || (t.finishRequested && !t.completed))) {
        if (t.restartRequested) {
            t.restartRequested = false;
            // RestartCore would only file another request while busy is set, and this loop would
            // not end.
            t.busy = false;
            RestartCore(t);
            t.busy = true;
        } else {
            t.finishRequested = false;
            Step(t, t.elapsed, true);
        }
    }
    t.finishRequested = false;
    t.busy = false;
}

// Moves a top-level tween to the given time and makes its callbacks. Any of them may kill the
// tween or destroy a linked node, so halted is asked after each one before going on; it also marks
// the tween for Collect.
void TweenManager::Step(TweenCore& t, double elapsed, bool finish) {
    auto halted = [this, &t] {
        if (!Halted(t)) return false;
        t.killed = true;
        dirty_ = true;
        return true;
    };
    t.elapsed = elapsed;
    if (halted()) return;
    // Still in the delay: nothing is read or shown. Finishing skips what is left of it.
    if (!finish && elapsed + kEps < t.delay) return;
    const double pos = std::max(0.0, elapsed - t.delay);
    if (!t.started) Begin(t);
    const bool ends = finish || ReachesEnd(t, pos);
    const Place at = Locate(t, pos, finish);

    if (t.kind == Kind::Value) {
        RenderValue(t, at);
        // A long frame can pass several loops: from loop 0 with 0.1 s loops, 0.25 s leads to loop
        // 2 and two step callbacks. The end of the last loop is reported further down.
        const std::int64_t passed = at.loop - t.loop;
        t.loop = at.loop;
        t.loopTime = at.local;
        t.fast = !t.onUpdate;
        if (t.onUpdate) {
            t.onUpdate();
            if (halted()) return;
        }
        for (std::int64_t i = 0; i < passed && t.onStepComplete; ++i) {
            t.onStepComplete();
            if (halted()) return;
        }
    } else {
        // Every passed loop is played to its end, so that callbacks on the timeline are not
        // skipped by a long frame.
        while (t.loop < at.loop) {
            const double loopEnd = Backward(t, t.loop) ? 0 : t.duration;
            if (!PlaySpan(t, t.prevLocal, loopEnd, t)) {
                halted();
                return;
            }
            ++t.loop;
            // A yoyo turns round where it stands; the other types go back to before the start, so
            // that elements at 0 play again.
            if (t.loopType == LoopType::Yoyo)
                t.prevLocal = loopEnd;
            else
                Rewind(t);
            if (t.onStepComplete) {
                t.onStepComplete();
                if (halted()) return;
            }
        }
        // Mirrors the time on a backward loop: with length 2, 0.5 s into loop 1 puts the playhead
        // at 1.5.
        const double local = Backward(t, t.loop) ? t.duration - at.local : at.local;
        if (!PlaySpan(t, t.prevLocal, local, t)) {
            halted();
            return;
        }
        t.prevLocal = local;
        if (t.onUpdate) {
            t.onUpdate();
            if (halted()) return;
        }
    }
    if (!ends) return;
    // Set before the callbacks, so that Complete called from one of them does nothing.
    t.completed = true;
    if (t.onStepComplete) {
        t.onStepComplete();
        if (halted()) return;
    }
    if (t.onComplete) {
        t.onComplete();
        if (halted()) return;
    }
    // A restart asked for in a callback keeps the tween alive, for Run to carry out.
    if (t.autoKill && !t.restartRequested) {
        t.killed = true;
        dirty_ = true;
    }
}

// Marks the tween and leaves the freeing to Collect, as callers up the stack may still be using
// it.
void TweenManager::KillCore(TweenCore& t, bool complete) {
    if (t.killed) return;
    if (complete && !t.completed) {
        if (t.busy) {
            // Finished after the current step; autoKill makes the finish the end of it.
            t.finishRequested = true;
            t.autoKill = true;
            return;
        }
        Run(t, t.elapsed, true);
    }
    t.killed = true;
    dirty_ = true;
}

void TweenManager::RestartCore(TweenCore& t) {
    if (t.killed) return;
    if (t.busy) {
        t.restartRequested = true;
        return;
    }
    // The delay counts again from here, since elapsed includes it. The start value is kept, as
    // started is not cleared.
    t.elapsed = 0;
    t.loop = 0;
    t.loopTime = 0;
    t.fast = false;
    t.completed = false;
    t.paused = false;
    if (!t.started || LinkDead(t)) return;
    if (t.kind == Kind::Value)
        RenderValue(t, {0, 0});
    else
        Rewind(t);
}

std::size_t TweenManager::Kill(const Node& node, bool complete) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < active_.size(); ++i) {
        TweenCore* t = active_[i];
        if (t->killed || t->nested || !LinksTo(*t, node)) continue;
        KillCore(*t, complete);
        ++n;
    }
    return n;
}

void TweenManager::KillAll(bool complete) {
    // Tweens that completion callbacks create come after n and are left alone.
    const std::size_t n = active_.size();
    for (std::size_t i = 0; i < n && i < active_.size(); ++i) {
        TweenCore* t = active_[i];
        if (!t->killed && !t->nested) KillCore(*t, complete);
    }
}

std::size_t TweenManager::Count() const {
    std::size_t n = 0;
    for (const TweenCore* t : active_)
        if (!t->killed && !t->nested) ++n;
    return n;
}

void TweenManager::Advance(float scaledDt, float unscaledDt) {
    // Tweens created by callbacks in this pass take their first step in the next one.
    const std::size_t n = active_.size();
    for (std::size_t i = 0; i < n; ++i) {
        TweenCore* t = active_[i];
        if (t->killed || t->nested || t->paused || t->completed) continue;
        const float dt = t->unscaled ? unscaledDt : scaledDt;
        // With no time passing, a tween that has not begun is still stepped, so that without a
        // delay it shows its start value at once.
        if (dt <= 0 && t->started) continue;
        // Most frames of most tweens: a value moving inside its current loop, nothing to call.
        if (t->fast) {
            const double lt = t->loopTime + dt;
            if (lt + kEps < t->duration) {
                Node* n = nullptr;
                if (t->linked && !(n = t->link.Get())) {
                    t->killed = true;
                    dirty_ = true;
                    continue;
                }
                // Both times must move together: at the end of the loop Step works out its
                // position from elapsed, not from loopTime.
                t->elapsed += dt;
                t->loopTime = lt;
                RenderValueOn(*t, n, {t->loop, lt});
                continue;
            }
        }
        Run(*t, t->elapsed + dt, false);
    }
    Collect();
}

// Frees a whole tree, elements first. The core is reset to its defaults except for its slot, the
// raised generation and the emptied children vector, whose memory is kept for reuse.
void TweenManager::Release(TweenCore& t) {
    for (Child& c : t.children)
        if (c.tween) Release(*c.tween);
    std::vector<Child> keep = std::move(t.children);
    keep.clear();
    const std::uint32_t slot = t.slot;
    const std::uint32_t generation = t.generation + 1;
    t = TweenCore{};
    t.slot = slot;
    t.generation = generation;
    t.children = std::move(keep);
    free_.push_back(slot);
}

void TweenManager::Collect() {
    // Only here are tweens freed: never while one of their callbacks may be running.
    if (!dirty_) return;
    dirty_ = false;
    std::size_t w = 0;
    for (TweenCore* t : active_) {
        // A nested tween leaves the list here; one already freed with its sequence earlier in
        // this pass must not stay in it, or its slot is handed out twice once reused.
        if (t->nested || !t->inUse) continue;
        if (t->killed) {
            Release(*t);
            continue;
        }
        // Closes the gaps while keeping the order, so tweens go on being stepped in the order they
        // were made.
        active_[w++] = t;
    }
    active_.resize(w);
}

}  // namespace engine
