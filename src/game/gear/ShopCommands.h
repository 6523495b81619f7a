#pragma once
#include "kit/Architecture.h"

namespace tarnwick {

// The shop stop's purchase: announces it (nothing of the rules listens).
class BuyItemCommand : public kit::ICommand {
  public:
    void Execute() override;
};

// The shop stop's clearance: the card window offers a normal card.
class ShopClearCommand : public kit::ICommand {
  public:
    void Execute() override;
};

}  // namespace tarnwick
