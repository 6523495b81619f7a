/*
 * Each command sends one event without data and changes no state itself.
 */
#include "game/gear/ShopCommands.h"

#include "game/frame/GearEvents.h"

namespace tarnwick {

void BuyItemCommand::Execute() {
    SendEvent(BuyItemEvent{});
}

void ShopClearCommand::Execute() {
    SendEvent(GetNormalCard{});
}

}  // namespace tarnwick
