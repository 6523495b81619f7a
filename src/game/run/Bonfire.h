#pragma once
#include "engine/scene/Routine.h"
#include "game/combat/OtherObject.h"

namespace tarnwick {

class IPlayerModel;
class IGameEventSystem;
class IProcessSystem;

// A map object the fighter walks up to (the bonfire of a rest, the statue of a blessing step).
// When it reaches the object the fighter stops and the step's window opens.
class Bonfire : public OtherObject {
  public:
    // What the object opens: 0 the rest window, 1 and 2 the first and second blessing windows,
    // 3 the third blessing window (through StartUpgrade3, with isContinue).
    void Init(int type, bool isContinue);

    static constexpr float SlowDownAt = 4.4f;
    static constexpr float StopAt = 3.4f;

  private:
    engine::Routine Approach(int type, bool isContinue, int runId);
    void Open(int type, bool isContinue);
    void Fetch();

    IPlayerModel* playerModel_ = nullptr;
    IGameEventSystem* gameEventSystem_ = nullptr;
    IProcessSystem* processSystem_ = nullptr;
};

}  // namespace tarnwick
