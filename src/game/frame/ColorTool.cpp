#include "game/frame/ColorTool.h"

namespace tarnwick {

void ColorTool::OnInit() {}

}  // namespace tarnwick
