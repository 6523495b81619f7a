#pragma once
#include "game/player/RunRecords.h"
#include "kit/Architecture.h"

namespace tarnwick {

class IGameContinueSystem : public kit::ISystem {
public:
    PlayerSave_inGame playerSave_InGame;
    WillGet_inGame willGet_InGame;

    // Fresh records in memory; nothing is written.
    virtual void SetNewSaveDataInGame() = 0;
    virtual void SaveGame() = 0;
    virtual void SaveWillGet() = 0;
    virtual void ContinueGame() = 0;
};

}  // namespace tarnwick
