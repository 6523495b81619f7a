// Skills 0 to 22 cast in a real battle of the shipped scene: their effects meet the enemies through
// physics, deal damage under their labels, and all go back to the pool when the game resets.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/scene/ObjectPool.h"
#include "game/combat/Character.h"
#include "game/combat/Player.h"
#include "game/combat/IDamageSystem.h"
#include "game/combat/OtherCharacter.h"
#include "game/data/RuleIds.h"
#include "game/frame/RunEvents.h"
#include "game/frame/SkillEvents.h"
#include "game/run/RunTestFixture.h"
#include "game/skills/PoolTaken.h"
#include "game/skills/ISkillSystem.h"

namespace tarnwick::testing {
namespace {

class SkillRulesBattleTest : public RunTest {};


// The wave stands its ground, so every cast has someone to meet.
void Toughen(engine::Node& n) {
    if (auto* c = n.GetComponent<OtherCharacter>(); c && c->isAlive && c->myCamp == WhichCamp::enemy) {
        c->maxHP = 1e7f;
        c->currentHP = 1e7f;
    }
    for (const auto& child : n.Children()) Toughen(*child);
}

TEST_F(SkillRulesBattleTest, EverySkillAtLevelsOneAndNineAgainstAWave) {
    BootRun();
    ActAsInterfaceRoot();
    Process()->StartOneGame(false);
    auto& pool = Scene().Module<engine::ObjectPool>();
    // The enemies are counted when the battle starts and walk in one by one.
    ASSERT_TRUE(FramesUntil([&] { return Model()->inBattle && Taken(pool, "Character 0") >= 1; }, 1200));
    Frames(60);
    auto* skills = C().GetSystem<ISkillSystem>();
    auto* damage = C().GetSystem<IDamageSystem>();

    for (int level : {1, 9}) {
        for (int id = 0; id <= 22; ++id) {
            Toughen(Scene().Root());
            auto* player = static_cast<Character*>(Model()->Player.Get());
            ASSERT_NE(player, nullptr);
            Model()->currentMP = 100000.f;
            skills->UseSkill(id, level, static_cast<float>(Model()->ATK()), Model()->AP(),
                             engine::Vec3(player->GetNode().LocalPosition()), player);
            Frames(20);
        }
        Frames(240);
    }

    // Everything that flies or bursts met an enemy on its own.
    for (const char* label : {"灵界术", "火球术", "毒药", "原力", "回旋风暴", "星光术", "剑气"})
        EXPECT_GT(damage->DamageFor_enemy().Get(label), 0) << label;

    // A battle's end takes back all but the effects that outlive it.
    C().SendEvent(BattleEndEvent{});
    Frames(200);
    const std::set<int> outlive = {2, 11, 20};
    for (int id = 0; id <= 22; ++id) {
        if (outlive.count(id)) continue;
        EXPECT_EQ(Taken(pool, SkillTemplateAddress(id)), 0u) << "skill " << id;
    }
    C().SendEvent(GameResetEvent{});
    Frames(2);
    for (const auto& k : pool.Census())
        if (k.key.rfind("Skill ", 0) == 0) {
            EXPECT_EQ(k.taken, 0u) << k.key;
        }
}

// Extra flasks are level-1 casts of the battle that threw them.
TEST_F(SkillRulesBattleTest, PoisonFlaskExtrasStayInTheirBattle) {
    BootRun();
    ActAsInterfaceRoot();
    Process()->StartOneGame(false);
    auto& pool = Scene().Module<engine::ObjectPool>();
    ASSERT_TRUE(FramesUntil([&] { return Model()->inBattle && Taken(pool, "Character 0") >= 1; }, 1200));
    Toughen(Scene().Root());
    auto* skills = C().GetSystem<ISkillSystem>();
    auto* player = static_cast<Character*>(Model()->Player.Get());
    ASSERT_NE(player, nullptr);
    int extras = 0;
    auto counting = C().RegisterEvent<SendSkillEvent>([&](SendSkillEvent e) {
        if (e.skillID == 7 && e.skillLevel == 1) ++extras;
    });
    const engine::Vec3 at(player->GetNode().LocalPosition());
    skills->UseSkill(7, 6, 10, 10, at, player);
    Frames(110);
    EXPECT_EQ(extras, 2);

    extras = 0;
    skills->UseSkill(7, 9, 10, 10, at, player);
    Enemies()->BeginBattle(3);
    Frames(130);
    EXPECT_EQ(extras, 0) << "thrown after their battle was over";
    counting.UnRegister();
}

}  // namespace
}  // namespace tarnwick::testing
