/*
 * Draws event cards and applies their effects to the player. DataAlready loads the table into the
 * list of all cards and the shorter list that may be drawn, and GetACard picks from the latter.
 * Both trigger methods refuse an id without a row and then meet in Apply, which hands profession
 * cards to ApplyProfession and treats the rest by id. One of them first records the card in the
 * run's save; the other may be replaying a continued run, where one-shot gains are left out.
 */
#include "game/gear/CardSystem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/combat/CombatMath.h"
#include "game/data/EventData.h"
#include "game/data/IDataModel.h"
#include "game/data/RuleIds.h"
#include "game/frame/ITimeSystem.h"
#include "game/frame/RunEvents.h"
#include "game/gear/IEquipmentFunctionSystem.h"
#include "game/gear/IItemSystem.h"
#include "game/gear/PlayerGrants.h"
#include "game/player/IPlayerModel.h"
#include "game/player/IProfessionalSystem.h"
#include "game/run/IGameContinueSystem.h"
#include "game/run/IProcessSystem.h"
#include "game/skills/ISkillSystem.h"

namespace tarnwick {

namespace {

using grant::Add;

constexpr float kItemInterval = 0.5f;  // card 11 gives its items half a second apart

}  // namespace

void CardSystem::OnInit() {
    playerModel_ = GetModel<IPlayerModel>();
    dataModel_ = GetModel<IDataModel>();
    professionalSystem_ = GetSystem<IProfessionalSystem>();
    timeSystem_ = GetSystem<ITimeSystem>();
    gameContinueSystem_ = GetSystem<IGameContinueSystem>();
    processSystem_ = GetSystem<IProcessSystem>();
    // Supplies the replay flag that TriggerACard passes on, so it has to be watching before a
    // continued run applies its cards again.
    restore_.Watch(*GetArchitecture());
    // The table is read on this event rather than here, because it need not be loaded yet when
    // systems initialise.
    RegisterEvent<DataAlready>([this](DataAlready) { LoadCardData(); });
}

ISkillSystem* CardSystem::Skills() const {
    return GetSystem<ISkillSystem>();
}
IEquipmentFunctionSystem* CardSystem::Functions() const {
    return GetSystem<IEquipmentFunctionSystem>();
}
IItemSystem* CardSystem::Items() const {
    return GetSystem<IItemSystem>();
}

void CardSystem::LoadCardData() {
    eventData_ = dataModel_ ? dataModel_->eventData() : nullptr;
    // Cleared before the null check, so a reload that finds no table leaves nothing to draw
    // instead of stale ids.
    cardList.clear();
    CardCanGet.clear();
    if (!eventData_) return;
    cardList = eventData_->Keys();
    for (int id : cardList)
        if (const EventDataRow* row = eventData_->Find(id); row && row->Ter == OfferedCardTer)
            CardCanGet.push_back(id);
}

int CardSystem::GetACard() {
    if (CardCanGet.empty()) {
        engine::log::Warn("card: no card may be offered; nothing is drawn");
        return NoCard;
    }
    // The upper bound has to be exclusive: with three cards the index may be 0, 1 or 2. The empty
    // list was turned away above, so the range holds at least one value.
    const int at = engine::Random::Instance().Range(0, static_cast<int>(CardCanGet.size()));
    return CardCanGet[static_cast<std::size_t>(at)];
}

// Also fails for every id until DataAlready has brought the table, so a card triggered too early
// is logged and dropped, not applied.
bool CardSystem::KnownCard(int eventID) const {
    if (eventData_ && eventData_->GetValue(eventID)) return true;
    engine::log::Error("card: no row for card " + std::to_string(eventID) + "; it is skipped");
    return false;
}

void CardSystem::TriggerACardAndSave(int eventID, int cardLevel, float eventValue) {
    if (!KnownCard(eventID)) return;
    // Without the continue system the card still takes effect; it just goes unrecorded.
    if (gameContinueSystem_) {
        PlayerSave_inGame& save = gameContinueSystem_->playerSave_InGame;
        // The three lists run in parallel: one index describes one card. They have to grow
        // together, or a later replay would pair an id with another card's level or value.
        save.cardsID_inGame.push_back(eventID);
        save.cardsLevel_inGame.push_back(cardLevel);
        save.cardsValue_inGame.push_back(eventValue);
    }
    // A newly triggered card is not a replay, so it also gives its gold, items or skill levels.
    Apply(eventID, cardLevel, eventValue, false);
}

void CardSystem::TriggerACard(int eventID, int cardLevel, float eventValue) {
    if (!KnownCard(eventID)) return;
    Apply(eventID, cardLevel, eventValue, restore_.Restoring());
}

void CardSystem::Apply(int eventID, int cardLevel, float v, bool replay) {
    if (!playerModel_) return;
    IPlayerModel& p = *playerModel_;
    // Looked up ahead of the switch, so a profession card ignores cardLevel and v and takes its
    // numbers from its own entry.
    if (const ProfessionCard* profession = FindProfessionCard(eventID)) {
        ApplyProfession(*profession);
        return;
    }
    switch (eventID) {
        case 1:
            Add(p.def, v);
            break;
        case 2:
            Add(p.ap, v);
            break;
        case 3:
            Add(p.mP, v);
            Add(p.currentMP, v);
            break;
        case 4:
            Add(p.cDDecrease, v);
            break;
        case 5:
            // The fraction is dropped, so a value of 3.7 adds 3.
            Add(p.atk, combat::Trunc(v));
            break;
        case 6:
            Add(p.critRate, v);
            break;
        case 7:
            // Truncated like the attack above, then turned back into a float to suit the field:
            // 5.9 adds 5.
            Add(p.dodge, static_cast<float>(combat::Trunc(v)));
            break;
        case 8:
            Add(p.steal, v);
            break;
        case 9:
            // The raise comes before the heal, so the heal already works with the higher
            // HP_normal.
            Add(p.HP_normal, v);
            grant::Heal(p, v);
            break;
        // The run file holds the gold, the items and the skill levels these gave, so a replay
        // leaves them out.
        case GoldCard:
            if (!replay) Add(p.Gold, combat::Trunc(v));
            break;
        case ItemCard:
            // The card's level serves as the number of items: level 3 gives three.
            if (!replay) GiveItems(cardLevel);
            break;
        case SkillLevelCard:
            if (!replay) grant::LevelUpRandomSkills(p, cardLevel, "card");
            break;
        default:
            break;  // other cards below 1000, and the closed path 3000
    }
}

// Reached only through Apply, which has checked playerModel_, so it is used here without another
// check. Health, profession and emblem come from the card's entry and apply even to a card that
// has no case in the switch.
void CardSystem::ApplyProfession(const ProfessionCard& card) {
    IPlayerModel& p = *playerModel_;
    Add(p.HP_normal, card.raiseHP);
    grant::Heal(p, card.healHP);
    IEquipmentFunctionSystem* functions = Functions();
    // Hands the card's id to the equipment functions for the part of its effect that is not a
    // plain stat; without that system this part is skipped and the stats still apply.
    const auto passive = [&] {
        if (functions) functions->OtherFunction(card.card);
    };
    switch (card.card) {
        case 1000:
            Add(p.damageRelease_Range_Rate, 30.f);
            passive();
            break;
        case 1001:
            passive();
            Add(p.cDDecrease, 20.f);
            break;
        case 1002:
            passive();
            Add(p.critRate, 20.f);
            break;
        case 1003:
            Add(p.damageDesRate, 10);
            passive();
            break;
        case 2000:
            passive();
            break;
        case 2001:
            Add(p.ap, 100.f);
            // Negative, so it lowers mPSpendDecrease by 20 as the price for the gains around it.
            Add(p.mPSpendDecrease, -20.f);
            if (ISkillSystem* skills = Skills()) Add(skills->RestoreMPEndBattle, 40.f);
            break;
        case 2002:
            Add(p.cDDecrease, 20.f);
            // Assigned, not added: applying the card twice still leaves 2, while the line above
            // adds its 20 each time.
            p.cDDecrease_Rate = 2.f;
            break;
        case 2003:
            passive();
            Add(p.SkillDamageRate, 20.f);
            break;
        default:
            break;
    }
    if (professionalSystem_) professionalSystem_->Player_Professional = card.profession;
    p.AddItem(card.emblem);
    // Sent last, so a handler already finds the stats, profession and emblem in place.
    if (card.announces) SendEvent(ChooseProfessionalEvent{card.profession});
}

// Gives the first item at once and queues the others together, timed from now: a count of 3 gives
// items at 0, 0.5 and 1 second. A count of zero or less gives nothing.
void CardSystem::GiveItems(int count) {
    if (count <= 0) return;
    GiveItem();
    if (count == 1) return;
    // Both are needed for the rest: the timer to space the items out, the run flow to tell whether
    // the run is still the same.
    if (!timeSystem_ || !processSystem_) {
        engine::log::Error("card: no timer or run flow; only the first of the card's items is given");
        return;
    }
    // A run left or restarted meanwhile gets none of the old run's items.
    const int run = processSystem_->RunId();
    for (int i = 1; i < count; ++i)
        timeSystem_->AddDelayTask(kItemInterval * static_cast<float>(i), [this, run] {
            // Checked when the delay ends, so leaving after the first of three items drops the
            // other two.
            if (processSystem_->IsRunOn(run)) GiveItem();
        });
}

void CardSystem::GiveItem() {
    IItemSystem* items = Items();
    // A missing item system and an empty deal both end up as NoItem, so one check covers them and
    // AddItem never receives that value.
    const int id = items ? items->GetAnItem(ItemCardPool) : IItemSystem::NoItem;
    if (id == IItemSystem::NoItem) {
        engine::log::Warn("card: no item to deal for the card's reward; this one is skipped");
        return;
    }
    playerModel_->AddItem(id);
}

}  // namespace tarnwick
