/*
 * Offers up to three cards and applies the one that is pressed. An event or the redraw button
 * leads to SetGameCard, which settles the offer, saves a new one, rolls levels and values, fills
 * the card nodes and opens the window after a delay. Pick hands the chosen card to the card
 * system, ends the level step and closes the window. cardID, cardLevel and cardValue run in
 * parallel, indexed by button, and offers_ lets a newer offer cancel the pending opening of an
 * older one.
 */
#include "game/ui/CardWindow.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/EventData.h"
#include "game/data/IDataModel.h"
#include "game/frame/GearEvents.h"
#include "game/frame/IColorTool.h"
#include "game/frame/ITimeSystem.h"
#include "game/frame/RunEvents.h"
#include "game/frame/TextFormat.h"
#include "game/gear/ICardSystem.h"
#include "game/player/IPlayerModel.h"
#include "game/player/IProfessionalSystem.h"
#include "game/run/IGameContinueSystem.h"
#include "game/run/ILevelSystem.h"
#include "game/run/IProcessSystem.h"
#include "game/ui/PanelText.h"
#include "game/ui/PanelWiring.h"

namespace tarnwick {

namespace {

constexpr float kOpenDelay = 0.7f;
constexpr int kTopColor = 1;
constexpr int kBottomColor = 100;
constexpr const char* kFace = "Bottom/Background (Color)";

}  // namespace

// The order is the order of the buttons. An empty result makes SetGameCard end the step without
// opening the window.
std::vector<int> CardWindow::ProfessionCards(int profession) {
    switch (profession) {
        case 0:
            return {1000, 2000, 3000};
        case 1:
            return {1001, 1002, 1003};
        case 2:
            return {2001, 2002, 2003};
        default:
            return {};
    }
}

void CardWindow::Init() {
    if (init) return;
    init = true;
    data_ = GetModel<IDataModel>();
    cards_ = GetSystem<ICardSystem>();
    colorTool_ = GetSystem<IColorTool>();
    runSave_ = GetSystem<IGameContinueSystem>();
    level_ = GetSystem<ILevelSystem>();
    player_ = GetModel<IPlayerModel>();
    process_ = GetSystem<IProcessSystem>();
    profession_ = GetSystem<IProfessionalSystem>();
    time_ = GetSystem<ITimeSystem>();
    engine::Node& self = GetNode();
    cardButtonList.clear();
    for (int i = 0; i < kCards; ++i) {
        // Node names count from 1 and the list from 0. A missing card keeps an empty entry so that
        // the later indices still match.
        cardButtonList.emplace_back(self.Find("GameObject/Card " + std::to_string(i + 1)));
        if (!cardButtonList.back()) engine::log::Error("card window: no card " + std::to_string(i + 1));
    }
    updateButton = self.FindChild("Update");
    // A null list asks for a new draw, which also replaces the saved offer.
    panel::OnPress(self, "Update", [this] { SetGameCard(kNormalCards, nullptr); });
    RegisterEvent<GetNormalCard>([this](GetNormalCard e) { SetGameCard(kNormalCards, e.card_willGet); })
        .UnRegisterWhenDestroyed(self);
    RegisterEvent<ExchangeProfess>([this](ExchangeProfess e) { SetGameCard(kProfessionCards, e.card_willGet); })
        .UnRegisterWhenDestroyed(self);
}

bool CardWindow::Usable(const std::vector<int>& offer) const {
    const EventData* table = data_ ? data_->eventData() : nullptr;
    // An offer saved with fewer than three cards, as a small pool can produce, does not pass and
    // is drawn again.
    if (!table || offer.size() < kCards) return false;
    for (int i = 0; i < kCards; ++i)
        if (!table->Find(offer[static_cast<std::size_t>(i)])) return false;
    return true;
}

void CardWindow::SetGameCard(int cardType, IntList given) {
    Init();
    const int level = level_ ? level_->Level.Value() : 0;
    // The free redraw belongs to the attribute cards of the first level only.
    if (updateButton) updateButton->SetActive(level == 1 && cardType == kNormalCards);

    std::vector<int> offer;
    const bool restored = given && Usable(*given);
    if (restored) {
        offer.assign(given->begin(), given->begin() + kCards);
    } else if (cardType == kProfessionCards) {
        offer = ProfessionCards(profession_ ? profession_->Player_Professional.Value() : 0);
    } else {
        // Drawn from a copy, so the card system's own list keeps its entries.
        std::vector<int> pool = cards_ ? cards_->CardCanGet : std::vector<int>{};
        while (offer.size() < kCards && !pool.empty()) {
            const int k = engine::Random::Instance().Range(0, static_cast<int>(pool.size()));
            const int id = pool[static_cast<std::size_t>(k)];
            offer.push_back(id);
            // Removes every copy of the id, so no card is offered twice. A pool of 7, 7, 9 favours
            // 7 on the first draw, but once 7 is out only 9 remains and the offer ends at two
            // cards.
            std::erase(pool, id);
        }
    }
    if (offer.empty()) {
        // A profession at the end of its road, or no card left to offer: nothing to choose.
        engine::log::Info("card window: nothing to offer; the step ends");
        // No Pick will follow to end the step, so it is ended here. The arrays of the previous
        // offer stay untouched.
        SendEvent(LevelStepEnd{});
        return;
    }
    if (!restored && runSave_) {
        // Only the ids are saved. Levels and values are rolled below for a restored offer too, so
        // they can differ after continuing.
        runSave_->willGet_InGame.card_willGet = offer;
        runSave_->SaveWillGet();
    }

    cardID = offer;
    cardLevel.assign(offer.size(), 1);
    cardValue.assign(offer.size(), 0);
    const EventData* table = data_ ? data_->eventData() : nullptr;
    for (int i = 0; i < kCards; ++i) {
        engine::Node* card = cardButtonList[static_cast<std::size_t>(i)].Get();
        if (!card) continue;
        // A short offer or an unknown id gives no row, and that card is hidden.
        const EventDataRow* row = i < static_cast<int>(offer.size()) && table ? table->Find(offer[i]) : nullptr;
        card->SetActive(row != nullptr);
        if (!row) continue;
        // Presses are accepted again as soon as one card can be shown.
        canChoose = true;
        // The ceiling rises by one every four levels up to the card's maximum, and the roll covers
        // at most the top four steps. Level 10 with a maximum of 5 gives top 2 and a roll of 1 or
        // 2; level 30 gives top 5 and a roll from 2 to 5. Below level 4 the result is 1.
        const int top = std::min(level / 4, row->MaxLevel);
        const int cardLv = top <= 0 ? 1 : engine::Random::Instance().Range(std::max(top - 3, 1), top + 1);
        const float value = row->Value * static_cast<float>(cardLv);
        cardLevel[i] = cardLv;
        cardValue[i] = value;
        if (colorTool_) {
            if (auto* image = card->Find("Top/Background (Color)"))
                if (auto* g = image->GetComponent<engine::ui::Image>()) g->color = colorTool_->GetColor(kTopColor);
            if (auto* image = card->Find(kFace))
                if (auto* g = image->GetComponent<engine::ui::Image>()) g->color = colorTool_->GetColor(kBottomColor);
        }
        engine::Node* face = card->Find(kFace);
        if (!face) continue;
        // One plus sign for each level above the first: level 3 shows "++". cardLv is at least 1,
        // so the count cannot go negative.
        panel::SetText(*face, "Name", row->Name + std::string(static_cast<std::size_t>(cardLv - 1), '+'));
        panel::SetText(*face, "Des",
                       TableLineBreaks(FillFormat(row->Description_Chinese,
                                                  {paneltext::Number(value), std::to_string(cardLv)})));
        if (engine::Node* icon = face->FindChild("Image"); icon && colorTool_) colorTool_->GetSprite(*icon, row->Icon);
        if (auto* button = face->GetComponent<engine::ui::Button>()) {
            // The same buttons serve every offer; without this, one press would call Pick once for
            // each offer shown so far.
            button->onClick.RemoveAllListeners();
            engine::Weak<engine::Node> self(&GetNode());
            button->onClick.AddListener([this, self, i] {
                // Ignores presses that arrive while the window is already closing.
                if (engine::Node* p = self.Get(); p && !panel::IsClosing(*p)) Pick(i);
            });
        }
    }

    // Each offer takes a new number. If another follows within the delay, the older task finds a
    // different number and does not open the window.
    const unsigned opening = ++offers_;
    const int runId = process_ ? process_->RunId() : 0;
    const bool runWasOn = process_ && process_->IsRunOn(runId);
    engine::Weak<CardWindow> self(this);
    auto open = [self, opening, runId, runWasOn] {
        CardWindow* w = self.Get();
        if (!w || w->offers_ != opening) return;
        if (runWasOn && !w->process_->IsRunOn(runId)) return;
        if (w->player_ && !w->player_->InGame.Value()) return;
        // After a redraw the window is still open and must not be opened a second time.
        if (!w->GetNode().ActiveSelf()) panel::OpenPopup(w->GetNode());
    };
    if (time_)
        time_->AddDelayTask(kOpenDelay, open);
    else
        open();
}

void CardWindow::Pick(int i) {
    if (i < 0 || i >= static_cast<int>(cardID.size())) return;
    const int id = cardID[static_cast<std::size_t>(i)];
    // The locked card does nothing when pressed, and the window stays open for another choice.
    if (id == kLockedCard || !canChoose) return;
    const EventDataRow* row = data_ && data_->eventData() ? data_->eventData()->Find(id) : nullptr;
    if (!row) return;
    if (cards_) cards_->TriggerACardAndSave(id, cardLevel[i], cardValue[i]);
    // Cleared before the event goes out: if a listener starts a new offer straight away, clearing
    // it afterwards would lock the new cards.
    canChoose = false;
    SendEvent(LevelStepEnd{false, FillFormat("获得属性 {0}等级{1}", {row->Name, std::to_string(cardLevel[i])})});
    panel::ClosePopup(GetNode());
}

}  // namespace tarnwick
