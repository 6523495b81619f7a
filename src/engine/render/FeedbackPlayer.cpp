/*
 * Plays a list of feedback steps, each after its own delay. PlayFeedbacks clears the previous run
 * and queues an entry per step; Start fires it, at once or later from Update. Entries refer to
 * steps by index, so Update drops those whose index no longer exists.
 */
#include "engine/render/FeedbackPlayer.h"

#include <cmath>

#include "engine/render/FloatingText.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/ScreenFeedback.h"
#include "engine/scene/Engine.h"

namespace engine::render {

void FeedbackPlayer::Initialization() {
    for (auto& r : running_)
        if (r.started && r.step < steps.size() && steps[r.step].kind == Step::Kind::ScalePunch)
            if (Node* n = steps[r.step].target.Get()) n->SetLocalScale(r.baseScale);
    running_.clear();
}

void FeedbackPlayer::PlayFeedbacks() {
    PlayFeedbacks(GetNode().WorldPosition(), 1);
}

void FeedbackPlayer::PlayFeedbacks(Vec2 at, float intensity) {
    // Restores swollen nodes first; otherwise a replay in mid-punch would take the swollen scale
    // as its base.
    Initialization();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        running_.push_back({i, steps[i].delay, 0, false, at, intensity, {1, 1}});
        if (steps[i].delay <= 0) Start(running_.back());
    }
}

void FeedbackPlayer::Start(Running& r) {
    r.started = true;
    const Step& s = steps[r.step];
    switch (s.kind) {
        case Step::Kind::Shake:
            GetEngine()->Module<ScreenFeedback>().Shake(s.amount * r.intensity, s.seconds);
            break;
        case Step::Kind::Flash:
            GetEngine()->Module<ScreenFeedback>().Flash(s.color, s.seconds);
            break;
        case Step::Kind::Particles:
            if (Node* n = s.target.Get())
                if (auto* p = n->GetComponent<ParticleBurst>())
                    p->EmitAt(r.at, -1, r.intensity * (s.amount > 0 ? s.amount : 1));
            break;
        case Step::Kind::ScalePunch:
            // Read when the step starts, not when it is queued, so a scale changed during the
            // delay is respected.
            if (Node* n = s.target.Get()) r.baseScale = n->LocalScale();
            break;
        case Step::Kind::FloatText:
            if (Node* n = s.target.Get())
                if (auto* e = n->GetComponent<FloatingTextEmitter>()) e->Play(r.at, r.intensity);
            break;
    }
}

void FeedbackPlayer::Update(float dt) {
    if (running_.empty()) return;
    // Real time replaces game time, so slowing the game doesn't slow the steps.
    if (useUnscaledTime) dt = GetEngine()->GetTime().unscaledDeltaTime;
    std::erase_if(running_,
                  [this](const Running& r) { return r.step >= steps.size(); });  // steps were changed
    for (auto& r : running_) {
        if (!r.started) {
            r.wait -= dt;
            if (r.wait > 0) continue;
            Start(r);
        }
        r.elapsed += dt;
        const Step& s = steps[r.step];
        if (s.kind == Step::Kind::ScalePunch)
            if (Node* n = s.target.Get()) {
                const float t = std::min(r.elapsed / std::max(s.seconds, 0.01f), 1.f);
                // Half a sine wave: with amount 0.1, intensity 1 and 0.3 seconds, the scale is 1.1
                // times the base at 0.15 s and back to the base at 0.3 s.
                const float k = 1 + s.amount * r.intensity * std::sin(3.14159265f * t);
                n->SetLocalScale({r.baseScale.x * k, r.baseScale.y * k});
            }
    }
    // Steps other than punches are done once started, so IsPlaying() covers just waiting steps and
    // running punches.
    std::erase_if(running_, [this](const Running& r) {
        return r.started &&
               (steps[r.step].kind != Step::Kind::ScalePunch || r.elapsed >= steps[r.step].seconds);
    });
}

}  // namespace engine::render
