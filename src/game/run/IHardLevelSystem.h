#pragma once
#include "kit/Architecture.h"

namespace tarnwick {

// The chosen and the highest unlocked difficulty level of the current game type, kept in the profile.
class IHardLevelSystem : public kit::ISystem {
  public:
    // 0 for a game type that has no levels of its own.
    virtual int HardLevel() const = 0;
    // Stores the level for the current game type, sends ChangeLevel and saves the profile; ChangeLevel
    // goes out on every write, changed or not.
    virtual void SetHardLevel(int level) = 0;
    virtual int UnlockHardLevel() const = 0;
    virtual void SetUnlockHardLevel(int level) = 0;
};

}  // namespace tarnwick
