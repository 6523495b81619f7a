/*
 * Stocks the slots with random items, sells them for gold and ends the stop in two delayed steps.
 * Once Init has run, OnEnable restocks at each opening, and Restock raises opening_ so that
 * pictures still loading for older stock are dropped. Buy takes the gold, hands over the item and
 * counts onsellCount down. The last sale and Close both lead to EndStop, which ending_ lets
 * through once per opening and whose delayed tasks check that the same run is still on.
 */
#include "game/ui/ShopWindow.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/IDataModel.h"
#include "game/data/ItemData.h"
#include "game/data/RuleIds.h"
#include "game/frame/ITimeSystem.h"
#include "game/frame/RunEvents.h"
#include "game/gear/ShopCommands.h"
#include "game/player/IPlayerModel.h"
#include "game/run/IProcessSystem.h"
#include "game/ui/ItemPicture.h"
#include "game/ui/PanelWiring.h"

namespace tarnwick {

namespace {

constexpr float kWalkAgainSpeed = 10;

std::string SlotPath(int i) { return "ShopPanel/Panel (" + std::to_string(i) + ")"; }

}  // namespace

void ShopWindow::Init() {
    if (init_) return;
    init_ = true;
    player_ = GetModel<IPlayerModel>();
    data_ = GetModel<IDataModel>();
    time_ = GetSystem<ITimeSystem>();
    process_ = GetSystem<IProcessSystem>();
    engine::Node& self = GetNode();
    for (int i = 0; i < kSlots; ++i) {
        items[i] = self.Find(SlotPath(i));
        if (!items[i]) engine::log::Error("shop window: no slot " + SlotPath(i));
    }
    // The tables may load after this set-up, so DataAlready takes the pointers again; until then
    // Restock leaves the descriptions empty.
    auto cache = [this] {
        if (!data_) return;
        itemData_ = data_->itemData();
        imageData_ = data_->imageData();
    };
    cache();
    RegisterEvent<DataAlready>([cache](DataAlready) { cache(); }).UnRegisterWhenDestroyed(self);
    panel::OnPress(self, "Button/Close", [this] { Close(); });
    // Opened before its set-up: stock it now.
    if (self.ActiveInHierarchy()) Restock();
}

void ShopWindow::OnEnable() {
    if (init_) Restock();
}

void ShopWindow::Restock() {
    const unsigned opening = ++opening_;
    ending_ = false;
    onsellCount = kSlots;
    engine::Weak<ShopWindow> self(this);
    for (int i = 0; i < kSlots; ++i) {
        soldOut[i] = false;
        engine::Node* slot = items[i].Get();
        if (!slot) continue;
        panel::SetActive(*slot, "Item", true);
        panel::SetActive(*slot, "SoldOut", false);
        // The upper bound is passed as one past the last value, 120 for prices of 40 to 119. Slots
        // draw independently, so the same item can appear twice.
        itemID[i] = engine::Random::Instance().Range(FirstShopItem, LastShopItem + 1);
        price[i] = engine::Random::Instance().Range(kLowestPrice, kHighestPrice + 1);
        panel::SetText(*slot, "Item/Price", std::to_string(price[i]) + "$");
        const ItemDataRow* row = itemData_ ? itemData_->GetValue(itemID[i]) : nullptr;
        panel::SetText(*slot, "Item/Des",
                       row ? row->Name_Chinese + ":\n\u3000" + row->Description_Chinese : std::string());
        LoadItemPicture(GetEngine(), data_, itemID[i], [self, opening, i](std::shared_ptr<engine::render::Sprite> s) {
            ShopWindow* shop = self.Get();
            // A picture of an earlier opening, or one that arrives after the slot sold, changes nothing.
            if (!shop || shop->opening_ != opening || shop->soldOut[i]) return;
            engine::Node* item = shop->items[i] ? shop->items[i]->FindChild("Item") : nullptr;
            if (!item) return;
            if (auto* img = item->GetComponent<engine::ui::Image>(); img && s) img->sprite = std::move(s);
            item->SetActive(true);
        });
        if (auto* button = slot->GetComponent<engine::ui::Button>()) {
            // The slot buttons outlive an opening, so the previous listener has to go first;
            // otherwise one press would call Buy once for every opening so far.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([this, i] { Buy(i); });
        }
    }
}

void ShopWindow::Buy(int slot) {
    if (slot < 0 || slot >= kSlots || soldOut[slot] || ending_ || !player_) return;
    // A pop-up on its way out can still be active in the hierarchy, so both states are tested
    // before gold is taken.
    if (!GetNode().ActiveInHierarchy() || panel::IsClosing(GetNode())) return;
    if (player_->Gold.Value() < price[slot]) return;
    player_->Gold = player_->Gold.Value() - price[slot];
    player_->AddItem(itemID[slot]);
    SendCommand<BuyItemCommand>();
    if (engine::Node* n = items[slot].Get()) {
        panel::SetActive(*n, "Item", false);
        panel::SetActive(*n, "SoldOut", true);
    }
    soldOut[slot] = true;
    onsellCount -= 1;
    if (onsellCount == 0) EndStop(kSoldOutCloseDelay, kSoldOutClearDelay);
}

void ShopWindow::Close() {
    if (!GetNode().ActiveInHierarchy()) return;
    // A delay of 0 closes at once and the clear follows 1 second later, the same gap as the 0.6
    // and 1.6 seconds after a sell-out.
    EndStop(0, kCloseClearDelay);
}

void ShopWindow::EndStop(float closeDelay, float clearDelay) {
    // Whichever comes first, the last purchase or "Close", ends the stop; the other does nothing.
    if (ending_) return;
    ending_ = true;
    // The run number is taken now and compared when the tasks fire, so a new run begun in between
    // is not mistaken for this one.
    const int run = process_ ? process_->RunId() : 0;
    // The tasks may fire after the window is destroyed, so they reach it through a weak reference.
    engine::Weak<ShopWindow> self(this);
    auto stillInRun = [self, run] {
        ShopWindow* shop = self.Get();
        return shop && (!shop->process_ || shop->process_->IsRunOn(run));
    };
    auto close = [self, stillInRun] {
        ShopWindow* shop = self.Get();
        if (!shop) return;
        panel::ClosePopup(shop->GetNode());
        // The pop-up closes in either case, but the walking speed is given back only if the run it
        // belongs to is still on.
        if (stillInRun() && shop->player_) shop->player_->maxMoveSpeed = kWalkAgainSpeed;
    };
    auto clear = [self, stillInRun] {
        // A run left before the delay is over gets no card window on the home screen.
        if (ShopWindow* shop = self.Get(); shop && stillInRun()) shop->SendCommand<ShopClearCommand>();
    };
    // Without a time system both steps run immediately, still closing before clearing.
    if (closeDelay <= 0 || !time_)
        close();
    else
        time_->AddDelayTask(closeDelay, close);
    if (time_)
        time_->AddDelayTask(clearDelay, clear);
    else
        clear();
}

}  // namespace tarnwick
