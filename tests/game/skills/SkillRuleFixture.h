#pragma once
// The skill fixture with real pooled fighters to touch, casts whose effect is found wherever its
// rule took it, and the damage totals by label.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "game/combat/IDamageSystem.h"
#include "game/combat/OtherCharacter.h"
#include "game/run/ICreatEnemySystem.h"
#include "game/run/IEnemySystem.h"
#include "game/skills/SkillFixture.h"
#include "game/ui/MainUI.h"

namespace tarnwick::testing {

class SkillRuleTest : public SkillTest {
  protected:
    void SetUp() override {
        SkillTest::SetUp();
        enemies = Tarnwick::Interface().GetSystem<IEnemySystem>();
        damage = Tarnwick::Interface().GetSystem<IDamageSystem>();
        ASSERT_TRUE(FramesUntil([&] { return enemies->GetCharacter(0) && enemies->GetCharacter(1); }));
        // A run these tests announce stays at its start: the interface root asks for no step.
        if (engine::Node* canvas = Scene().Find("Canvas"))
            if (auto* ui = canvas->GetComponent<MainUI>()) ui->sendFirstStep = false;
        model->currentMP = 10000.f;
    }

    // A pooled enemy (or companion) of the shipped templates, standing in front of the player.
    OtherCharacter* Fighter(CharacterType type = CharacterType::enemy, float hp = 100000, float dx = 2) {
        model->InGame.SetValueWithoutEvent(true);
        auto* creator = Tarnwick::Interface().GetSystem<ICreatEnemySystem>();
        engine::Node* n = creator->CreatSomeone(1, static_cast<int>(type), 1, 0, hp, 1, 0);
        if (!n) return nullptr;
        n->SetLocalPosition({player->GetNode().LocalPosition().x + dx, 0});
        return n->GetComponent<OtherCharacter>();
    }
    static engine::Collider2D& BodyOf(Character* c) {
        return *c->GetNode().FindChild("Body")->GetComponent<engine::BoxCollider2D>();
    }

    static void Collect(engine::Node& n, int id, std::vector<AllSkill*>& out) {
        if (auto* s = n.GetComponent<AllSkill>(); s && s->skillID == id) out.push_back(s);
        for (const auto& c : n.Children()) Collect(*c, id, out);
    }
    // Holds the skill at level L and casts it with damage d as items and skills do. The effect is
    // found wherever its rule took it, and also when it went straight back to the pool.
    AllSkill* Cast(int id, int level, float d, Character* caster = nullptr) {
        if (level > 0 && model->GetSkillLevel(id) == 0) Hold(id, level);
        std::vector<AllSkill*> before;
        Collect(Scene().Root(), id, before);
        std::map<AllSkill*, std::uint32_t> seen;
        for (AllSkill* s : before) seen[s] = s->CastNumber();
        skills->UseSkill(id, d, caster ? caster : player);
        std::vector<AllSkill*> after;
        Collect(Scene().Root(), id, after);
        for (AllSkill* s : after)
            if (auto it = seen.find(s); it == seen.end() || it->second != s->CastNumber()) return s;
        return nullptr;
    }
    float Dealt(const char* label) const { return damage->DamageFor_enemy().Get(label); }
    void Seconds(float s) { Frames(static_cast<int>(s * 60) + 1); }

    IEnemySystem* enemies = nullptr;
    IDamageSystem* damage = nullptr;
};

}  // namespace tarnwick::testing
