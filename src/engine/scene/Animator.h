#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Tween.h"

namespace engine {

// Named states played as short clips on its node, entered by triggers ("Open", "Close"). A clip is
// either a function that builds a tween or sequence on the node, or keyed tracks of node
// properties. The default state plays each time the node becomes active; disabling stops the clip
// where it is.
class Animator : public Component {
  public:
    // Fills one state's clip, a fresh sequence linked to the animator's node (loop it with
    // clip.SetLoops(-1)). The animator owns the clip's OnComplete.
    using ClipBuilder = std::function<void(TweenHandle& clip, Node& node, TweenManager& tweens)>;

    enum class Channel : std::uint8_t { LocalPosition, LocalScale, LocalRotation, AnchoredPosition };
    struct Key {
        float time = 0;
        Vec2 value;                // rotation uses x
        Ease ease = Ease::Linear;  // curve from the previous key to this one
    };
    struct Track {
        std::string path;  // node below the animator's node ("Lid/Hinge"); empty for the node itself
        Channel channel = Channel::LocalPosition;
        std::vector<Key> keys;
    };
    struct Clip {
        std::vector<Track> tracks;
        bool loop = false;
    };

    void AddState(std::string name, ClipBuilder build);
    void AddState(std::string name, Clip clip);
    void AddTrigger(std::string trigger, std::string state);
    // Played on every activation (and when added to an active animator that plays nothing); the
    // first state added unless set.
    void SetDefaultState(std::string state);

    // Plays the state bound to the trigger. Ignored while the animator is not active.
    void SetTrigger(std::string_view trigger);
    // Plays a state from its start, stopping the one that runs. False for an unknown state.
    bool Play(std::string_view state);
    // Back to the default state from its start, as after a fresh activation.
    void Rebind();
    void Stop();

    // The state entered last; it stays current after its clip has finished.
    const std::string& CurrentState() const { return current_; }
    bool IsPlaying() const { return clip_.IsPlaying(); }
    // Called with the state's name when its clip finishes (never for looping clips).
    void OnStateComplete(std::function<void(const std::string&)> fn) { onComplete_ = std::move(fn); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    struct State {
        std::string name;
        ClipBuilder build;
    };
    const State* FindState(std::string_view name) const;

    std::vector<State> states_;
    std::vector<std::pair<std::string, std::string>> triggers_;
    std::string defaultState_;
    std::string current_;
    TweenHandle clip_;
    std::function<void(const std::string&)> onComplete_;
};

}  // namespace engine
