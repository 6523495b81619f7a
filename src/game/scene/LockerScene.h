#pragma once

namespace engine {
class Node;
}

namespace tarnwick {

// The equipment locker "EquipPanel" and the equipment shop "EquipmentShopPanel" under the home
// screen, both hidden pop-ups until their home buttons open them.
void BuildLocker(engine::Node& home);

}  // namespace tarnwick
