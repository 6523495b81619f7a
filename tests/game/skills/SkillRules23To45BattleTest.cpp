// Skills 23 to 45 cast in a real battle of the shipped scene: their effects meet the enemies through
// physics, deal damage under their labels, and all go back to the pool when the battle ends.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/scene/ObjectPool.h"
#include "game/combat/Character.h"
#include "game/combat/IDamageSystem.h"
#include "game/combat/OtherCharacter.h"
#include "game/combat/Player.h"
#include "game/data/RuleIds.h"
#include "game/frame/RunEvents.h"
#include "game/run/RunTestFixture.h"
#include "game/skills/PoolTaken.h"
#include "game/skills/ISkillSystem.h"

namespace tarnwick::testing {
namespace {

class SkillRules23To45BattleTest : public RunTest {};


// The wave stands its ground, so every cast has someone to meet, and carries enough poison for the
// detonation and the execution to find hosts.
void Toughen(engine::Node& n) {
    if (auto* c = n.GetComponent<OtherCharacter>(); c && c->isAlive && c->myCamp == WhichCamp::enemy) {
        c->maxHP = 1e7f;
        c->currentHP = 1e7f;
        if (c->posionCount < 150) c->GetBuff(BuffType::Posion, 150 - c->posionCount);
    }
    for (const auto& child : n.Children()) Toughen(*child);
}

void StepBack(engine::Node& n, float x) {
    if (auto* c = n.GetComponent<OtherCharacter>(); c && c->isAlive && c->myCamp == WhichCamp::enemy)
        n.SetLocalPosition({x, n.LocalPosition().y});
    for (const auto& child : n.Children()) StepBack(*child, x);
}

TEST_F(SkillRules23To45BattleTest, EverySkillAtLevelsOneAndNineAgainstAWave) {
    BootRun();
    ActAsInterfaceRoot();
    Process()->StartOneGame(false);
    auto& pool = Scene().Module<engine::ObjectPool>();
    ASSERT_TRUE(FramesUntil([&] { return Model()->inBattle && Taken(pool, "Character 0") >= 1; }, 1200));
    Frames(60);
    auto* skills = C().GetSystem<ISkillSystem>();
    auto* damage = C().GetSystem<IDamageSystem>();
    std::map<int, std::size_t> start;
    for (int id = 23; id <= 45; ++id) start[id] = Taken(pool, SkillTemplateAddress(id));

    for (int level : {1, 9}) {
        for (int id = 23; id <= 45; ++id) {
            Toughen(Scene().Root());
            auto* player = static_cast<Character*>(Model()->Player.Get());
            ASSERT_NE(player, nullptr);
            Model()->currentMP = 100000.f;
            Model()->currentHP = Model()->HP();
            // The wall comes into reach far ahead and the bodies circle wide around a giant: the
            // wave steps back and walks in through both.
            const bool ahead = id == 30 || id == 43;
            // The wall is live from 2 s to 3.2 s after the cast, some 9 to 11 units ahead.
            if (ahead) StepBack(Scene().Root(), player->GetNode().LocalPosition().x + (id == 30 ? 13 : 8));
            skills->UseSkill(id, level, static_cast<float>(Model()->ATK()), Model()->AP(),
                             engine::Vec3(player->GetNode().LocalPosition()), player);
            Frames(id == 29 || id == 33 || ahead ? 200 : 20);
        }
        Frames(240);
    }

    for (const char* label : {"劈砍", "终极魔力", "湮灭降临", "毒性激化", "宿主斩杀", "刺甲反伤", "折磨", "邪恶仪式",
                              "黯焰领域", "异能活化", "烈焰冲击"})
        EXPECT_GT(damage->DamageFor_enemy().Get(label), 0) << label;

    // The battle's end takes every one of them back.
    C().SendEvent(BattleEndEvent{});
    Frames(200);
    for (int id = 23; id <= 45; ++id) EXPECT_EQ(Taken(pool, SkillTemplateAddress(id)), start[id]) << "skill " << id;
    EXPECT_FLOAT_EQ(static_cast<Character*>(Model()->Player.Get())->GetNode().LocalScale().x, 1)
        << "the giant is back to size";
    C().SendEvent(GameResetEvent{});
    Frames(2);
    for (const auto& k : pool.Census())
        if (k.key.rfind("Skill ", 0) == 0) {
            EXPECT_EQ(k.taken, 0u) << k.key;
        }
}

}  // namespace
}  // namespace tarnwick::testing
