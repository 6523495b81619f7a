/*
 * Fills the settlement pop-up with what a battle paid and handles its closing. Init must run once
 * to fetch the table and colour tool and to subscribe; each BattlementEndSettlement then goes to
 * Settle, which writes the texts but doesn't open the panel.
 */
#include "game/ui/WinPanel.h"

#include "engine/scene/Node.h"
#include "game/data/IDataModel.h"
#include "game/data/ItemData.h"
#include "game/frame/IColorTool.h"
#include "game/frame/RunEvents.h"
#include "game/ui/PanelCommands.h"
#include "game/ui/PanelWiring.h"

namespace tarnwick {

void WinPanel::Init() {
    if (init_) return;
    init_ = true;
    engine::Node& self = GetNode();
    data_ = GetModel<IDataModel>();
    colorTool_ = GetSystem<IColorTool>();
    RegisterEvent<BattlementEndSettlement>([this](BattlementEndSettlement e) {
        Settle(e);
    }).UnRegisterWhenDestroyed(self);
    // Both buttons share this: the pop-up closes first, then the command carries the flow on.
    auto close = [this] {
        panel::ClosePopup(GetNode());
        SendCommand<CloseWinPanelCommand>();
    };
    panel::OnPress(self, "Button/Close", close);
    panel::OnPress(self, "Button/Green", close);
}

void WinPanel::Settle(const BattlementEndSettlement& e) {
    engine::Node& self = GetNode();
    engine::Node* item = self.Find("Rewards/Item");
    const ItemDataRow* row = nullptr;
    // Ids -1 and 0 both mean no item. They leave the row null, as an id without a table row may,
    // and the item entry is then hidden while gold and SuperGold are still written.
    if (e.itemGet != -1 && e.itemGet != 0 && data_ && data_->itemData())
        row = data_->itemData()->GetValue(e.itemGet);
    if (item) {
        item->SetActive(row != nullptr);
        if (row) {
            panel::SetText(*item, "Text", row->Name_Chinese);
            if (engine::Node* icon = item->FindChild("Icon"); icon && colorTool_)
                colorTool_->GetSprite(*icon, row->ImageID);
        }
    }
    panel::SetText(self, "Rewards/Gold/Text", "金币+" + std::to_string(e.goldGet));
    panel::SetText(self, "SuperGold/Count", "+" + std::to_string(e.superGoldGet));
}

}  // namespace tarnwick
