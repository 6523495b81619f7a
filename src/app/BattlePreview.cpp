/*
 * Sets up a battle inside a run in progress and keeps it going, for trying fighters and skills.
 * After runs once per frame: it counts the frames spent in a run, calls Begin once after a
 * settling wait, and from then on tops up the enemies and presses the skill slots. Begin stores
 * the enemy type and grade it reads from the level table, and the top-up creates its enemies from
 * the same two values. If Begin finds no usable level row, it switches the preview off for good.
 */
#include "app/BattlePreview.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/ObjectPool.h"
#include "engine/ui/Button.h"
#include "game/combat/Character.h"
#include "game/combat/IDamageSystem.h"
#include "game/data/GameTypeData.h"
#include "game/data/IDataModel.h"
#include "game/data/LevelData.h"
#include "game/data/SkillData.h"
#include "game/frame/RunEvents.h"
#include "game/frame/SkillEvents.h"
#include "game/frame/Tarnwick.h"
#include "game/player/IPlayerModel.h"
#include "game/player/IPlayerSaveModel.h"
#include "game/run/ICreatEnemySystem.h"
#include "game/run/IEnemySystem.h"
#include "game/run/IProcessSystem.h"
#include "game/ui/MainUI.h"

namespace tarnwick::app {

namespace {

// The fighter templates arrive a few frames after the tables.
constexpr int kSettleFrames = 30;
constexpr int kStanding = 3;
// Enemies walk in one after another, not stacked.
constexpr int kFramesBetweenEnemies = 45;
constexpr int kFramesBetweenPresses = 6;

// Walks the direct children of the ground node and counts active, living enemy characters, so a
// dead or deactivated enemy makes room for the next. Without a ground node the count is 0, which
// reads as room for more.
int StandingEnemies(engine::Engine& engine) {
    engine::Node* ground = engine.FindWithTag("GroundLevel");
    if (!ground) return 0;
    int n = 0;
    for (const auto& child : ground->Children()) {
        auto* c = child->ActiveInHierarchy() ? child->GetComponent<Character>() : nullptr;
        if (c && c->isAlive && c->myType == CharacterType::enemy) ++n;
    }
    return n;
}

}  // namespace

// Appends to out without clearing it, and the pairs read before a bad entry stay there. "7:3,12:1"
// gives (7, 3) and (12, 1).
bool ParseSkillList(const std::string& text, std::vector<SkillAtLevel>& out, std::string& error) {
    // getline gives no last empty item after a trailing comma, so "7:3," would pass as one good
    // entry without this test. An empty item elsewhere, as in "7:3,,8:1", fails the ID test below.
    if (!text.empty() && text.back() == ',') {
        error = "\"" + text + "\" ends with a comma";
        return false;
    }
    std::stringstream items(text);
    std::string item;
    while (std::getline(items, item, ',')) {
        const auto colon = item.find(':');
        char* end = nullptr;
        const long id = std::strtol(item.c_str(), &end, 10);
        // The ID must have digits and end exactly at the colon: "7x:3" stops at the x and fails.
        // The npos test comes before the pointer sum, which needs a real position.
        const bool idOk = end != item.c_str() && colon != std::string::npos && end == item.c_str() + colon;
        const long level = idOk ? std::strtol(item.c_str() + colon + 1, &end, 10) : 0;
        // After a good ID, end belongs to the level, so "7:3x" fails on the x left over and "7:"
        // on having no digits.
        if (!idOk || *end != '\0' || end == item.c_str() + colon + 1 || id < 0 || level < 1 || level > 99) {
            error = "\"" + item + "\" is not ID:LEVEL (level 1 to 99)";
            return false;
        }
        out.emplace_back(static_cast<int>(id), static_cast<int>(level));
    }
    if (out.empty()) {
        error = "no skills given";
        return false;
    }
    return true;
}

void BattlePreview::Begin() {
    auto& c = Tarnwick::Interface();
    auto* model = c.GetModel<IPlayerModel>();
    auto* data = c.GetModel<IDataModel>();
    const int gameType = c.GetSystem<IProcessSystem>()->GameType;
    const auto* type = data->gameTypeData() ? data->gameTypeData()->GetValue(gameType) : nullptr;
    const auto* level =
        type && data->levelData() ? data->levelData()->GetValue(1 + type->FirstLevel) : nullptr;
    // Both lists must hold something, since front() is taken from each below.
    if (!level || level->Type.empty() || level->Grade.empty()) {
        std::fprintf(stderr, "battle preview: no first level row to take enemies from\n");
        enabled_ = false;
        return;
    }
    enemyType_ = level->Type.front();
    grade_ = level->Grade.front();

    // The lab's battle is the run's whole first step: the interface root asks for no other.
    if (engine::Node* canvas = engine::Engine::Current() ? engine::Engine::Current()->Find("Canvas") : nullptr)
        if (auto* ui = canvas->GetComponent<MainUI>()) ui->sendFirstStep = false;
    // The listed skills take the bar from whatever the run started with.
    if (!skills_.empty()) model->ResetSkill();
    for (const auto& [id, skillLevel] : skills_) {
        if (!data->skillData() || !data->skillData()->Find(id)) {
            std::fprintf(stderr, "battle preview: no skill %d in the tables; left out\n", id);
            continue;
        }
        bool held = true;
        // One GetSkill call per level, so 7:3 asks three times; the first refusal ends the loop.
        for (int i = 0; i < skillLevel && held; ++i) held = model->GetSkill(id);
        if (!held) std::fprintf(stderr, "battle preview: four skills are held; skill %d left out\n", id);
    }
    if (!skills_.empty()) {
        if (auto* profile = c.GetModel<IPlayerSaveModel>()) profile->playerSave_OutGame.AutoSkill = true;
        c.SendEvent(AutoSkill{true});
    }
    c.SendEvent(BattleStartEvent{});

    auto* creation = c.GetSystem<ICreatEnemySystem>();
    auto* enemies = c.GetSystem<IEnemySystem>();
    // A level with a single type uses that type again here; with two or more, the second one is
    // taken.
    const int second = level->Type[level->Type.size() > 1 ? 1 : 0];
    engine::Node* made[] = {creation->CreatSomeone(enemyType_, 0, grade_, 0),
                            creation->CreatSomeone(second, 0, grade_, 0),
                            creation->CreatSomeone(enemyType_, 0, grade_, 2)};
    float behind = 0;
    // A null result is neither counted nor given a place, so the row has no gap. With all three
    // made, the shifts along x are 0, 1.8 and 3.6.
    for (engine::Node* n : made) {
        if (!n) continue;
        // Counted like the spawner's, so their deaths never clear the battle before its time.
        enemies->EnemyCount = enemies->EnemyCount.Value() + 1;
        n->SetLocalPosition(n->LocalPosition() + engine::Vec2{behind, 0});
        behind += 1.8f;
    }
    std::printf("battle preview: two enemies and a boss of level 1 on the ground\n");
}

// The frame count goes on while enough enemies stand, so after a long wait a fallen enemy is
// replaced on the next call. It returns to 0 before the creation, so a failed one also waits the
// full 45 frames for another try.
void BattlePreview::KeepEnemiesComing(engine::Engine& engine) {
    if (++sinceLastEnemy_ < kFramesBetweenEnemies || StandingEnemies(engine) >= kStanding) return;
    sinceLastEnemy_ = 0;
    auto& c = Tarnwick::Interface();
    if (c.GetSystem<ICreatEnemySystem>()->CreatSomeone(enemyType_, 0, grade_, 0)) {
        auto* enemies = c.GetSystem<IEnemySystem>();
        enemies->EnemyCount = enemies->EnemyCount.Value() + 1;
    }
}

void BattlePreview::PressSlots(engine::Engine& engine) {
    // Begin takes frame 30 of the run, so the first presses come on frame 36, then 42.
    if (skills_.empty() || framesInRun_ % kFramesBetweenPresses != 0) return;
    const auto owned = Tarnwick::Interface().GetModel<IPlayerModel>()->skillList.size();
    for (std::size_t slot = 0; slot < owned && slot < IPlayerModel::MaxSkills; ++slot) {
        // Slots count from 0 here but are named from 1 in the scene: slot 0 is Skill_1.
        engine::Node* bg = engine.Find("Canvas/Game/SkillWindow/Skill_" + std::to_string(slot + 1) + "/BG");
        auto* button = bg && bg->ActiveInHierarchy() ? bg->GetComponent<engine::ui::Button>() : nullptr;
        // A slot that cannot be used ignores the press, as it does a player's.
        if (button) button->Click();
    }
}

void BattlePreview::After(engine::Engine& engine) {
    if (!enabled_) return;
    auto& c = Tarnwick::Interface();
    auto* model = c.GetModel<IPlayerModel>();
    auto* data = c.GetModel<IDataModel>();
    if (!model || !data || !data->Loaded() || !model->InGame.Value()) return;
    // Frames outside a run do not reach this line, so the count pauses there and later goes on
    // from where it was.
    ++framesInRun_;
    if (!begun_) {
        if (framesInRun_ < kSettleFrames) return;
        begun_ = true;
        Begin();
        return;
    }
    KeepEnemiesComing(engine);
    PressSlots(engine);
}

void BattlePreview::Finish(engine::Engine& engine) const {
    if (!begun_) return;
    auto& c = Tarnwick::Interface();
    if (auto* damage = c.GetSystem<IDamageSystem>()) {
        for (const auto& [label, total] : damage->DamageFor_enemy())
            std::printf("damage\t%s\t%.0f\n", label.c_str(), static_cast<double>(total));
        for (const auto& [attacker, total] : damage->DamageFor_player())
            std::printf("taken\t%s\t%.0f\n", attacker.c_str(), static_cast<double>(total));
    }
    for (const auto& k : engine.Module<engine::ObjectPool>().Census())
        std::printf("pool\t%s\t%zu\n", k.key.c_str(), k.instances);
}

}  // namespace tarnwick::app
