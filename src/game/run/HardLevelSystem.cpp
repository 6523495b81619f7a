/*
 * Reads and writes the chosen and the unlocked difficulty, which the profile holds separately for
 * each game type. The public methods name three profile fields, and Read or Write picks one by the
 * current GameType. Nothing is cached here, so a change of game type changes what the getters
 * return at once.
 */
#include "game/run/HardLevelSystem.h"

#include "engine/core/Contract.h"
#include "game/frame/RunEvents.h"
#include "game/player/IPlayerSaveModel.h"
#include "game/run/IProcessSystem.h"

namespace tarnwick {

void HardLevelSystem::OnInit() {
    processSystem_ = GetSystem<IProcessSystem>();
    playerSaveModel_ = GetModel<IPlayerSaveModel>();
    TARNWICK_CHECK(processSystem_ && playerSaveModel_, "difficulty needs the run flow and the profile");
}

// The arguments are pointers to members, which lets both getters share one switch. An unknown game
// type or a missing model gives 0.
int HardLevelSystem::Read(Field normal, Field hard, Field dlc1) const {
    if (!processSystem_ || !playerSaveModel_) return 0;
    const auto& save = playerSaveModel_->playerSave_OutGame;
    switch (processSystem_->GameType) {
        case 0:
            return save.*normal;
        case 1:
            return save.*hard;
        case 2:
            return save.*dlc1;
        default:
            return 0;
    }
}

// Both setters end here, so the unlocked level is clamped like the chosen one: 60 is stored as 50.
void HardLevelSystem::Write(Field normal, Field hard, Field dlc1, int level) {
    if (!processSystem_ || !playerSaveModel_) return;
    auto& save = playerSaveModel_->playerSave_OutGame;
    // The profile never holds a level outside 0..50, whatever a restored run file says.
    level = ClampHardLevel(level);
    switch (processSystem_->GameType) {
        case 0:
            save.*normal = level;
            break;
        case 1:
            save.*hard = level;
            break;
        case 2:
            save.*dlc1 = level;
            break;
        default:
            break;
    }
    // Sent after the field is set, so a listener that asks for the level gets the new one.
    SendEvent(ChangeLevel{});
    playerSaveModel_->SaveGame();
}

int HardLevelSystem::HardLevel() const {
    return Read(&PlayerSave_outGame::HardLevel_Normal, &PlayerSave_outGame::HardLevel_Hard,
                &PlayerSave_outGame::HardLevel_DLC1);
}

void HardLevelSystem::SetHardLevel(int level) {
    Write(&PlayerSave_outGame::HardLevel_Normal, &PlayerSave_outGame::HardLevel_Hard,
          &PlayerSave_outGame::HardLevel_DLC1, level);
}

int HardLevelSystem::UnlockHardLevel() const {
    return Read(&PlayerSave_outGame::UnlockHardLevel_Normal, &PlayerSave_outGame::UnlockHardLevel_Hard,
                &PlayerSave_outGame::UnlockHardLevel_DLC1);
}

void HardLevelSystem::SetUnlockHardLevel(int level) {
    Write(&PlayerSave_outGame::UnlockHardLevel_Normal, &PlayerSave_outGame::UnlockHardLevel_Hard,
          &PlayerSave_outGame::UnlockHardLevel_DLC1, level);
}

}  // namespace tarnwick
