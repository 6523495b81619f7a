#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Listeners.h"

namespace engine::ui {

class Text;

// Types the text of the node's label out character by character and can make it vanish again
// from the first character to the last. Tells when it has been shown in full and when it has
// vanished. Runs on real time unless told otherwise.
class TypingText : public Component {
  public:
    float charactersPerSecond = 30;
    float vanishCharactersPerSecond = 60;
    bool useUnscaledTime = true;
    Listeners<> onShownInFull;
    Listeners<> onVanished;

    // Sets the label's text and types it from the first character.
    void ShowText(std::string text);
    // Types the label's current text again from the start.
    void Restart();
    // Everything at once (still announced as shown in full).
    void ShowAll();
    // Characters disappear one after another; announced when none is left.
    void StartDisappearing();

    bool IsTyping() const { return state_ == State::Typing; }
    bool IsShownInFull() const { return state_ == State::Shown; }
    bool IsVanished() const { return state_ == State::Vanished; }
    int Revealed() const { return static_cast<int>(revealed_); }

    void Awake() override;
    void Update(float dt) override;

  private:
    enum class State { Idle, Typing, Shown, Vanishing, Vanished };
    void Apply();
    Text* text_ = nullptr;
    State state_ = State::Idle;
    double revealed_ = 0;
    double vanished_ = 0;
};

}  // namespace engine::ui
