#pragma once

namespace engine {
class Node;
}

namespace tarnwick {

// The skill bar ("SkillWindow") and the skill panels ("ChooseSkillPanel", "ForgetSkillWindow",
// "SkillDesPanel", the developer panel "Test_GetSkill") under the in-run layer, with the
// interface root opening them on their events.
void BuildSkillPanels(engine::Node& game);

}  // namespace tarnwick
