#include "game/skills/SkillTemplates.h"

#include "engine/assets/AssetCatalogue.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/FeedbackPlayer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "game/data/RuleIds.h"
#include "game/combat/CombatLayers.h"
#include "game/skills/AllSkill.h"
#include "game/skills/SkillAreas.h"
#include "game/skills/SkillLooks.h"
#include "game/skills/Skill_2_0.h"

namespace tarnwick {

namespace {
// A fighter-sized area in front of the caster's body.
constexpr float kAreaWidth = 0.8f;
constexpr float kAreaHeight = 1.0f;
constexpr float kAoeSize = 2.5f;

engine::BoxCollider2D* TriggerBox(engine::Node& node, engine::Vec2 size, engine::Vec2 offset) {
    auto* box = node.GetComponent<engine::BoxCollider2D>();
    if (!box) {
        box = node.AddComponent<engine::BoxCollider2D>();
        box->SetTrigger(true);
    }
    box->SetSize(size);
    box->SetOffset(offset);
    return box;
}

engine::Node* Area(engine::Node& root, const char* name, engine::Vec2 size, engine::Vec2 offset) {
    engine::Node* area = root.CreateChild(name);
    TriggerBox(*area, size, offset);
    area->SetActive(false);
    return area;
}

// The parts the rules of skills 0 to 22 move, push and switch on, and the reach of their areas.
void ShapeSkill(engine::Node& root, int skillID) {
    auto* body = root.GetComponent<engine::Rigidbody2D>();
    switch (skillID) {
        case 2: {
            // It waits above its caster and looks out for a target well ahead.
            TriggerBox(root, {16, 3}, {0, -0.5f});
            root.AddComponent<WaitingCast>();
            for (int i = 0; i < 4; ++i) {
                engine::Node* child = root.CreateChild("Fire " + std::to_string(i));
                auto* rb = child->AddComponent<engine::Rigidbody2D>();
                rb->SetGravityScale(0);
                rb->SetFreezeRotation(true);
                child->AddComponent<engine::CircleCollider2D>()->SetRadius(0.12f);
                child->AddComponent<Skill_2_0>();
                child->SetActive(false);
            }
            break;
        }
        case 6: {
            TriggerBox(root, {0.45f, 0.45f}, {0, 0});
            engine::Node* blast = Area(root, "FireballArea", {2.4f, 2.4f}, {0, 0});
            blast->SetLayer(layers::FriendEffect);
            blast->AddComponent<Test_Fireball>();
            break;
        }
        case 7: {
            // A flask that flies, falls, spins and breaks on what it hits.
            TriggerBox(root, {0.3f, 0.3f}, {0, 0});
            root.AddComponent<engine::CircleCollider2D>()->SetRadius(0.15f);
            if (body) {
                body->SetGravityScale(1);
                body->SetFreezeRotation(false);
            }
            Area(root, "PosionArea", {2.4f, 1.4f}, {0, 0.3f})->AddComponent<Test_Posion>();
            break;
        }
        case 12:
            TriggerBox(root, {3.2f, 1.6f}, {0, 0});
            break;
        case 15:
            TriggerBox(root, {2.6f, 1.4f}, {0, 0.6f});
            break;
        case 16:
            TriggerBox(root, {5, 1.6f}, {0, 0.6f});
            break;
        case 17:
            TriggerBox(root, {0.5f, 0.5f}, {0, 0});
            break;
        case 21:
            TriggerBox(root, {0.6f, 1.4f}, {0, 0});
            break;
        default:
            break;
    }
}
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
    ShapeSkill(*root, skillID);
    root->AddComponent<AllSkill>();
    return root;
}

void RegisterSkillTemplates(engine::Engine& engine) {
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
