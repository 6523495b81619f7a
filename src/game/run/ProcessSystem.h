#pragma once
#include "game/run/IProcessSystem.h"

namespace tarnwick {

class IGameContinueSystem;

class ProcessSystem : public IProcessSystem {
public:
    void StartOneGame(bool isContinue) override;

protected:
    void OnInit() override;

private:
    IGameContinueSystem* gameContinueSystem_ = nullptr;
};

}  // namespace tarnwick
