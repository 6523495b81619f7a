#include "engine/scene/Tween.h"

namespace engine {

void TweenManager::Advance(float, float) {}

}  // namespace engine
