/*
 * Offers three different blessings with ids from 11 to 19, sold through the same BlessingButtons
 * as the first window. Open does the main work for both StartUpgrade3 and Refresh: it takes the
 * saved draw or makes and saves a new one, fills the places, then shows the node. Buying leaves
 * the draw as it is, and Exit closes the window and ends the event.
 */
#include "game/ui/UpgradeWindow3.h"

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "game/data/IDataModel.h"
#include "game/data/UpgradeData.h"
#include "game/frame/CombatEvents.h"
#include "game/frame/RunEvents.h"
#include "game/frame/TextFormat.h"
#include "game/player/IPlayerModel.h"
#include "game/run/EventOverCommand.h"
#include "game/run/IGameContinueSystem.h"
#include "game/ui/PanelText.h"
#include "game/ui/PanelWiring.h"

namespace tarnwick {

void UpgradeWindow3::Init() {
    if (inited_) return;
    inited_ = true;
    engine::Node& self = GetNode();
    offer.Find(self);
    for (int k = 0; k < BlessingButtons::kButtons; ++k)
        panel::OnPress(self, "Button/Button (" + std::to_string(k) + ")", [this, k] { Buy(k); });
    panel::OnPress(self, "Button/Exit", [this] { Exit(); });
    panel::OnPress(self, "Refresh", [this] { Refresh(); });
    RegisterEvent<StartUpgrade3>([this](StartUpgrade3 e) { Open(e.isContinue); }).UnRegisterWhenDestroyed(self);
}

// Only the first three ids are checked, and further ones are ignored. A list of two, or one with a
// 10 among its first three, leads to a fresh draw.
bool UpgradeWindow3::Usable(const std::vector<int>& saved) const {
    if (saved.size() < kOffers) return false;
    for (int i = 0; i < kOffers; ++i)
        if (saved[i] < kFirstBlessing || saved[i] > kLastBlessing) return false;
    return true;
}

void UpgradeWindow3::Open(bool isContinue) {
    // Makes Open usable without an earlier Init, since the buttons must be found before they are
    // filled; a repeated call does nothing.
    Init();
    offer.HideAll();
    auto* runSave = GetSystem<IGameContinueSystem>();
    if (isContinue && runSave && Usable(runSave->willGet_InGame.upgrades_willGet)) {
        const auto& saved = runSave->willGet_InGame.upgrades_willGet;
        upgrades.assign(saved.begin(), saved.begin() + kOffers);
    } else {
        upgrades.clear();
        std::vector<int> pool;
        for (int id = kFirstBlessing; id <= kLastBlessing; ++id) pool.push_back(id);
        // Each pick leaves the pool, so a draw holds no duplicates: index 2 of the full pool takes
        // 13, and the next pick is from the eight left.
        while (upgrades.size() < kOffers && !pool.empty()) {
            const int k = engine::Random::Instance().Range(0, static_cast<int>(pool.size()));
            upgrades.push_back(pool[static_cast<std::size_t>(k)]);
            pool.erase(pool.begin() + k);
        }
        // A paid redraw passes here too and replaces the saved draw, so a continued run shows the
        // new offer.
        if (runSave) {
            runSave->willGet_InGame.upgrades_willGet = upgrades;
            runSave->SaveWillGet();
        }
    }
    auto* data = GetModel<IDataModel>();
    const UpgradeData* table = data ? data->upgradeData() : nullptr;
    // With three upgrades at most, the fourth button stays hidden from HideAll.
    for (int k = 0; k < static_cast<int>(upgrades.size()); ++k) {
        const UpgradeDataRow* row = table ? table->Find(upgrades[k]) : nullptr;
        if (!row) continue;
        offer.Show(k, row->ID, FillFormat(row->Des_Chinese + ":" + row->des, {paneltext::Number(row->Value)}));
    }
    GetNode().SetActive(true);
}

void UpgradeWindow3::Buy(int k) {
    if (offer.Buy(k)) SendEvent(PlayerUpgradeEvent{});
}

void UpgradeWindow3::Refresh() {
    auto* player = GetModel<IPlayerModel>();
    // Exactly 500 gold is enough and leaves 0. The new draw is from all nine ids again, so
    // blessings just shown may come back.
    if (!player || player->Gold.Value() < kRefreshPrice) return;
    player->Gold = player->Gold.Value() - kRefreshPrice;
    Open(false);
}

void UpgradeWindow3::Exit() {
    if (!GetNode().ActiveSelf()) return;
    GetNode().SetActive(false);
    SendEvent(UpgradeEndEvent{});
    SendCommand<EventOverCommand>();
}

}  // namespace tarnwick
