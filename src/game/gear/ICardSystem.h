#pragma once
#include <vector>

#include "kit/Architecture.h"

namespace tarnwick {

// The attribute and profession cards of a run: which may be offered, and what a chosen one does.
class ICardSystem : public kit::ISystem {
  public:
    // What GetACard answers when no card may be offered.
    static constexpr int NoCard = -1;

    // A uniformly drawn card that may be offered (not removed); NoCard when there is none.
    virtual int GetACard() = 0;
    // A card the player chose: recorded in the run save, then applied.
    virtual void TriggerACardAndSave(int eventID, int cardLevel, float eventValue) = 0;
    // Applies a card; a continued run replays its saved cards through it.
    virtual void TriggerACard(int eventID, int cardLevel, float eventValue) = 0;

    // Every card ID of the table; the cards that may be offered (Ter 1), in table key order.
    std::vector<int> cardList;
    std::vector<int> CardCanGet;
};

}  // namespace tarnwick
