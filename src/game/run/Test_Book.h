#pragma once
#include <string>

#include "engine/scene/Routine.h"
#include "game/data/RuleIds.h"
#include "game/frame/IControllerExtension.h"

namespace engine {
class Animator;
namespace ui {
class TypingText;
}
}  // namespace engine

namespace tarnwick {

class GameEventData;
class HeaderData;

// The book of choices: it rises, opens, tells the story of its map-event row, offers two
// choices, shows the chosen result, closes and sinks again, then grants a rest.
class Test_Book : public IControllerExtension {
  public:
    // Set by the scene: the animated book ("Open", "Close"), the page, the story and result texts
    // and the two choice buttons, each text with a typing text.
    engine::Node* book = nullptr;
    engine::Node* text = nullptr;
    engine::Node* text_1 = nullptr;
    engine::Node* text_2 = nullptr;
    engine::Node* Choose_1 = nullptr;
    engine::Node* Choose_2 = nullptr;
    // The GameEventData row shown.
    int gameEventID = BookGameEvent;

    static constexpr float OpenHeight = 1.f;
    static constexpr float ClosedHeight = -15.f;
    static constexpr int HeaderID = BookHeader;

    void Start() override;
    // Presses of the two choices.
    void Choose(int choice);

  private:
    engine::Routine Open();
    engine::Routine ShowResult();
    engine::Routine AfterResult();
    engine::Routine Close();
    void OnChoosed();
    // Moves the book to that world height; the wait ends when it is there.
    engine::WaitUntil MoveTo(float height);
    static engine::ui::TypingText* Typing(engine::Node* n);
    static void SetText(engine::Node* n, const std::string& s);
    void Animate(const char* trigger);

    const GameEventData* gameEventData_ = nullptr;
    const HeaderData* headerData_ = nullptr;
};

// Table texts carry line breaks as the two characters backslash and n.
std::string BookText(std::string s);

}  // namespace tarnwick
