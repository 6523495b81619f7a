// The rules of skills 23 to 45: what a cast does after the prologue and what a contact does.
// An ID without a case has no rule: its effect stays until the game resets and ignores contacts.
#include "engine/physics/Collider2D.h"
#include "game/skills/AllSkill.h"

namespace tarnwick::skillrules {

void Shape_23_45(engine::Node& /*root*/, int skillID) {
    switch (skillID) {
        default:
            break;
    }
}

bool Init_23_45(AllSkill& s) {
    switch (s.skillID) {
        default:
            return false;
    }
}

bool Enter_23_45(AllSkill& s, engine::Collider2D& /*other*/) {
    switch (s.skillID) {
        default:
            return false;
    }
}

bool Stay_23_45(AllSkill& s, engine::Collider2D& /*other*/) {
    switch (s.skillID) {
        default:
            return false;
    }
}

}  // namespace tarnwick::skillrules
