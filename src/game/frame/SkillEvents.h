/*
 * Payload structs that connect the skill code with its listeners through events. Node, Character
 * and AllSkill are only forward-declared, which keeps this header light; a handler that looks
 * inside one of them has to include its definition. The pointers are raw and start as null, so an
 * event does not keep its target alive.
 */
#pragma once
// Skills: learning, offering, casting, cool-downs, forgetting and eating.

#include "engine/scene/Math.h"
#include "game/frame/EventTypes.h"

namespace engine {
class Node;
}  // namespace engine

namespace tarnwick {

class Character;
class AllSkill;
// The underlying type has to match the full definition, or a file that sees both declarations will
// not compile.
enum class WhichCamp : int;

struct LearnANewSkill {
    int skillID = 0;
};
struct AddSomeSkill {
    int skillID = 0;
};
struct RemoveSomeSkill {
    int skillID = 0;
};
struct ResetSkillEvent {};
struct CycleUseSkillEvent {
    int skillID = 0;
    float time = 0;
};
struct PlayerUseSkillEvent {
    int skillID = 0;
    int SpendSort = 0;
    float MPSpend = 0;
    int pos = 0;
};
struct PlayerUseMPEvent {
    float MPSpend = 0;
};
struct SendSkillEvent {
    int skillID = 0;
    int skillLevel = 0;
    float damage = 0;
    float MPSpend = 0;
    engine::Vec3 characterPos{};
    // The braces give the value zero, since no enumerator can be named from the declaration above.
    WhichCamp whichCharacter{};
    // Valid only as long as the character itself lives; a handler that acts later needs its own
    // way to notice that it is gone.
    Character* character = nullptr;
};
struct SkillLoadReady {
    // Starts as null, not as an empty list, so a reader has to check it before walking it.
    IntList skills = nullptr;
};
struct SkillButton_LongPress {
    engine::Node* skillButton = nullptr;
};
struct WillUseSkill {
    int skillID = 0;
    Character* user = nullptr;
};
struct SnakeUpgrade {};
struct KillShieldEvent {
    int skillID = 0;
};
struct SkillChildEffect {
    AllSkill* skill = nullptr;
};
struct WillChangeSomeSkillEvent {
    int getSkillID = 0;
    int forgetSkillID = 0;
};
struct FinishForgetSomeSkillEvent {
    int skillID = 0;
};
struct DontChooseSkill {};
struct ChangePosSkill {
    int skillPos = 0;
};
struct AutoSkill {
    bool autoSkill = false;
};
struct UpdateSkillEvent {};
struct ClearPosSkillCD {
    int skillPos = 0;
};
struct ClearAllSkillCD {};
struct OpenForgetWindowEvent {
    int pos = 0;
    int skillID = 0;
    bool eatSkill = false;
};
struct ClearSomeRandomSkillCDEvent {};
struct ClearAllRandomSkillCDEvent {};
struct DecreaseSomeSkillCDEvent {
    int skillID = 0;
    int percent = 0;
};
struct OpenSkillDesPanel {
    int skillID = 0;
};
struct StartAutoSkill {
    int skillID = 0;
    bool isAuto = false;
};
struct WillEatSomeSkillEvent {
    int skillPos = 0;
};
struct EatSomeSkillEvent {
    int skillID = 0;
};
struct ChooseSkillEvent {
    bool isContinue = false;
    IntList skill_willGet = nullptr;
};

}  // namespace tarnwick
