/*
 * Plays one map event as a chain in which each finished text starts the next stage. OpenBookEvent
 * raises and opens the book and types the story; the story's end brings up the first choice, and
 * that one's end the second. A press fills in the result and sends GameEventChoosed, after which
 * the choices vanish and the result is typed. Once it has been read and has vanished, the book
 * closes, sinks and sends GetRestEvent. The links are the onShownInFull and onVanished listeners
 * hooked in Start, so a text node without its TypingText stops the chain there.
 */
#include "game/run/Test_Book.h"

#include <memory>

#include "engine/scene/Animator.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TypingText.h"
#include "game/data/GameEventData.h"
#include "game/data/HeaderData.h"
#include "game/data/IDataModel.h"
#include "game/frame/RunEvents.h"

namespace tarnwick {

namespace {
constexpr float kMoveTime = 0.5f;
constexpr float kAnimationTime = 0.5f;
constexpr float kResultDelay = 0.5f;
constexpr float kReadTime = 1.5f;
}  // namespace

std::string BookText(std::string s) {
    // The search resumes one past the match, just after the single newline that replaced the two
    // characters.
    for (std::size_t at = s.find("\\n"); at != std::string::npos; at = s.find("\\n", at + 1))
        s.replace(at, 2, "\n");
    return s;
}

engine::ui::TypingText* Test_Book::Typing(engine::Node* n) {
    return n ? n->GetComponent<engine::ui::TypingText>() : nullptr;
}

void Test_Book::SetText(engine::Node* n, const std::string& s) {
    if (auto* t = n ? n->GetComponent<engine::ui::Text>() : nullptr) t->SetText(s);
}

void Test_Book::Animate(const char* trigger) {
    if (auto* a = book ? book->GetComponent<engine::Animator>() : nullptr) a->SetTrigger(trigger);
}

void Test_Book::Start() {
    // The tables may arrive before or after this Start: the event covers a later load, the Loaded
    // check below an earlier one. The handlers capture this, so they are unregistered when the
    // node is destroyed.
    RegisterEvent<DataAlready>([this](DataAlready) {
        auto* data = GetModel<IDataModel>();
        gameEventData_ = data ? data->gameEventData() : nullptr;
        headerData_ = data ? data->headerData() : nullptr;
    }).UnRegisterWhenDestroyed(GetNode());
    if (auto* data = GetModel<IDataModel>(); data && data->Loaded()) {
        gameEventData_ = data->gameEventData();
        headerData_ = data->headerData();
    }
    RegisterEvent<OpenBookEvent>([this](OpenBookEvent) {
        StartRoutine(Open());
    }).UnRegisterWhenDestroyed(GetNode());
    RegisterEvent<GameEventChoosed>([this](GameEventChoosed) {
        OnChoosed();
    }).UnRegisterWhenDestroyed(GetNode());

    // A text that has vanished is emptied and put away.
    for (engine::Node* n : {text_1, text_2, Choose_1, Choose_2}) {
        if (auto* t = Typing(n))
            t->onVanished.AddListener([n] {
                SetText(n, "");
                n->SetActive(false);
            });
    }
    if (auto* t = Typing(text_1))
        t->onShownInFull.AddListener([this] {
            const GameEventDataRow* row = gameEventData_ ? gameEventData_->GetValue(gameEventID) : nullptr;
            if (!row) return;
            // The second choice only gets its text here, while still hidden; it is typed by
            // Restart once the first choice stands in full.
            SetText(Choose_2, "2." + BookText(row->Choose_2));
            if (Choose_1) {
                Choose_1->SetActive(true);
                if (auto* c = Typing(Choose_1)) c->ShowText("1." + BookText(row->Choose_1));
            }
        });
    if (auto* t = Typing(Choose_1))
        t->onShownInFull.AddListener([this] {
            // A second choice that is already showing is left alone, not typed again from the
            // start.
            if (!Choose_2 || Choose_2->ActiveSelf()) return;
            Choose_2->SetActive(true);
            if (auto* c = Typing(Choose_2)) c->Restart();
        });
    if (auto* t = Typing(text_2)) {
        t->onShownInFull.AddListener([this] { StartRoutine(AfterResult()); });
        // Added besides the clearing listener from the loop above. Only text_2 leads to Close, so
        // the book closes once although text_1 vanishes along with it.
        t->onVanished.AddListener([this] { StartRoutine(Close()); });
    }
    if (auto* b = Choose_1 ? Choose_1->GetComponent<engine::ui::Button>() : nullptr)
        b->onClick.AddListener([this] { Choose(1); });
    if (auto* b = Choose_2 ? Choose_2->GetComponent<engine::ui::Button>() : nullptr)
        b->onClick.AddListener([this] { Choose(2); });
}

// The tween starts on the call itself; the returned wait merely polls the flag that its completion
// sets.
engine::WaitUntil Test_Book::MoveTo(float height) {
    // Shared, so a tween outliving a stopped routine writes to nothing freed.
    auto arrived = std::make_shared<bool>(false);
    GetEngine()->Tweens().MoveY(GetNode(), height, kMoveTime).SetLink(GetNode()).OnComplete([arrived] {
        *arrived = true;
    });
    return engine::WaitUntil{[arrived] { return *arrived; }};
}

engine::Routine Test_Book::Open() {
    co_await MoveTo(OpenHeight);
    Animate("Open");
    co_await engine::WaitSeconds{kAnimationTime};
    const GameEventDataRow* row = gameEventData_ ? gameEventData_->GetValue(gameEventID) : nullptr;
    // A missing header only leaves the heading empty, whereas a missing event row ends the routine
    // before any text is shown.
    const HeaderDataRow* header = headerData_ ? headerData_->GetValue(HeaderID) : nullptr;
    if (!row) co_return;
    const std::string story = BookText((header ? header->header : std::string()) + "\n\n" + row->Des + "\n");
    // The page is the parent of all the texts, so it has to be active before any of them can be
    // seen.
    if (text) text->SetActive(true);
    if (text_1) {
        text_1->SetActive(true);
        if (auto* t = Typing(text_1)) t->ShowText(story);
    }
}

void Test_Book::Choose(int choice) {
    const GameEventDataRow* row = gameEventData_ ? gameEventData_->GetValue(gameEventID) : nullptr;
    if (!row) return;
    // The result goes into text_2 before the event is sent, since OnChoosed leads to ShowResult,
    // which types whatever text_2 holds. Any choice other than 1 takes the second result.
    SetText(text_2, BookText(choice == 1 ? row->Des_1 : row->Des_2));
    SendEvent(GameEventChoosed{});
}

void Test_Book::OnChoosed() {
    if (auto* t = Typing(Choose_1)) t->StartDisappearing();
    // Blanks the second choice at once, while the first keeps its text as it starts to disappear.
    // Both still get StartDisappearing, because their onVanished listeners are what switch the
    // nodes off.
    SetText(Choose_2, "");
    if (auto* t = Typing(Choose_2)) t->StartDisappearing();
    StartRoutine(ShowResult());
}

engine::Routine Test_Book::ShowResult() {
    co_await engine::WaitSeconds{kResultDelay};
    if (!text_2) co_return;
    text_2->SetActive(true);
    if (auto* t = Typing(text_2)) t->Restart();
}

// Leaves the full result standing for 1.5 seconds, then removes story and result together; the
// vanishing of text_2 is what starts Close.
engine::Routine Test_Book::AfterResult() {
    co_await engine::WaitSeconds{kReadTime};
    if (auto* t = Typing(text_1)) t->StartDisappearing();
    if (auto* t = Typing(text_2)) t->StartDisappearing();
}

// Reverses Open: the book shrinks first and sinks afterwards, and the rest is granted only once it
// has arrived at ClosedHeight.
engine::Routine Test_Book::Close() {
    Animate("Close");
    co_await engine::WaitSeconds{kAnimationTime};
    co_await MoveTo(ClosedHeight);
    SendEvent(GetRestEvent{});
}

}  // namespace tarnwick
