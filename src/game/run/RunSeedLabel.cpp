/*
 * Writes the current run's seed into the text on its own node whenever the node is enabled; a
 * missing text or seed system leaves it unchanged.
 */
#include "game/run/RunSeedLabel.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/run/IRunSeedSystem.h"

namespace tarnwick {

void RunSeedLabel::OnEnable() {
    auto* text = GetNode().GetComponent<engine::ui::Text>();
    auto* seeds = GetSystem<IRunSeedSystem>();
    if (text && seeds) text->SetText("种子：" + std::to_string(seeds->RunSeed()));
}

}  // namespace tarnwick
