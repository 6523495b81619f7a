/*
 * Shows the items held in a run and the description of one of them. ItemPanel reads the player's
 * item list on UpdateItemEvent or DataAlready, sizes the bar and asks for each picture; a slot
 * becomes visible only when its picture arrives. Pressing a slot sends OpenItemDesPanelEvent,
 * which MainUI passes to ItemDesPanel::Init. Both panels number their requests, since pictures can
 * arrive after the state they were asked for has changed.
 */
#include "game/ui/ItemPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/IDataModel.h"
#include "game/data/ItemData.h"
#include "game/frame/GearEvents.h"
#include "game/frame/RunEvents.h"
#include "game/player/IPlayerModel.h"
#include "game/ui/ItemPicture.h"
#include "game/ui/PanelText.h"
#include "game/ui/PanelWiring.h"

namespace tarnwick {

// ---- ItemPanel ----

void ItemPanel::Start() {
    player_ = GetModel<IPlayerModel>();
    data_ = GetModel<IDataModel>();
    engine::Node& self = GetNode();
    for (int i = 0; i < kSlots; ++i) {
        slots[i] = self.FindChild("Image (" + std::to_string(i) + ")");
        // A missing slot is logged and stays an empty reference; the other slots keep their index,
        // so item i still belongs to slot i.
        if (!slots[i]) engine::log::Error("item bar: no slot " + std::to_string(i));
    }
    RegisterEvent<UpdateItemEvent>([this](UpdateItemEvent) { ShowItems(); }).UnRegisterWhenDestroyed(self);
    RegisterEvent<DataAlready>([this](DataAlready) { ShowItems(); }).UnRegisterWhenDestroyed(self);
    // The end of a run empties the player's list itself, while ResetItemEvent below only clears
    // the display.
    RegisterEvent<GameEndEvent>([this](GameEndEvent) {
        if (player_) player_->itemList.clear();
        HideAll();
    }).UnRegisterWhenDestroyed(self);
    RegisterEvent<ResetItemEvent>([this](ResetItemEvent) { HideAll(); }).UnRegisterWhenDestroyed(self);
    // Hiding first gives a known starting state; ShowItems then returns early if the tables are
    // not loaded, and DataAlready calls it again.
    HideAll();
    ShowItems();
}

void ItemPanel::HideAll() {
    // Outdates each picture request made so far, so a late arrival cannot reactivate a slot hidden
    // here.
    ++generation_;
    for (auto& slot : slots)
        if (engine::Node* n = slot.Get()) n->SetActive(false);
    FitRows(0);
}

// Rounds up to whole rows. With 11 columns and 33 slots, 12 items give (12 + 10) / 11 = 2 rows; 0
// items still give 1, and 40 items are cut to 33 and give 3. A column count below 1 counts as 1,
// which avoids a division by zero.
int ItemPanel::RowsFor(int count) const {
    const int perRow = std::max(columns, 1);
    const int most = (kSlots + perRow - 1) / perRow;
    return std::clamp((std::clamp(count, 0, kSlots) + perRow - 1) / perRow, 1, most);
}

// Empty rows of cells would stand over the sky for nothing: the bar grows a row at a time.
void ItemPanel::FitRows(int count) {
    const int cellsShown = RowsFor(count) * std::max(columns, 1);
    engine::Node& self = GetNode();
    if (engine::Node* cells = self.FindChild("Cells"))
        for (std::size_t i = 0; i < cells->ChildCount(); ++i)
            cells->Child(i)->SetActive(static_cast<int>(i) < cellsShown);
    // A rowHeight of 0 leaves the height set by the scene untouched.
    if (rowHeight > 0) self.EnsureRect().sizeDelta.y = static_cast<float>(RowsFor(count)) * rowHeight + padding;
}

void ItemPanel::ShowItems() {
    if (!player_ || !data_ || !data_->Loaded()) return;
    const unsigned generation = generation_;
    const int shown = std::min(static_cast<int>(player_->itemList.size()), kSlots);
    FitRows(shown);
    engine::Weak<ItemPanel> self(this);
    for (int i = 0; i < shown; ++i) {
        const int item = player_->itemList[i];
        engine::Node* slot = slots[i].Get();
        if (!slot) continue;
        // Rewired at each refresh, because the slot may now stand for another item. The listener
        // keeps the item id, not the index, so it does not depend on later changes to the list.
        if (auto* button = slot->GetComponent<engine::ui::Button>()) {
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([self, item] {
                if (ItemPanel* bar = self.Get()) bar->SendEvent(OpenItemDesPanelEvent{item});
            });
        }
        LoadItemPicture(GetEngine(), data_, item, [self, generation, i](std::shared_ptr<engine::render::Sprite> s) {
            ItemPanel* bar = self.Get();
            // A picture asked for before the bar was emptied must not bring its slot back.
            if (!bar || bar->generation_ != generation || !s) return;
            engine::Node* n = bar->slots[i].Get();
            if (!n) return;
            if (auto* img = n->GetComponent<engine::ui::Image>()) img->sprite = std::move(s);
            n->SetActive(true);
        });
    }
}

// ---- ItemDesPanel ----

void ItemDesPanel::Init(int itemID) {
    engine::Node& self = GetNode();
    // Buttons are wired on the first call only; later calls just change the item, and a second
    // wiring would close the pop-up twice per press.
    if (!init) {
        init = true;
        data_ = GetModel<IDataModel>();
        for (const char* path : {"Button/Close", "Button/Orange", "Button/Green"})
            panel::OnPress(self, path, [this] { panel::ClosePopup(GetNode()); });
    }
    const ItemData* items = data_ ? data_->itemData() : nullptr;
    const ItemDataRow* row = items ? items->GetValue(itemID) : nullptr;
    if (!row) return;
    panel::SetText(self, "Des", paneltext::FillFirst(row->Description_Chinese, std::to_string(row->Value)));
    // Two quick requests, 1 and then 2, may be answered in either order; the answer carrying 1 no
    // longer matches and is dropped. An unknown item returns above and so leaves an earlier
    // request valid.
    const unsigned request = ++request_;
    engine::Weak<ItemDesPanel> me(this);
    LoadItemPicture(GetEngine(), data_, itemID, [me, request](std::shared_ptr<engine::render::Sprite> s) {
        ItemDesPanel* p = me.Get();
        // Only the item asked for last opens the panel.
        if (!p || p->request_ != request) return;
        // A null picture still opens the panel with its text, and the icon keeps the sprite it
        // had.
        if (engine::Node* icon = p->GetNode().FindChild("ItemIcon"))
            if (auto* img = icon->GetComponent<engine::ui::Image>(); img && s) img->sprite = std::move(s);
        panel::OpenPopup(p->GetNode());
    });
}

}  // namespace tarnwick
