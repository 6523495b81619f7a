/*
 * Sells blessings for gold, first through BlessingButtons, the four-place shop that does the
 * paying, then through UpgradeWindow, which fills it from the profession's list. Init must run
 * first: it finds the buttons and wires the presses, and from then on StartUpgrade1 activates the
 * node and OnEnable refills the places. A purchase keeps the window open with a new price, while
 * Exit closes it and ends the event.
 */
#include "game/ui/UpgradeWindow.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "game/data/IDataModel.h"
#include "game/data/ProfessionalData.h"
#include "game/data/UpgradeData.h"
#include "game/frame/CombatEvents.h"
#include "game/frame/IColorTool.h"
#include "game/frame/RunEvents.h"
#include "game/frame/Tarnwick.h"
#include "game/frame/TextFormat.h"
#include "game/gear/IUpgradeSystem.h"
#include "game/player/IPlayerModel.h"
#include "game/player/IProfessionalSystem.h"
#include "game/run/EventOverCommand.h"
#include "game/ui/PanelText.h"
#include "game/ui/PanelWiring.h"
#include "game/ui/RewardText.h"

namespace tarnwick {

void BlessingButtons::Find(engine::Node& window) {
    Tarnwick& game = Tarnwick::Interface();
    colorTool_ = game.GetSystem<IColorTool>();
    data_ = game.GetModel<IDataModel>();
    player_ = game.GetModel<IPlayerModel>();
    upgrades_ = game.GetSystem<IUpgradeSystem>();
    for (int k = 0; k < kButtons; ++k) {
        buttons[k] = window.Find("Button/Button (" + std::to_string(k) + ")");
        if (!buttons[k]) engine::log::Error("blessing window " + window.Path() + ": no button " + std::to_string(k));
    }
}

// Resetting an offer puts its id back to -1, which makes Buy refuse that place until Show fills it
// again.
void BlessingButtons::HideAll() {
    for (int k = 0; k < kButtons; ++k) {
        offers[k] = {};
        if (buttons[k]) buttons[k]->SetActive(false);
    }
}

// When the button or the table row is missing, the place stays as HideAll left it. The id is
// stored before ShowPrice, which looks the row up by it.
void BlessingButtons::Show(int k, int id, const std::string& des) {
    engine::Node* button = buttons[k].Get();
    const UpgradeDataRow* row = data_ && data_->upgradeData() ? data_->upgradeData()->Find(id) : nullptr;
    if (!button || !row) return;
    offers[k].id = id;
    panel::SetText(*button, "Des", des);
    ShowPrice(k);
    if (engine::Node* icon = button->FindChild("Image"); icon && colorTool_) colorTool_->GetSprite(*icon, row->Icon);
    button->SetActive(true);
}

// The price depends on the upgrade level at the moment of the call, so Buy calls this again after
// raising the level. It relies on Show having found the table already.
void BlessingButtons::ShowPrice(int k) {
    const UpgradeDataRow* row = data_->upgradeData()->Find(offers[k].id);
    if (!row || !upgrades_) return;
    offers[k].goldNeed = BlessingPrice(row->Price, upgrades_->upgradeLevel[offers[k].id]);
    if (engine::Node* button = buttons[k].Get()) panel::SetText(*button, "Gold", std::to_string(offers[k].goldNeed));
}

// Gold equal to the price is enough: 300 gold against a price of 300 leaves 0. The old goldNeed
// must be paid before ShowPrice overwrites it with the price of the next purchase.
bool BlessingButtons::Buy(int k) {
    if (k < 0 || k >= kButtons || offers[k].id < 0 || !player_ || !upgrades_) return false;
    if (player_->Gold.Value() < offers[k].goldNeed) return false;
    const int id = offers[k].id;
    player_->Gold = player_->Gold.Value() - offers[k].goldNeed;
    ++upgrades_->upgradeLevel[id];
    ShowPrice(k);
    upgrades_->TriggerUpgradeAndSave(id);
    return true;
}

// ---- UpgradeWindow ----

void UpgradeWindow::Init() {
    // A second pass would add the listeners again, and one press would then buy twice.
    if (inited_) return;
    inited_ = true;
    engine::Node& self = GetNode();
    offer.Find(self);
    for (int k = 0; k < BlessingButtons::kButtons; ++k)
        panel::OnPress(self, "Button/Button (" + std::to_string(k) + ")", [this, k] { Buy(k); });
    panel::OnPress(self, "Button/Exit", [this] { Exit(); });
    RegisterEvent<StartUpgrade1>([this](StartUpgrade1) { GetNode().SetActive(true); }).UnRegisterWhenDestroyed(self);
    // If the window was already active, its OnEnable came before inited_ was set and filled
    // nothing, so it is filled here.
    if (self.ActiveInHierarchy()) Show();
}

void UpgradeWindow::OnEnable() {
    if (inited_) Show();
}

void UpgradeWindow::Show() {
    offer.HideAll();
    auto* data = GetModel<IDataModel>();
    auto* profession = GetSystem<IProfessionalSystem>();
    const ProfessionalDataRow* row =
        data && data->professionalData() && profession
            ? data->professionalData()->Find(profession->Player_Professional.Value())
            : nullptr;
    // HideAll has already run, so without a profession row the window shows no offers and can only
    // be left.
    if (!row) return;
    const UpgradeData* blessings = data->upgradeData();
    // The window has four places; a longer list shows its first four.
    for (int k = 0; k < BlessingButtons::kButtons && k < static_cast<int>(row->Upgrades.size()); ++k) {
        // An unknown id leaves a gap instead of moving later blessings up: with the second of
        // three missing, places 0 and 2 are shown.
        const UpgradeDataRow* b = blessings ? blessings->Find(row->Upgrades[k]) : nullptr;
        if (!b) continue;
        offer.Show(k, b->ID, FillFormat(b->Des_Chinese, {paneltext::Number(b->Value)}));
    }
}

void UpgradeWindow::Buy(int k) {
    if (offer.Buy(k)) SendEvent(PlayerUpgradeEvent{});
}

void UpgradeWindow::Exit() {
    // A repeated press finds the node inactive and stops, so the end event and the command go out
    // once per opening.
    if (!GetNode().ActiveSelf()) return;
    GetNode().SetActive(false);
    SendEvent(UpgradeEndEvent{});
    SendCommand<EventOverCommand>();
}

}  // namespace tarnwick
