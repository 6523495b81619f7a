#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Math.h"

namespace engine {

class Node;
class TweenManager;

namespace detail {
struct TweenCore;
}

enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Count,  // end marker, not a curve: new eases go above it
};

// What a tween uses when nobody picks a curve.
constexpr Ease kDefaultEase = Ease::OutQuad;
constexpr float kDefaultOvershoot = 1.70158f;

// Eased progress for t in [0, 1]: 0 gives 0 and 1 gives 1; Back and Elastic leave [0, 1] in between.
// overshoot shapes the Back curves only.
float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot);

// Restart jumps back to the start each loop, Yoyo plays every other loop backwards, Incremental
// carries on from where the last loop ended (sequences treat it as Restart). A loop shorter than
// the timing tolerance (10 microseconds) counts as having no length: finite loops all end at
// once, endless ones hold the end value and never end a loop.
enum class LoopType : std::uint8_t { Restart, Yoyo, Incremental };

// A caller's grip on a tween or sequence. It stays safe to use after the tween has ended or its
// manager has gone: everything then does nothing and IsActive() reads false. Setters return the
// handle so that a tween is set up in one expression:
//   tweens.Rotate(node, 90, 0.5f).SetEase(Ease::OutBack).OnComplete([] { ... });
// Tweens appended to a sequence belong to it from then on; their own handles only read.
class TweenHandle {
  public:
    TweenHandle() = default;

    // Alive: not killed and not finished (a finished tween with SetAutoKill(false) stays alive).
    bool IsActive() const;
    bool IsPlaying() const;  // alive, not paused, not finished
    bool IsComplete() const;
    // Length of one loop, without the delay.
    float Duration() const;
    // Time played since the start, delay included.
    float Elapsed() const;

    TweenHandle& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    TweenHandle& SetDelay(float seconds);
    // loops: how many times it plays; -1 loops forever.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: runs on real time, so it keeps going while the game is paused (time scale 0).
    TweenHandle& SetUpdate(bool unscaled);
    // Dies silently with the node: no callback, no value set once the node is gone.
    TweenHandle& SetLink(Node& node);
    // false: a finished tween is kept (for Restart) until it is killed.
    TweenHandle& SetAutoKill(bool autoKill);
    // Start value, in place of the value read when the tween starts.
    TweenHandle& From(float value);
    TweenHandle& From(Vec2 value);
    TweenHandle& From(Color value);
    TweenHandle& OnComplete(std::function<void()> fn);
    TweenHandle& OnUpdate(std::function<void()> fn);
    TweenHandle& OnStepComplete(std::function<void()> fn);  // end of every loop

    // Sequences (handles made by TweenManager::Sequence), built before they first play. Building
    // anything else (not a sequence, one that has played or is gone, one inside another), or
    // adding a tween that has played, is in a sequence, or belongs to another engine, is logged
    // and ignored.
    TweenHandle& Append(const TweenHandle& tween);
    TweenHandle& Join(const TweenHandle& tween);  // starts with the element appended or inserted last
    TweenHandle& Insert(float atTime, const TweenHandle& tween);
    TweenHandle& AppendInterval(float seconds);
    TweenHandle& PrependInterval(float seconds);
    TweenHandle& AppendCallback(std::function<void()> fn);
    TweenHandle& InsertCallback(float atTime, std::function<void()> fn);

    TweenHandle& Pause();
    TweenHandle& Play();
    // Back to the start values and playing again.
    TweenHandle& Restart();
    // complete: jump to the end first (end values set, OnComplete called).
    void Kill(bool complete = false);
    void Complete();

    bool operator==(const TweenHandle& o) const {
        return manager_ == o.manager_ && slot_ == o.slot_ && generation_ == o.generation_;
    }

  private:
    friend class TweenManager;
    TweenHandle(TweenManager* manager, std::weak_ptr<char> alive, std::uint32_t slot,
                std::uint32_t generation)
        : manager_(manager), alive_(std::move(alive)), slot_(slot), generation_(generation) {}
    detail::TweenCore* Resolve() const;          // alive tween, or nullptr
    detail::TweenCore* ResolveTop() const;       // alive and not inside a sequence
    detail::TweenCore* SequenceToBuild() const;  // logs why when it cannot be built on

    TweenManager* manager_ = nullptr;
    std::weak_ptr<char> alive_;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

// Tweens and sequences; advanced once per frame by the engine, after routines. A tween created
// during the advance (in a callback) first moves in the next frame.
class TweenManager {
  public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Any value reached through a getter and a setter (fill amount, material parameters, colours).
    TweenHandle To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
    TweenHandle To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration);
    TweenHandle To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);

    // Node properties; each is linked to its node.
    TweenHandle LocalMove(Node& node, Vec2 to, float duration);
    TweenHandle LocalMoveX(Node& node, float to, float duration);
    TweenHandle LocalMoveY(Node& node, float to, float duration);
    TweenHandle Move(Node& node, Vec2 to, float duration);  // world position
    TweenHandle MoveX(Node& node, float to, float duration);
    TweenHandle MoveY(Node& node, float to, float duration);
    TweenHandle Scale(Node& node, Vec2 to, float duration);
    TweenHandle Scale(Node& node, float to, float duration);
    TweenHandle Rotate(Node& node, float toDegrees, float duration);  // local rotation
    TweenHandle AnchorPos(Node& node, Vec2 to, float duration);       // rect transform, made if missing
    TweenHandle AnchorPosX(Node& node, float to, float duration);
    TweenHandle AnchorPosY(Node& node, float to, float duration);

    TweenHandle Sequence();
    // fn after seconds of (scaled) time.
    TweenHandle DelayedCall(float seconds, std::function<void()> fn);

    // Kills every tween linked to the node, and every sequence holding one; returns how many.
    std::size_t Kill(const Node& node, bool complete = false);
    void KillAll(bool complete = false);
    // Live tweens and sequences, not counting those inside sequences.
    std::size_t Count() const;

    void Advance(float scaledDt, float unscaledDt);

  private:
    friend class TweenHandle;
    detail::TweenCore& Make();
    TweenHandle HandleOf(const detail::TweenCore& t);
    detail::TweenCore& MakeNodeTween(Node& node, std::uint8_t prop, float duration);
    void Run(detail::TweenCore& t, double elapsed, bool finish);
    void Step(detail::TweenCore& t, double elapsed, bool finish);
    void KillCore(detail::TweenCore& t, bool complete);
    void RestartCore(detail::TweenCore& t);
    // tween: the element, or nullptr for a callback element.
    void AddChild(detail::TweenCore& seq, const TweenHandle* tween, double at,
                  std::function<void()> callback);
    void Release(detail::TweenCore& t);
    void Collect();

    std::shared_ptr<char> alive_;
    std::vector<std::unique_ptr<detail::TweenCore>> slots_;
    std::vector<std::uint32_t> free_;
    std::vector<detail::TweenCore*> active_;  // top-level tweens, in creation order
    bool dirty_ = false;
};

}  // namespace engine
