/*
 * Offers the ways on after a defeat, among them one revival per run paid by an advert. WatchAdvert
 * asks for the advert and marks it pending, ADComplete leads to OnADComplete, which checks that
 * the reward belongs here and can still be used, and Revive then brings the fighter back and
 * closes the pop-up. The right to revive is kept in the run save as canReborn, so it survives a
 * continued run, while the pending mark lasts no longer than the current run.
 */
#include "game/ui/LosePanel.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Weak.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/Player.h"
#include "game/data/IDataModel.h"
#include "game/frame/CombatEvents.h"
#include "game/frame/ITimeSystem.h"
#include "game/frame/RunEvents.h"
#include "game/frame/UIEvents.h"
#include "game/platform/IAdvertSystem.h"
#include "game/player/IPlayerModel.h"
#include "game/run/IEnemySystem.h"
#include "game/run/IGameContinueSystem.h"
#include "game/run/IHardLevelSystem.h"
#include "game/run/ILevelSystem.h"
#include "game/run/IProcessSystem.h"
#include "game/skills/ISkillSystem.h"
#include "game/ui/PanelText.h"
#include "game/ui/PanelWiring.h"

namespace tarnwick {

namespace {

constexpr int kRevivalSkill = 35;
constexpr float kRevivalSkillDamage = 5;
constexpr float kRevivalRestore = 9999999;

}  // namespace

void LosePanel::Init() {
    if (init_) return;
    init_ = true;
    engine::Node& self = GetNode();
    player_ = GetModel<IPlayerModel>();
    process_ = GetSystem<IProcessSystem>();
    level_ = GetSystem<ILevelSystem>();
    hardLevel_ = GetSystem<IHardLevelSystem>();
    runSave_ = GetSystem<IGameContinueSystem>();
    time_ = GetSystem<ITimeSystem>();
    auto* data = GetModel<IDataModel>();
    if (data) levelData = data->levelData();
    RegisterEvent<DataAlready>([this, data](DataAlready) {
        if (data) levelData = data->levelData();
    }).UnRegisterWhenDestroyed(self);
    RegisterEvent<GameStartEvent>([this](GameStartEvent) {
        // An advert asked for in the last run pays nothing in this one.
        adPending_ = false;
        ShowRevival(true);
    }).UnRegisterWhenDestroyed(self);
    // MainUI sends this a moment after GameStartEvent, so for a continued run whose revival is
    // spent it overrides the offer made above.
    RegisterEvent<GameContinueEvent>([this](GameContinueEvent) {
        if (runSave_ && !runSave_->playerSave_InGame.canReborn) ShowRevival(false);
    }).UnRegisterWhenDestroyed(self);
    RegisterEvent<ADComplete>([this](ADComplete) { OnADComplete(); }).UnRegisterWhenDestroyed(self);
    RegisterEvent<BattlementEndSettlement>([this](BattlementEndSettlement e) {
        panel::SetText(GetNode(), "SuperGold/Count", "+" + std::to_string(e.totalSuperGoldGet));
    }).UnRegisterWhenDestroyed(self);

    panel::OnPress(self, "Button/Red", [this] { WatchAdvert(); });
    panel::OnPress(self, "Button/Close", [this] {
        panel::ClosePopup(GetNode());
        SendEvent(GameEndEvent{false});
        SendEvent(GameResetEvent{});
        SendEvent(BackToHomeEvent{});
    });
    panel::OnPress(self, "Button/Orange", [this] { SendEvent(OpenBattleDataPanel{}); });
    panel::OnPress(self, "Button/Green", [this] {
        // StartOneGame comes last, after the end and reset events, so that their listeners do not
        // clear the new run.
        SendEvent(GameEndEvent{false});
        panel::ClosePopup(GetNode());
        SendEvent(GameResetEvent{});
        if (process_) process_->StartOneGame(false);
    });
}

void LosePanel::OnEnable() {
    // The node can be enabled before Init has fetched the systems; there is nothing to show then.
    if (!init_) return;
    const int level = level_ ? level_->Level.Value() : 0;
    const int difficulty = hardLevel_ ? hardLevel_->HardLevel() : 0;
    panel::SetText(GetNode(), "Level", paneltext::LevelLine(levelData, level, difficulty));
}

// The two buttons exclude each other: red is the usable offer, gray stands in its place once the
// revival is spent.
void LosePanel::ShowRevival(bool offered) {
    panel::SetActive(GetNode(), "Button/Gray", !offered);
    panel::SetActive(GetNode(), "Button/Red", offered);
}

void LosePanel::WatchAdvert() {
    if (!canWatchAD) return;
    canWatchAD = false;
    // The call stands left of the or, so it is made even while an earlier request is pending. If
    // the new request is refused, that earlier one stays pending.
    if (auto* advert = GetSystem<IAdvertSystem>())
        adPending_ = advert->ShowRewardedVideo(AdvertAsker::Revival) || adPending_;
    else
        engine::log::Error("defeat panel: no advertising service; the revival cannot be paid");
    if (!time_) return;
    // The cool-down of 20 s can outlast the panel, so the weak reference is tested before the flag
    // is written. It starts even when no advert could be shown.
    engine::Weak<engine::Component> self(this);
    time_->AddDelayTask(kAdvertCoolDown, [self, this] {
        if (self) canWatchAD = true;
    });
}

void LosePanel::OnADComplete() {
    // Another panel's advert (the boss rewards' refresh) must not revive, nor a second advert.
    if (!adPending_) return;
    auto* advert = GetSystem<IAdvertSystem>();
    if (!advert || !advert->IsRewardFor(AdvertAsker::Revival)) return;
    // A reward counts only during a run and while this pop-up is on screen; after a press on Close
    // or Green there is no defeat left to undo.
    if (!player_ || !player_->InGame.Value() || !GetNode().ActiveInHierarchy()) return;
    if (!runSave_ || !runSave_->playerSave_InGame.canReborn) return;
    // Cleared only after each check has passed, so a reward turned away above leaves the request
    // pending until a later reward is accepted or a run starts.
    adPending_ = false;
    Revive();
}

// Relies on the checks in OnADComplete: runSave_ and player_ are used here without a test. The
// right to revive is spent first, before events and skills run other code.
void LosePanel::Revive() {
    runSave_->playerSave_InGame.canReborn = false;
    ShowRevival(false);
    Player* fighter = player_->Player.Get();
    // Set before PlayerReborn goes out, so that its listeners already find a living fighter.
    if (fighter) fighter->isAlive = true;
    SendEvent(PlayerReborn{});
    if (fighter) {
        fighter->GetNode().SetLayer(layers::Friend);
        fighter->RestoreHP(kRevivalRestore);
        fighter->RestoreMP(kRevivalRestore);
        if (auto* skills = GetSystem<ISkillSystem>())
            skills->UseSkill(kRevivalSkill, kRevivalSkillDamage, fighter);
    }
    // A battle whose last enemy fell while the player was down ends now.
    if (auto* enemies = GetSystem<IEnemySystem>()) enemies->EnemyClear(enemies->EnemyCount.Value());
    panel::ClosePopup(GetNode());
}

}  // namespace tarnwick
