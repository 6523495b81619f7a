#include "game/gear/ItemSystem.h"

namespace tarnwick {

void ItemSystem::OnInit() {}

// The item pools arrive with the items; until then no item is dealt.
int ItemSystem::GetAnItem(int) {
    return -1;
}

}  // namespace tarnwick
