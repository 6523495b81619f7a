#pragma once
#include <map>
#include <vector>

#include "kit/Architecture.h"

namespace tarnwick {

// The run's collectible items: dealt out of per-quality pools, applied when the player gets one.
class IItemSystem : public kit::ISystem {
  public:
    // What GetAnItem answers when there is nothing to deal.
    static constexpr int NoItem = -1;

    // Deals one item of quality ter, removing it from its pool; NoItem when the quality has none.
    virtual int GetAnItem(int ter) = 0;
    // Applies the item's effect (the answer to UpdateItemEvent).
    virtual void TriggerItem(int itemID) = 0;

    // Every item ID of the table, as last enumerated; quality to the IDs still to be dealt.
    std::vector<int> itemLists;
    std::map<int, std::vector<int>> item_Ter;
    // How often effect 64 has been applied since the last game reset.
    int item64UsedTime = 0;
};

}  // namespace tarnwick
