/*
 * Collects the gold and SuperGold won during a battle and pays them out when it ends. Each
 * AddBattleEndAward adds to the running counters; BattleEndEvent then makes Settle move them to
 * the player and the save, announce the amounts and restart the counters.
 */
#include "game/run/BattleSystem.h"

#include "game/combat/CombatMath.h"
#include "game/frame/RunEvents.h"
#include "game/player/IPlayerModel.h"
#include "game/player/IPlayerSaveModel.h"

namespace tarnwick {

void BattleSystem::OnInit() {
    playerModel_ = GetModel<IPlayerModel>();
    playerSaveModel_ = GetModel<IPlayerSaveModel>();
    RegisterEvent<BattleEndEvent>([this](BattleEndEvent) { Settle(); });
    RegisterEvent<AddBattleEndAward>([this](AddBattleEndAward e) {
        // Without a player model the rate is 100, which leaves gold as it came; at 150 an award of
        // 40 counts as 60. SuperGold is not scaled.
        const float rate = playerModel_ ? playerModel_->GoldRate.Value() : 100.f;
        goldGet = goldGet.Value() + combat::Trunc(static_cast<float>(e.goldGet) * rate / 100.f);
        superGoldGet = superGoldGet.Value() + e.superGoldGet;
    });
    RegisterEvent<GameResetEvent>([this](GameResetEvent) { totalSuperGoldGet = 0; });
    // The first battle of a run counts its SuperGold from 0, every later one from 1 (see Settle).
    RegisterEvent<GameStartEvent>([this](GameStartEvent) {
        goldGet = 0;
        superGoldGet = 0;
        totalSuperGoldGet = 0;
    });
}

void BattleSystem::Settle() {
    if (playerModel_) playerModel_->Gold = playerModel_->Gold.Value() + goldGet.Value();
    if (playerSaveModel_)
        playerSaveModel_->SuperGold = playerSaveModel_->SuperGold.Value() + superGoldGet.Value();
    totalSuperGoldGet = totalSuperGoldGet.Value() + superGoldGet.Value();
    // Sent before the counters restart, since the event carries their values.
    SendEvent(BattlementEndSettlement{goldGet.Value(), superGoldGet.Value(), 0, totalSuperGoldGet.Value()});
    goldGet = 0;
    superGoldGet = 1;
}

}  // namespace tarnwick
