/*
 * Creates the two platform nodes, each only when the engine finds none of that name, so an
 * existing node is left alone.
 */
#include "game/platform/PlatformNodes.h"

#include "engine/scene/Engine.h"
#include "game/platform/SDK_Init.h"
#include "game/platform/Test_Service.h"

namespace tarnwick {

void BuildPlatformNodes(engine::Engine& engine) {
    if (!engine.Find("SDK_Init")) engine.CreateNode("SDK_Init")->AddComponent<SDK_Init>();
    if (!engine.Find("Test_Service")) engine.CreateNode("Test_Service")->AddComponent<Test_Service>();
}

}  // namespace tarnwick
