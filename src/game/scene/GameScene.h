#pragma once
#include "engine/scene/Math.h"

namespace engine {
class Engine;
}

namespace tarnwick {

// Builds the authored scene in code: the canvas with "Home" and "Game", the world camera "Main
// Camera", and the loading screen on a canvas of its own above everything ("LoadingCanvas").
// Layout constants live with the scene, not in the rules.
void BuildGameScene(engine::Engine& engine);

// The backdrop is painted for the 16:9 reference screen. On other shapes it is scaled uniformly
// about the walking line until it covers the camera's view: wide phones would show bare sides, 4:3
// a bare strip at the bottom. view and camera in world units; at least 1.
float BackdropCoverScale(engine::Vec2 view, engine::Vec2 camera, float walkingLine);

}  // namespace tarnwick
