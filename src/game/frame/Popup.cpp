/*
 * Opens and closes pop-ups over one dimmed background whose node, flag and window count live in
 * IUISystem. The bool overloads reuse a panel by switching it on and off and keep the count; the
 * overloads without arguments leave the count alone, and their Close destroys the node. Closing
 * ends on a delayed callback, so openings_ numbers each opening and lets an outdated callback
 * recognise itself.
 */
#include "game/frame/Popup.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopupAnimation.h"
#include "game/frame/IUISystem.h"
#include "game/frame/UIEvents.h"

namespace tarnwick {

namespace {

// The node must belong to an engine, since the result of GetEngine is used unchecked. The tween
// keeps a raw image pointer, so both lambdas test the weak reference before touching it.
engine::TweenHandle FadeImage(engine::Node& node, float toAlpha, float seconds) {
    auto* image = node.GetComponent<engine::ui::Image>();
    engine::Weak<engine::Component> alive(image);
    return node.GetEngine()
        ->Tweens()
        .To([image, alive] { return alive ? image->color : engine::Color::Clear(); },
            [image, alive](engine::Color c) {
                if (alive) image->color = c;
            },
            engine::Color{1, 1, 1, toAlpha}, seconds)
        .SetUpdate(true)
        .SetLink(node);
}

}  // namespace

IUISystem* Popup::UI() {
    if (!ui_) ui_ = GetSystem<IUISystem>();
    return ui_;
}

// Adds the animator and its pop-up states on first need, so it works whether or not Awake has run.
engine::Animator* Popup::GetAnimator() {
    auto* a = GetNode().GetComponent<engine::Animator>();
    if (!a) {
        a = GetNode().AddComponent<engine::Animator>();
        engine::ui::AddPopupStates(*a, GetNode());
    }
    return a;
}

void Popup::Awake() {
    GetAnimator();
}

void Popup::OnEnable() {
    isOpen = true;
    closing_ = false;
    ++openings_;
    // A panel active while the scene is built opens no one's ears, and must not build the container.
    if (Tarnwick::Exists()) SendEvent(PopupOpened{});
}

void Popup::OnDisable() {
    closing_ = false;
}

void Popup::Open(bool) {
    IUISystem* ui = UI();
    GetAnimator();
    // Must precede AddBackground, which places the background by this node's sibling index.
    GetNode().SetAsLastSibling();
    AddBackground();
    needBackground = true;
    engine::Node& node = GetNode();
    // A pop-up still playing its close counts as closed: it is opened again.
    if (!node.ActiveSelf() || closing_) {
        // Opening a panel that is already open leaves the count alone, so two Opens in a row still
        // count as one window.
        if (ui) ui->SetbackgroundWindowCount(ui->backgroundWindowCount() + 1);
    }
    // The node is still active here, so SetActive below will not run OnEnable; its work is
    // repeated by hand. Raising openings_ also disarms the pending close.
    if (closing_) {
        closing_ = false;
        ++openings_;
        if (auto* a = GetAnimator(); a->CurrentState() != "Open") a->Play("Open");
        SendEvent(PopupOpened{});
    }
    node.SetActive(true);
}

void Popup::Close(bool) {
    if (!isOpen) return;
    IUISystem* ui = UI();
    if (auto* a = GetAnimator(); a->CurrentState() == "Open") a->SetTrigger("Close");
    if (needBackground && ui) {
        int n = ui->backgroundWindowCount() - 1;
        // With two pop-ups open, the first Close takes the count from 2 to 1 and the background
        // stays; the second reaches 0 and removes it.
        if (n <= 0) {
            n = 0;
            RemoveBackground();
        }
        ui->SetbackgroundWindowCount(n);
    }
    engine::Engine* engine = GetEngine();
    // A panel that is not active in the hierarchy has its count settled above but gets no closing
    // event or timer.
    if (!engine || !GetNode().ActiveInHierarchy()) return;
    if (!closing_) SendEvent(PopupClosing{});
    closing_ = true;
    const unsigned opening = openings_;
    engine::Weak<engine::Component> self(this);
    // The panel is switched off 0.2 s before destroyTime: 0.5 gives a 0.3 s wait, and anything
    // under 0.2 gives none.
    engine->Tweens()
        .Sequence()
        .AppendInterval(std::max(0.f, destroyTime - 0.2f))
        .AppendCallback([self, this, opening] {
            // self is tested first because openings_ is read through this. If opening 3 was closed
            // and the panel reopened as 4, the numbers differ and the panel stays.
            if (!self || openings_ != opening) return;
            GetNode().SetActive(false);
        })
        .SetUpdate(true)
        .SetLink(GetNode());
}

void Popup::Open() {
    AddBackground();
}

void Popup::Close() {
    if (auto* a = GetAnimator(); a->CurrentState() == "Open") a->SetTrigger("Close");
    engine::Engine* engine = GetEngine();
    if (!engine) return;
    // Taken before RemoveBackground clears the shared pointer, so the callback can still find the
    // node if the fade has not destroyed it.
    engine::Weak<engine::Node> bg(UI() ? UI()->background() : nullptr);
    RemoveBackground();
    engine::Weak<engine::Node> self(&GetNode());
    engine->Tweens()
        .Sequence()
        .AppendInterval(destroyTime)
        .AppendCallback([self, bg] {
            if (engine::Node* b = bg.Get()) b->Destroy();
            if (engine::Node* n = self.Get()) n->Destroy();
        })
        .SetUpdate(true);
}

void Popup::AddBackground() {
    IUISystem* ui = UI();
    if (!ui || ui->IsBackGroundOpen()) return;
    engine::Engine* engine = GetNode().GetEngine();
    engine::Node* canvas = engine ? engine->Find("Canvas") : nullptr;
    engine::Node* game = canvas ? canvas->FindChild("Game") : nullptr;
    // Returns before the open flag is set, so a later pop-up tries again.
    if (!game) {
        engine::log::Error("pop-up \"" + GetNode().Path() +
                           "\": no node \"Canvas/Game\" for the pop-up background");
        return;
    }
    ui->SetIsBackGroundOpen(true);
    engine::Node* bg = game->CreateChild("PopupBackground");
    auto sprite = engine::render::Sprite::FromColor(backgroundColor, 1);
    sprite->pivot = {0.5f, 0.5f};
    auto* image = bg->AddComponent<engine::ui::Image>();
    image->sprite = std::move(sprite);
    // Starts fully transparent; the fade at the end raises alpha to 1, and the tint comes from the
    // sprite.
    image->color = {1, 1, 1, 0};
    bg->SetLocalScale({1, 1});
    auto& rect = bg->EnsureRect();
    auto* cv = canvas->GetComponent<engine::ui::Canvas>();
    rect.sizeDelta = cv ? cv->Size() : engine::Vec2{1920, 1080};
    bg->SetSiblingIndex(GetNode().SiblingIndex());
    ui->Setbackground(bg);
    FadeImage(*bg, 1, 0.4f);
}

void Popup::RemoveBackground() {
    IUISystem* ui = UI();
    if (!ui) return;
    // Read before the shared pointer is cleared below, or there would be nothing left to fade.
    engine::Node* bg = ui->background();
    // The fading node stops being the shared background at once: a pop-up opened while it fades
    // gets a background of its own, and nothing reaches this one after it is destroyed.
    ui->Setbackground(nullptr);
    ui->SetIsBackGroundOpen(false);
    if (!bg || !bg->GetEngine()) return;
    engine::Weak<engine::Node> fading(bg);
    FadeImage(*bg, 0, 0.2f).OnComplete([fading] {
        if (engine::Node* n = fading.Get()) n->Destroy();
    });
}

}  // namespace tarnwick
