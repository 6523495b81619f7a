/*
 * Builds the node tree of a skill's effect and registers one factory per skill ID with the asset
 * catalogue. A factory calls BuildSkillNode for the bare tree and then has one SkillLooks object,
 * shared by the factories, dress it. Within BuildSkillNode the common body, areas and feedback
 * node come first, a Shape function picked by ID range then alters them, and AllSkill is added
 * last.
 */
#include "game/skills/SkillTemplates.h"

#include "engine/assets/AssetCatalogue.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/FeedbackPlayer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "game/data/RuleIds.h"
#include "game/skills/AllSkill.h"
#include "game/skills/SkillLooks.h"

namespace tarnwick {

namespace {
// A fighter-sized area in front of the caster's body.
constexpr float kAreaWidth = 0.8f;
constexpr float kAreaHeight = 1.0f;
constexpr float kAoeSize = 2.5f;

}  // namespace

engine::BoxCollider2D* SkillTriggerBox(engine::Node& node, engine::Vec2 size, engine::Vec2 offset) {
    auto* box = node.GetComponent<engine::BoxCollider2D>();
    // Only a box made here is turned into a trigger; one already on the node keeps its flag and
    // just gets the new size and offset.
    if (!box) {
        box = node.AddComponent<engine::BoxCollider2D>();
        box->SetTrigger(true);
    }
    box->SetSize(size);
    box->SetOffset(offset);
    return box;
}

engine::Node* SkillArea(engine::Node& root, const char* name, engine::Vec2 size, engine::Vec2 offset) {
    engine::Node* area = root.CreateChild(name);
    SkillTriggerBox(*area, size, offset);
    area->SetActive(false);
    return area;
}

std::unique_ptr<engine::Node> BuildSkillNode(int skillID) {
    auto root = std::make_unique<engine::Node>(SkillTemplateAddress(skillID));
    // Dynamic without gravity: the only kind of body whose trigger meets both the walking
    // enemies and the player's kinematic body. Rules that throw give it gravity again.
    auto* body = root->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetFreezeRotation(true);
    auto* area = root->AddComponent<engine::BoxCollider2D>();
    area->SetTrigger(true);
    area->SetSize({kAreaWidth, kAreaHeight});
    area->SetOffset({0, kAreaHeight * 0.5f});

    engine::Node* aoe = root->CreateChild("AoeArea");
    auto* aoeBox = aoe->AddComponent<engine::BoxCollider2D>();
    aoeBox->SetTrigger(true);
    aoeBox->SetSize({kAoeSize, kAoeSize});
    aoe->SetActive(false);

    root->CreateChild("TriggerFeedBack")->AddComponent<engine::render::FeedbackPlayer>();
    // The ID bounds pick the rule file: 22 goes to the first, 23 and 999 to the second, 1000 to
    // the third. The common parts must exist by now, so that SkillTriggerBox finds the root's box
    // instead of adding another.
    if (skillID < 23)
        skillrules::Shape_0_22(*root, skillID);
    else if (skillID < 1000)
        skillrules::Shape_23_45(*root, skillID);
    else
        skillrules::Shape_1000(*root, skillID);
    root->AddComponent<AllSkill>();
    return root;
}

void RegisterSkillTemplates(engine::Engine& engine) {
    // Each factory holds a share of this object, so it outlives this function for as long as a
    // factory remains.
    auto looks = std::make_shared<SkillLooks>(engine);
    for (SkillIdRange range : SkillIdRanges)
        for (int id = range.first; id <= range.last; ++id) {
            const std::string address = SkillTemplateAddress(id);
            if (!engine.Assets().HasTemplate(address))
                engine.Assets().RegisterTemplate(address, [id, looks] {
                    auto root = BuildSkillNode(id);
                    looks->Dress(*root, id);
                    return root;
                });
        }
}

}  // namespace tarnwick
