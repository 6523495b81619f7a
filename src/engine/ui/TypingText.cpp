/*
 * Reveals and removes a label's characters by moving its visible window. Update advances one of
 * two counters according to the state, Apply turns both into the window, and reaching the
 * character count ends the phase and tells the listeners.
 */
#include "engine/ui/TypingText.h"

#include <algorithm>
#include <cassert>

#include "engine/scene/Engine.h"
#include "engine/ui/Text.h"

namespace engine::ui {

void TypingText::Awake() {
    text_ = GetNode().GetComponent<Text>();
    assert(text_ && "TypingText needs a Text on its node");
}

void TypingText::ShowText(std::string text) {
    // Finds the label here if Awake has not run yet, so text can be shown early.
    if (!text_) Awake();
    text_->SetText(std::move(text));
    Restart();
}

void TypingText::Restart() {
    if (!text_) Awake();
    state_ = State::Typing;
    revealed_ = 0;
    vanished_ = 0;
    Apply();
}

void TypingText::ShowAll() {
    if (!text_) Awake();
    revealed_ = text_->CharacterCount();
    vanished_ = 0;
    state_ = State::Shown;
    Apply();
    onShownInFull.Invoke();
}

void TypingText::StartDisappearing() {
    if (!text_) Awake();
    if (state_ == State::Vanishing || state_ == State::Vanished) return;
    revealed_ = text_->CharacterCount();
    vanished_ = 0;
    state_ = State::Vanishing;
    Apply();
}

void TypingText::Update(float dt) {
    if (!text_ || state_ == State::Idle || state_ == State::Shown || state_ == State::Vanished) return;
    if (useUnscaledTime) dt = GetEngine()->GetTime().unscaledDeltaTime;
    const int total = text_->CharacterCount();
    if (state_ == State::Typing) {
        // Fractions are kept between frames: 30 characters per second at 60 frames adds half a
        // character each time. An empty text is complete on the first update.
        revealed_ = std::min<double>(total, revealed_ + charactersPerSecond * dt);
        Apply();
        if (revealed_ >= total) {
            // Set before the listeners run, so one that calls Restart is not overruled afterwards.
            state_ = State::Shown;
            onShownInFull.Invoke();
        }
    } else {
        vanished_ = std::min<double>(total, vanished_ + vanishCharactersPerSecond * dt);
        Apply();
        if (vanished_ >= total) {
            state_ = State::Vanished;
            onVanished.Invoke();
        }
    }
}

void TypingText::Apply() {
    // With 10 revealed and 3.7 vanished, the window starts at character 3 and holds 7.
    const int first = static_cast<int>(vanished_);
    text_->firstVisibleCharacter = first;
    text_->maxVisibleCharacters = std::max(0, static_cast<int>(revealed_) - first);
}

}  // namespace engine::ui
