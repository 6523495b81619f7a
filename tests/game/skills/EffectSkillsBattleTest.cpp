// The effect-only skills in a real battle of the shipped scene: every ranged weapon of the player and
// every ranged attack of the enemies and companions fires through physics and hits under its label,
// and nothing stays taken from the pool once the game resets.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/scene/ObjectPool.h"
#include "game/combat/Character.h"
#include "game/combat/OtherCharacter.h"
#include "game/combat/Player.h"
#include "game/frame/RunEvents.h"
#include "game/player/IPlayerSaveModel.h"
#include "game/run/ICreatEnemySystem.h"
#include "game/run/RunTestFixture.h"
#include "game/skills/DamageLog.h"
#include "game/skills/ISkillSystem.h"

namespace tarnwick::testing {
namespace {

class EffectSkillsBattleTest : public RunTest {
  protected:
    // The shipped enemies, archers and casters among them.
    static std::string Shipped(const char* table) {
        std::ifstream in(std::string(TARNWICK_SOURCE_CONTENT) + "/tables/" + table + ".json");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Every fighter stands its ground, the player too.
    void Toughen(engine::Node& n) {
        if (auto* c = n.GetComponent<OtherCharacter>(); c && c->isAlive) {
            c->maxHP = 1e7f;
            c->currentHP = 1e7f;
        }
        for (const auto& child : n.Children()) Toughen(*child);
    }
    void Fight(int frames) {
        for (int i = 0; i < frames; i += 30) {
            Toughen(Scene().Root());
            Model()->currentHP = Model()->HP();
            Frames(30);
        }
    }
    bool HitBy(DamageLog& log, const char* label, Character* attacker, bool onPlayer) {
        for (const auto& h : log.Of(label)) {
            const bool playerHit = h.sufferer.Get() == Model()->Player.Get();
            if (h.attacker.Get() == attacker && playerHit == onPlayer && h.damage > 0) return true;
        }
        return false;
    }
};

TEST_F(EffectSkillsBattleTest, EveryRangedAttackFiresAndHitsUnderItsLabel) {
    BootRun({{"EnemyData", Shipped("EnemyData")}, {"EnemyUpgradeData", Shipped("EnemyUpgradeData")}});
    ActAsInterfaceRoot();
    DamageLog* log = DamageLog::Install();
    Process()->StartOneGame(false);
    ASSERT_TRUE(FramesUntil([&] { return Model()->inBattle; }, 1200));
    Model()->HP_normal = 1e6f;
    auto* player = static_cast<Player*>(Model()->Player.Get());
    ASSERT_NE(player, nullptr);
    auto* creator = C().GetSystem<ICreatEnemySystem>();
    // Archers and casters of the enemy side, a boss among them.
    struct Shooter {
        int kind;
        EnemyType type;
        const char* label;
        OtherCharacter* fighter = nullptr;
    } shooters[] = {
        {9, EnemyType::Normal, "射箭"}, {20, EnemyType::Normal, "小火球"}, {20, EnemyType::Boss, "小火球"}};
    for (Shooter& s : shooters) {
        engine::Node* n = creator->CreatSomeone(s.kind, static_cast<int>(CharacterType::enemy), 1,
                                                static_cast<int>(s.type));
        ASSERT_NE(n, nullptr) << s.kind;
        s.fighter = n->GetComponent<OtherCharacter>();
        ASSERT_TRUE(s.fighter->isRange) << s.kind;
    }

    // The player's ranged weapons, each firing the skill its row names. Their ranged mode is switched
    // on as the banana button does (the functions of 1004 and 1005 do the same, and are the gear's).
    auto* profile = C().GetModel<IPlayerSaveModel>();
    const auto& out = profile->playerSave_OutGame;
    const std::pair<int, const char*> weapons[] = {{1004, "火球术"}, {1005, "月光"}, {1008, "香蕉"}};
    for (const auto& [weapon, label] : weapons) {
        SCOPED_TRACE(weapon);
        player->PerformUpdate(weapon, out.EquipedItem_armor, out.EquipedItem_body);
        player->isRange = false;
        player->SetAttackInfo(0.8f);
        // What the banana button does.
        player->isRange = !player->isRange;
        player->SetAttackInfo(player->isRange ? 6.4f : 0.8f);
        Fight(360);
        EXPECT_TRUE(HitBy(*log, label, player, false)) << label;
    }

    // Companions that the snake upgrade turns into spitters.
    auto* skills = C().GetSystem<ISkillSystem>();
    skills->UseSkill(8, 9, static_cast<float>(Model()->ATK()), Model()->AP(),
                     engine::Vec3(player->GetNode().LocalPosition()), player);
    Fight(600);
    EXPECT_TRUE(HitBy(*log, "毒蛇·远程", player, false)) << "a spit is credited to the player";

    for (const Shooter& s : shooters) EXPECT_TRUE(HitBy(*log, s.label, s.fighter, true)) << s.kind;

    C().SendEvent(GameResetEvent{});
    Frames(2);
    for (const auto& k : Scene().Module<engine::ObjectPool>().Census())
        if (k.key.rfind("Skill ", 0) == 0) {
            EXPECT_EQ(k.taken, 0u) << k.key;
        }
}

}  // namespace
}  // namespace tarnwick::testing
