#include "engine/ui/PopupAnimation.h"

#include "engine/scene/Animator.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

namespace {

TweenHandle Fade(TweenManager& tweens, Node& node, float to, float seconds) {
    auto* group = node.GetComponent<CanvasGroup>();
    Weak<Component> alive(group);
    return tweens
        .To([group, alive] { return alive ? group->alpha : 0.f; },
            [group, alive](float a) {
                if (alive) group->alpha = a;
            },
            to, seconds)
        .SetLink(node);
}

}  // namespace

void AddPopupStates(Animator& animator, Node& node) {
    if (!node.GetComponent<CanvasGroup>()) node.AddComponent<CanvasGroup>();
    animator.AddState("Open", [](TweenHandle& clip, Node& n, TweenManager& tweens) {
        clip.SetUpdate(true);
        n.SetLocalScale({0.85f, 0.85f});
        if (auto* g = n.GetComponent<CanvasGroup>()) {
            g->alpha = 0;
            // Also after a close that was cut short or never finished.
            g->blocksRaycasts = true;
        }
        clip.Append(tweens.Scale(n, Vec2{1, 1}, 0.3f).SetEase(Ease::OutBack));
        clip.Join(Fade(tweens, n, 1, 0.2f));
    });
    animator.AddState("Close", [](TweenHandle& clip, Node& n, TweenManager& tweens) {
        clip.SetUpdate(true);
        clip.Append(tweens.Scale(n, Vec2{0.85f, 0.85f}, 0.25f).SetEase(Ease::InBack));
        clip.Join(Fade(tweens, n, 0, 0.25f));
        // Faded out, the window lets presses through to what is under it, even while its owner
        // waits a little longer before hiding it.
        Weak<CanvasGroup> group(n.GetComponent<CanvasGroup>());
        clip.AppendCallback([group] {
            if (CanvasGroup* g = group.Get()) g->blocksRaycasts = false;
        });
    });
    animator.AddTrigger("Open", "Open");
    animator.AddTrigger("Close", "Close");
    animator.SetDefaultState("Open");
}

}  // namespace engine::ui
