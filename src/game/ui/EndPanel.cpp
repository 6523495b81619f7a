/*
 * Runs the pop-up that follows a won run. Init caches the systems and the level table and wires
 * three buttons, while OnEnable rebuilds the level line at each opening from the level and
 * difficulty of that moment. The gold line comes separately, from BattlementEndSettlement, so it
 * can be filled in before the panel is visible.
 */
#include "game/ui/EndPanel.h"

#include "engine/scene/Node.h"
#include "game/data/IDataModel.h"
#include "game/frame/RunEvents.h"
#include "game/frame/UIEvents.h"
#include "game/run/IHardLevelSystem.h"
#include "game/run/ILevelSystem.h"
#include "game/run/IProcessSystem.h"
#include "game/ui/PanelText.h"
#include "game/ui/PanelWiring.h"

namespace tarnwick {

void EndPanel::Init() {
    if (init_) return;
    init_ = true;
    engine::Node& self = GetNode();
    process_ = GetSystem<IProcessSystem>();
    level_ = GetSystem<ILevelSystem>();
    hardLevel_ = GetSystem<IHardLevelSystem>();
    auto* data = GetModel<IDataModel>();
    // The root initialises this panel at start-up, usually before the tables are in.
    if (data) levelData = data->levelData();
    RegisterEvent<DataAlready>([this, data](DataAlready) {
        if (data) levelData = data->levelData();
    }).UnRegisterWhenDestroyed(self);
    RegisterEvent<BattlementEndSettlement>([this](BattlementEndSettlement e) {
        panel::SetText(GetNode(), "SuperGold/Count", "+" + std::to_string(e.totalSuperGoldGet));
    }).UnRegisterWhenDestroyed(self);

    panel::OnPress(self, "Button/Close", [this] {
        // The run is ended with win false even after a victory: MainUI opens this same pop-up when
        // a GameEndEvent says true. The end and the reset come before the way home, so the home
        // screen returns after the run is cleared.
        panel::ClosePopup(GetNode());
        SendEvent(GameEndEvent{false});
        SendEvent(GameResetEvent{});
        SendEvent(BackToHomeEvent{});
    });
    panel::OnPress(self, "Button/Orange", [this] { SendEvent(OpenBattleDataPanel{}); });
    panel::OnPress(self, "Button/Green", [this] {
        panel::ClosePopup(GetNode());
        SendEvent(GameEndEvent{false});
        SendEvent(GameResetEvent{});
        if (process_) process_->StartOneGame(false);
    });
}

void EndPanel::OnEnable() {
    if (!init_) return;
    const int level = level_ ? level_->Level.Value() : 0;
    const int difficulty = hardLevel_ ? hardLevel_->HardLevel() : 0;
    panel::SetText(GetNode(), "Level", paneltext::LevelLine(levelData, level, difficulty));
}

}  // namespace tarnwick
