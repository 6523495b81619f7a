#pragma once
#include <vector>

#include "engine/scene/Weak.h"
#include "game/frame/EventTypes.h"
#include "game/frame/IControllerExtension.h"

namespace engine {
class Node;
}

namespace tarnwick {

class ICardSystem;
class IColorTool;
class IDataModel;
class IGameContinueSystem;
class ILevelSystem;
class IPlayerModel;
class IProcessSystem;
class IProfessionalSystem;
class ITimeSystem;

// Three cards to take one from: attribute cards at a card step (redrawn for free on the first
// level), or the next professions at a profession step. A card's level grows with the level number.
class CardWindow : public IControllerExtension {
  public:
    static constexpr int kCards = 3;
    static constexpr int kNormalCards = 0;
    static constexpr int kProfessionCards = 1;
    // The closed road among the profession cards: shown, never taken.
    static constexpr int kLockedCard = 3000;

    std::vector<engine::Weak<engine::Node>> cardButtonList;
    engine::Weak<engine::Node> updateButton;
    bool canChoose = true;
    bool init = false;
    // The offer on show, by card.
    std::vector<int> cardID, cardLevel;
    std::vector<float> cardValue;

    // One-time set-up by the interface root.
    void Init();
    // The offer of cardType: the given list (a continued run's saved offer) when it still fits the
    // table, else a fresh one, saved at once. The window opens 0.7 s later.
    void SetGameCard(int cardType, IntList given);
    // Card i pressed.
    void Pick(int i);
    // The profession cards of a profession; empty for one with no further road.
    static std::vector<int> ProfessionCards(int profession);

  private:
    bool Usable(const std::vector<int>& offer) const;
    IDataModel* data_ = nullptr;
    ICardSystem* cards_ = nullptr;
    IColorTool* colorTool_ = nullptr;
    IGameContinueSystem* runSave_ = nullptr;
    ILevelSystem* level_ = nullptr;
    IPlayerModel* player_ = nullptr;
    IProcessSystem* process_ = nullptr;
    IProfessionalSystem* profession_ = nullptr;
    ITimeSystem* time_ = nullptr;
    unsigned offers_ = 0;
};

}  // namespace tarnwick
