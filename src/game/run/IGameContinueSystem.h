#pragma once
#include "game/player/RunRecords.h"
#include "kit/Architecture.h"

namespace tarnwick {

// The save of an unfinished run: written at every level step, read back by the continue button.
class IGameContinueSystem : public kit::ISystem {
  public:
    PlayerSave_inGame playerSave_InGame;
    WillGet_inGame willGet_InGame;

    // Fresh records in memory; nothing is written.
    virtual void SetNewSaveDataInGame() = 0;
    // Write playerSave_InGame to "SaveDataInGame" / willGet_InGame to "WillGetDataInGame", each in
    // one step. False when the write failed (the old file stays).
    virtual bool SaveGame() = 0;
    virtual bool SaveWillGet() = 0;
    // Rebuilds the saved run on top of a freshly reset one; called right after GameStartEvent.
    virtual void ContinueGame() = 0;

    // A run file was found at launch (or written since). Without one the continue button stays hidden.
    virtual bool HasSavedRun() const = 0;
    // The run file is input: one whose game type, difficulty, level or step the tables do not have
    // is kept aside as a damaged file is, the run is forgotten (HasSavedRun turns false, hiding the
    // continue button), one line says why, and the answer is false. True when there is nothing to
    // distrust (a sound run, no run, or a run that has ended).
    virtual bool TrustSavedRun() = 0;
};

}  // namespace tarnwick
