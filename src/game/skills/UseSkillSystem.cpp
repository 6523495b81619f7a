/*
 * Spawns a skill's effect when a cast event arrives. A load event first fills the template table
 * by skill ID; each cast then takes a node from the object pool and initialises the Skill on it. A
 * cast that finds no template, no "Body" on its caster or no Skill on the node is logged and goes
 * no further.
 */
#include "game/skills/UseSkillSystem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeTemplate.h"
#include "engine/scene/ObjectPool.h"
#include "game/combat/Character.h"
#include "game/frame/SkillEvents.h"
#include "game/skills/AllSkill.h"
#include "game/skills/ISkillSystem.h"

namespace tarnwick {

void UseSkillSystem::OnInit() {
    RegisterEvent<SkillLoadReady>([this](SkillLoadReady e) {
        auto* skills = GetSystem<ISkillSystem>();
        if (!skills || !e.skills) return;
        // Assignment lets a later load replace an entry. A null template is stored as well, and
        // Spawn treats it like a missing one.
        for (int id : *e.skills) templates_[id] = skills->GetSkill(id);
    });
    RegisterEvent<SendSkillEvent>([this](SendSkillEvent e) { Spawn(e); });
}

void UseSkillSystem::Spawn(const SendSkillEvent& e) {
    auto it = templates_.find(e.skillID);
    // A cast before the templates are in, or of an ID without one, is dropped rather than spawned.
    if (it == templates_.end() || !it->second) {
        engine::log::Error("技能 " + std::to_string(e.skillID) + " 没有效果模板，施放被忽略");
        return;
    }
    Character* caster = e.character;
    engine::Node* body = caster ? caster->GetNode().FindChild("Body") : nullptr;
    engine::Engine* engine = engine::Engine::Current();
    if (!body || !engine) {
        engine::log::Error("技能 " + std::to_string(e.skillID) + " 的施放者没有 \"Body\"，施放被忽略");
        return;
    }
    engine::Node* node = engine->Module<engine::ObjectPool>().Take(*it->second, *body);
    Skill* skill = node ? node->GetComponent<Skill>() : nullptr;
    if (!skill) {
        engine::log::Error("技能 " + std::to_string(e.skillID) + " 的效果模板没有 Skill");
        return;
    }
    // The position is that of the caster's own node, not of its "Body".
    skill->Init(e.skillID, e.skillLevel, e.damage, engine::Vec3(caster->GetNode().LocalPosition()),
                e.whichCharacter, caster);
}

}  // namespace tarnwick
