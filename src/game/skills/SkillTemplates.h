#pragma once
#include <memory>

namespace engine {
class Engine;
class Node;
}  // namespace engine

namespace tarnwick {

// Registers the effect template of every skill ID (SkillIdRanges) at SkillTemplateAddress, leaving
// any that is already registered alone.
void RegisterSkillTemplates(engine::Engine& engine);

// The node tree of one skill's effect: an AllSkill with its trigger area and physics body, an
// inactive "AoeArea" and the feedback node "TriggerFeedBack".
std::unique_ptr<engine::Node> BuildSkillNode(int skillID);

}  // namespace tarnwick
