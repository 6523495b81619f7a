/*
 * Declares the run-record system; SetNewSaveDataInGame replaces both records held by the base with
 * default ones.
 */
#pragma once
#include "game/player/IGameContinueSystem.h"

namespace tarnwick {

class GameContinueSystem : public IGameContinueSystem {
public:
    void SetNewSaveDataInGame() override;
    void SaveGame() override;
    void SaveWillGet() override;
    void ContinueGame() override;

protected:
    void OnInit() override;
};

}  // namespace tarnwick
