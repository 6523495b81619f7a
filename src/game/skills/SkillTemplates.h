#pragma once
#include <memory>

#include "engine/scene/Math.h"

namespace engine {
class BoxCollider2D;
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

// For the rule files' template parts: the node's trigger box (made if missing) at that size and
// offset, and an inactive child area with its own trigger box.
engine::BoxCollider2D* SkillTriggerBox(engine::Node& node, engine::Vec2 size, engine::Vec2 offset);
engine::Node* SkillArea(engine::Node& root, const char* name, engine::Vec2 size, engine::Vec2 offset);

}  // namespace tarnwick
