/*
 * Offers three items, lets one be taken with two presses and grants it after a short wait.
 * GetItemReward leads to SetItem, which settles the offer, fills the slots and activates the
 * panel; presses go through Choose to Confirm, whose delayed grant adds the item and ends the
 * level step. The free and the advert refresh both return to SetItem by way of ResetItem. While
 * granting_ is set, presses and refreshes are refused. refreshTime counts advert refreshes across
 * the whole run and is saved with it.
 */
#include "game/ui/BossAwardPanel.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TypingText.h"
#include "game/data/IDataModel.h"
#include "game/data/ItemData.h"
#include "game/frame/GearEvents.h"
#include "game/frame/IColorTool.h"
#include "game/frame/ITimeSystem.h"
#include "game/frame/RunEvents.h"
#include "game/frame/TextFormat.h"
#include "game/frame/UIEvents.h"
#include "game/gear/IItemSystem.h"
#include "game/platform/IAdvertSystem.h"
#include "game/player/IPlayerModel.h"
#include "game/run/IGameContinueSystem.h"
#include "game/run/IProcessSystem.h"
#include "game/ui/PanelWiring.h"
#include "game/ui/RewardText.h"

namespace tarnwick {

namespace {

constexpr int kBossTer = 100;
constexpr int kEliteTer = 0;
constexpr float kGrantDelay = 0.9f;
constexpr float kAdvertCoolDown = 20;
constexpr float kDimmed = 0.6f;
constexpr int kAllSameChance = 5;  // in 10000
// The 2 is plain text here and has to be changed together with kMaxAdvertRefreshes.
constexpr const char* kRefreshesLeft = "本场剩余刷新\n（{0} / 2）";

void SetAlpha(const engine::Weak<engine::Node>& n, float a) {
    if (auto* image = n ? n->GetComponent<engine::ui::Image>() : nullptr) image->color.a = a;
}

}  // namespace

// Called by the interface root and again by SetItem; the flag keeps buttons and events from being
// wired twice.
void BossAwardPanel::Init() {
    if (inited_) return;
    inited_ = true;
    player_ = GetModel<IPlayerModel>();
    data_ = GetModel<IDataModel>();
    itemSystem_ = GetSystem<IItemSystem>();
    runSave_ = GetSystem<IGameContinueSystem>();
    colorTool_ = GetSystem<IColorTool>();
    time_ = GetSystem<ITimeSystem>();
    process_ = GetSystem<IProcessSystem>();
    engine::Node& self = GetNode();
    items.clear();
    for (int i = 0; i < kSlots; ++i) {
        // A slot that is not found still takes its place in the list, so that items and itemID
        // share the same index.
        items.emplace_back(self.Find("AwardPanel/Image (" + std::to_string(i) + ")"));
        if (!items.back()) engine::log::Error("boss reward panel: no offer slot " + std::to_string(i));
        panel::OnPress(self, "AwardPanel/Image (" + std::to_string(i) + ")", [this, i] { Choose(i); });
    }
    des = self.FindChild("Des");
    tittle = self.FindChild("Tittle");
    bonus = self.FindChild("Bonus");
    refresh = self.FindChild("Refresh");
    refreshDes = self.Find("Refresh/des");
    refresh2 = self.FindChild("Refresh2");
    panel::OnPress(self, "Refresh", [this] { WatchAdvert(); });
    panel::OnPress(self, "Refresh2", [this] { ResetItem(); });

    RegisterEvent<GameStartEvent>([this](GameStartEvent) {
        refreshTime = 0;
        ShowRefreshesLeft();
    }).UnRegisterWhenDestroyed(self);
    RegisterEvent<GameContinueEvent>([this](GameContinueEvent) {
        refreshTime = runSave_ ? runSave_->playerSave_InGame.restRefreshTime_inGame : 0;
        // The count left is shown as it stands in the restored run, not as a new run has it.
        ShowRefreshesLeft();
    }).UnRegisterWhenDestroyed(self);
    // The event does not say whose advert was watched; OnAdvertWatched asks the advert system for
    // that.
    RegisterEvent<ADComplete>([this](ADComplete) { OnAdvertWatched(); }).UnRegisterWhenDestroyed(self);
    RegisterEvent<GetItemReward>([this](GetItemReward e) {
        if (!player_ || !player_->InGame.Value()) return;
        // Must be set before SetItem, which decides on the refresh button by this field and not by
        // its argument. ResetItem later draws from the same field.
        itemTer = e.ItemTer;
        SetItem(e.ItemTer, e.item_willGet);
        // Any other value leaves the title as it was.
        if (e.ItemTer == kBossTer) ShowTyped(tittle, "<bounce>选择一个boss奖励</bounce>");
        if (e.ItemTer == kEliteTer) ShowTyped(tittle, "<bounce>选择一个精英奖励</bounce>");
    }).UnRegisterWhenDestroyed(self);
}

// A grant still waiting keeps canChoose false, so reopening the panel in that time does not allow
// a second choice.
void BossAwardPanel::OnEnable() {
    if (!inited_) return;
    advertThisShowing_ = false;
    if (!granting_) canChoose = true;
    ClearSelection();
    GetNode().SetAsLastSibling();
}

void BossAwardPanel::ClearSelection() {
    // -1 equals no slot, so the next press selects and cannot confirm by accident.
    itemchoose = -1;
    for (const auto& slot : items) SetAlpha(slot, kDimmed);
    ShowTyped(des, "");
}

void BossAwardPanel::ShowRefreshesLeft() {
    // Clamped, so a restored count above the maximum shows 0 and not a negative number.
    const int left = std::max(0, kMaxAdvertRefreshes - refreshTime);
    if (auto* t = refreshDes ? refreshDes->GetComponent<engine::ui::Text>() : nullptr)
        t->SetText(FillFormat(kRefreshesLeft, {std::to_string(left)}));
}

// One unknown id among the first three rejects the whole offer; entries beyond the third are
// ignored.
bool BossAwardPanel::Usable(const std::vector<int>& offer) const {
    const ItemData* table = data_ ? data_->itemData() : nullptr;
    if (!table || offer.size() < kSlots) return false;
    for (int i = 0; i < kSlots; ++i)
        if (!table->Find(offer[static_cast<std::size_t>(i)])) return false;
    return true;
}

void BossAwardPanel::SetItem(int ter, IntList given) {
    Init();
    // A new showing may use the advert refresh again (while the run has refreshes left).
    if (!GetNode().ActiveSelf()) advertThisShowing_ = false;
    // A redraw runs while the panel is open, so whatever the last offer switched on is switched
    // off before the new one is judged.
    getAll = false;
    if (refresh2) refresh2->SetActive(false);
    if (refresh) refresh->SetActive(itemTer == kBossTer && refreshTime < kMaxAdvertRefreshes && !advertThisShowing_);
    if (bonus) bonus->SetActive(false);
    sameCount = 0;
    itemID.clear();

    // A saved offer that no longer fits the table is drawn again rather than shown short.
    if (given && Usable(*given)) {
        itemID.assign(given->begin(), given->begin() + kSlots);
    } else {
        auto draw = [this, ter] { return itemSystem_ ? itemSystem_->GetAnItem(ter) : IItemSystem::NoItem; };
        // A 5 in 10000 chance of a forced triple: draw() is evaluated once and its result is
        // copied into all three slots. The other branch draws for each slot separately.
        if (engine::Random::Instance().Range(0, 10000) < kAllSameChance) {
            itemID.assign(kSlots, draw());
        } else {
            for (int i = 0; i < kSlots; ++i) itemID.push_back(draw());
        }
        // Only a fresh offer is written; a restored one came from the save. Continuing the run
        // then shows these items again instead of new ones.
        if (runSave_) {
            runSave_->willGet_InGame.item_willGet = itemID;
            runSave_->SaveWillGet();
        }
    }

    const ItemData* table = data_ ? data_->itemData() : nullptr;
    for (int i = 0; i < kSlots; ++i) {
        engine::Node* slot = items[static_cast<std::size_t>(i)].Get();
        if (!slot) continue;
        const ItemDataRow* row = table ? table->Find(itemID[static_cast<std::size_t>(i)]) : nullptr;
        // An exhausted pool deals nothing: that slot stays empty.
        slot->SetActive(row != nullptr);
        if (!row) continue;
        if (colorTool_) colorTool_->GetSprite(*slot, row->ImageID);
        panel::SetText(*slot, "Name", row->Name_Chinese);
        panel::SetText(*slot, "Type", row->Type);
    }
    // If the panel was closed, OnEnable runs from here and clears the advert flag, but the refresh
    // button was already decided above. That is why the flag is also reset at the top of this
    // method.
    GetNode().SetActive(true);

    // Counts equal pairs, leaving empty slots out: 5, 5, 8 gives 1 and 5, 5, 5 gives 3. A count of
    // 2 cannot occur, since two equal pairs among three items make the third pair equal too.
    for (auto [a, b] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 2}})
        if (itemID[a] == itemID[b] && itemID[a] != IItemSystem::NoItem) ++sameCount;
    if (sameCount == 1) {
        // A pair swaps the advert refresh for the free one.
        if (refresh) refresh->SetActive(false);
        if (bonus) bonus->SetActive(true);
        ShowTyped(bonus ? bonus->FindChild("Text") : nullptr, "二连·刷新");
        if (refresh2) refresh2->SetActive(true);
    } else if (sameCount == 3) {
        getAll = true;
        if (bonus) bonus->SetActive(true);
        ShowTyped(bonus ? bonus->FindChild("Text") : nullptr, "三连·全拿");
    }
}

void BossAwardPanel::Choose(int n) {
    // itemID is empty until the first SetItem, so the range test also refuses presses before there
    // is an offer.
    if (!canChoose || granting_ || n < 0 || n >= static_cast<int>(itemID.size())) return;
    if (n == itemchoose) {
        Confirm();
        return;
    }
    const ItemDataRow* row = data_ && data_->itemData() ? data_->itemData()->Find(itemID[n]) : nullptr;
    // A slot without a table row cannot be selected, so Confirm can rely on itemchoose naming a
    // real item.
    if (!row) return;
    itemchoose = n;
    for (const auto& slot : items) SetAlpha(slot, kDimmed);
    SetAlpha(items[static_cast<std::size_t>(n)], 1);
    ShowTyped(des, FillFormat(row->Name_Chinese + ":\n    " + row->Description_Chinese, {std::to_string(row->Value)}));
}

// Expects a selection made by Choose, which is its only caller.
void BossAwardPanel::Confirm() {
    // What is granted is fixed now: nothing that happens during the wait changes it.
    const int item = itemID[static_cast<std::size_t>(itemchoose)];
    // With three equal offers it makes no difference which slot was pressed: the same id is added
    // three times.
    const int times = getAll ? kSlots : 1;
    canChoose = false;
    granting_ = true;
    // A grant for a run that has ended meanwhile (left, or restarted) is dropped.
    const int runId = process_ ? process_->RunId() : 0;
    // The run is checked later only if one was on at this moment. True also implies that process_
    // was found, so the grant uses it without a null test.
    const bool runWasOn = process_ && process_->IsRunOn(runId);
    // The task may outlive the panel, hence the weak handle instead of this.
    engine::Weak<BossAwardPanel> self(this);
    auto grant = [self, item, times, runId, runWasOn] {
        BossAwardPanel* p = self.Get();
        if (!p || !p->granting_) return;
        // Cleared before the run check, so that a dropped grant does not leave the panel locked
        // for the next run.
        p->granting_ = false;
        if (runWasOn && !p->process_->IsRunOn(runId)) return;
        for (int i = 0; i < times; ++i) p->player_->AddItem(item);
        panel::ClosePopup(p->GetNode());
        const ItemDataRow* row = p->data_->itemData() ? p->data_->itemData()->Find(item) : nullptr;
        if (p->player_->InGame.Value()) p->SendEvent(LevelStepEnd{false, "获得道具 " + (row ? row->Name_Chinese : "")});
    };
    // Without a time system the grant happens at once.
    if (time_)
        time_->AddDelayTask(kGrantDelay, grant);
    else
        grant();
}

void BossAwardPanel::ResetItem() {
    if (!GetNode().ActiveInHierarchy() || granting_) return;
    canChoose = true;
    // Dropped before the draw, because the highlighted slot is about to hold another item.
    ClearSelection();
    // The null list forces fresh draws.
    SetItem(itemTer, nullptr);
}

// Only asks for the advert; the redraw follows in OnAdvertWatched once the ADComplete event
// arrives. canWatchAD stays false for 20 seconds to hold off repeated presses.
void BossAwardPanel::WatchAdvert() {
    if (!canWatchAD || granting_ || refreshTime >= kMaxAdvertRefreshes) return;
    auto* adverts = GetSystem<IAdvertSystem>();
    if (!adverts) return;
    canWatchAD = false;
    adverts->ShowRewardedVideo(AdvertAsker::BossRewardRefresh);
    // Numbers the request, so that only the timer of the latest one can unlock the button.
    const unsigned ask = ++advertAsks_;
    engine::Weak<BossAwardPanel> self(this);
    if (time_)
        time_->AddDelayTask(kAdvertCoolDown, [self, ask] {
            if (BossAwardPanel* p = self.Get(); p && p->advertAsks_ == ask) p->canWatchAD = true;
        });
}

void BossAwardPanel::OnAdvertWatched() {
    auto* adverts = GetSystem<IAdvertSystem>();
    if (!adverts || !adverts->IsRewardFor(AdvertAsker::BossRewardRefresh)) return;
    // Tested again, because the panel may have closed or a choice may have been made while the
    // advert was playing.
    if (!GetNode().ActiveInHierarchy() || granting_ || refreshTime >= kMaxAdvertRefreshes) return;
    ++refreshTime;
    // Set before ResetItem, so that SetItem already sees it and leaves the advert button off.
    advertThisShowing_ = true;
    // Saved with this refresh counted, at once: a run continued from here can never get a third.
    if (runSave_) {
        runSave_->playerSave_InGame.restRefreshTime_inGame = refreshTime;
        runSave_->SaveGame();
    }
    ShowRefreshesLeft();
    ResetItem();
    if (refresh) refresh->SetActive(false);
}

}  // namespace tarnwick
