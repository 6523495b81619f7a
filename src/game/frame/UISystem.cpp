#include "game/frame/UISystem.h"

namespace tarnwick {

void UISystem::OnInit() {}

}  // namespace tarnwick
