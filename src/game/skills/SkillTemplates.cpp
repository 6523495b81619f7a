#include "game/skills/SkillTemplates.h"

#include "engine/assets/AssetCatalogue.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/FeedbackPlayer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "game/data/RuleIds.h"
#include "game/skills/AllSkill.h"

namespace tarnwick {

namespace {
// A fighter-sized area in front of the caster's body.
constexpr float kAreaWidth = 0.8f;
constexpr float kAreaHeight = 1.0f;
constexpr float kAoeSize = 2.5f;
}  // namespace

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
    root->AddComponent<AllSkill>();
    return root;
}

void RegisterSkillTemplates(engine::Engine& engine) {
    for (SkillIdRange range : SkillIdRanges)
        for (int id = range.first; id <= range.last; ++id) {
            const std::string address = SkillTemplateAddress(id);
            if (!engine.Assets().HasTemplate(address))
                engine.Assets().RegisterTemplate(address, [id] { return BuildSkillNode(id); });
        }
}

}  // namespace tarnwick
