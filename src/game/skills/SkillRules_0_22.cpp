// The rules of skills 0 to 22: what a cast does after the prologue and what a contact does.
// An ID without a case has no rule: its effect stays until the game resets and ignores contacts.
#include "engine/physics/Collider2D.h"
#include "game/skills/AllSkill.h"

namespace tarnwick::skillrules {

bool Init_0_22(AllSkill& s) {
    switch (s.skillID) {
        default:
            return false;
    }
}

bool Enter_0_22(AllSkill& s, engine::Collider2D& /*other*/) {
    switch (s.skillID) {
        default:
            return false;
    }
}

bool Stay_0_22(AllSkill& s, engine::Collider2D& /*other*/) {
    switch (s.skillID) {
        default:
            return false;
    }
}

bool Collision_0_22(AllSkill& s, const engine::Collision2D& /*collision*/) {
    switch (s.skillID) {
        default:
            return false;
    }
}

}  // namespace tarnwick::skillrules
