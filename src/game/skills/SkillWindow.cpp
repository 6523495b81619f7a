/*
 * Runs a bar of four skill slots that show the owned skills and cast them by press or
 * automatically. Start fetches the models and systems, finds the slot nodes, subscribes to events
 * and draws the bar; from then on events and value changes drive it. A cast goes through PressSlot
 * to the skill system, and the PlayerUseSkillEvent it causes starts the cool-down bar, whose end
 * frees the slot in OnBarFinished. The canUseSkill flag of each slot's SkillProgressBar is the
 * lock these steps share. ClearSlot leaves that flag alone and runs the bar out quickly instead.
 */
#include "game/skills/SkillWindow.h"

#include <algorithm>
#include <cstdio>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Contract.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "game/data/ColorData.h"
#include "game/data/IDataModel.h"
#include "game/data/ImageData.h"
#include "game/data/SkillData.h"
#include "game/frame/CombatEvents.h"
#include "game/frame/IColorTool.h"
#include "game/frame/ITimeSystem.h"
#include "game/frame/RunEvents.h"
#include "game/frame/SkillEvents.h"
#include "game/player/IPlayerModel.h"
#include "game/player/IPlayerSaveModel.h"
#include "game/run/RunCalls.h"
#include "game/skills/ISkillSystem.h"

namespace tarnwick {

namespace {

// Left out when one random slot is cleared; the clear of all running slots and DecreaseCoolDown
// still include it.
constexpr int kSkillIgnoredByRandomClear = 38;
// A skill whose CoolDown is above this does not count as timed, so the random and percentage picks
// pass over it even while its bar runs.
constexpr float kTimedCoolDownLimit = 1000;
// A clear runs the last tenth of the bar this fast, so the slot is ready on the next frame.
constexpr float kClearSpeed = 20;

// Prints with fixed decimals, then cuts trailing zeros and a bare point: 1.500 becomes "1.5" and
// 2.000 becomes "2". The search for a point protects whole numbers, since "100" would otherwise
// shrink to "1". The largest float has 39 digits before the point, so it fits the buffer with
// three decimals.
std::string Trimmed(float v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(v));
    std::string s = buf;
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    return s;
}

// Null is accepted because FindNodes leaves the parts a slot lacks as null.
void Show(engine::Node* n, bool on) {
    if (n) n->SetActive(on);
}
template <class C>
void ShowOf(C* c, bool on) {
    if (c) c->GetNode().SetActive(on);
}
template <class C>
void SetText(C* t, std::string s) {
    if (t) t->SetText(std::move(s));
}

}  // namespace

// ---- Test_SkillButton ----

void Test_SkillButton::LongPress(bool down) {
    // A release stops the timing, so a tap shorter than Ping sends nothing. Unscaled time keeps
    // the hold measured in real seconds even when game time is slowed or stopped.
    timing_ = down;
    if (down) pressedAt_ = GetEngine()->GetTime().unscaledTime;
}

void Test_SkillButton::Update(float) {
    if (!timing_) return;
    if (GetEngine()->GetTime().unscaledTime - pressedAt_ <= Ping) return;
    timing_ = false;
    // This component sits on the slot's "BG" button, so the parent is the slot node itself, which
    // the window's handler compares with skillButtonList.
    SendEvent(SkillButton_LongPress{GetNode().Parent()});
}

// ---- SkillWindow ----

SkillWindow::DamageLabel SkillWindow::FormatDamage(float damage) {
    // Each step divides by 1000 and adds 0.001, so 1500 becomes 1.501 with unit "k". A figure
    // below 1000 takes no step and loses its fraction: 999.9 shows as "999".
    static const char* const kUnits[] = {"", "k", "m", "b"};
    float v = damage;
    int j = 0;
    // The unit stops at "b": a larger figure keeps growing in billions.
    while (v >= 1000 && j < 3) {
        v = v / 1000 + 0.001f;
        ++j;
    }
    // Below a thousand the figure is whole; a scaled one keeps the three decimals of its unit.
    return {j == 0 ? std::to_string(static_cast<long long>(v)) : Trimmed(v, 3), kUnits[j]};
}

SkillProgressBar* SkillWindow::Bar(int i) const {
    // Null stands for a position out of range, a missing slot or a slot without the component.
    // Callers test for it, so a position taken straight from an event may be passed in.
    if (i < 0 || i >= kSlots || !skillButtonList[i]) return nullptr;
    return skillButtonList[i]->GetComponent<SkillProgressBar>();
}

int SkillWindow::OwnedCount() const {
    // The cap keeps loops over owned skills inside the slot arrays even if the player holds more
    // than four. Without a player the count is 0, so those loops do nothing.
    return player_ ? static_cast<int>(std::min<std::size_t>(player_->skillList.size(), kSlots)) : 0;
}

int SkillWindow::SkillAt(int i) const {
    if (!player_ || i < 0 || i >= OwnedCount()) return -1;
    const SkillEntry& e = player_->skillList[static_cast<std::size_t>(i)];
    // -1 means no skill: a position past the owned ones, or an entry without a "skillID" key.
    auto it = e.find("skillID");
    return it == e.end() ? -1 : it->second;
}

void SkillWindow::FindNodes() {
    for (int i = 0; i < kSlots; ++i) {
        // Node names count from 1, so index 0 is "Skill_1". A missing slot keeps null in all its
        // arrays.
        engine::Node* slot = GetNode().FindChild("Skill_" + std::to_string(i + 1));
        skillButtonList[i] = slot;
        if (!slot) continue;
        auto text = [slot](const char* path) -> engine::ui::Text* {
            engine::Node* n = slot->Find(path);
            return n ? n->GetComponent<engine::ui::Text>() : nullptr;
        };
        auto button = [slot](const char* path) -> engine::ui::Button* {
            engine::Node* n = slot->Find(path);
            return n ? n->GetComponent<engine::ui::Button>() : nullptr;
        };
        BGList[i] = button("BG");
        LevelList[i] = text("Level");
        CloseList[i] = button("Close");
        maskList[i] = slot->FindChild("mask");
        SpendMPList[i] = text("Spend/MP");
        SpendHPList[i] = text("Spend/HP");
        SpendGoldList[i] = text("Spend/Gold");
        DamageUnitList[i] = text("Damage/Unit");
        DamageNumList[i] = text("Damage/Num");
        inMPList[i] = slot->FindChild("InMP");
        auto* bar = slot->GetComponent<SkillProgressBar>();
        // The lock and the bar reference live in this component, so it is added where the slot has
        // none. A progressBar that is already set is kept.
        if (!bar) bar = slot->AddComponent<SkillProgressBar>();
        if (!bar->progressBar) bar->progressBar = slot->GetComponent<engine::ui::ProgressBar>();
        // Button and bar are the parts a slot must have; the texts, the mask and the marks may be
        // absent.
        TARNWICK_CHECK(BGList[i] && bar->progressBar, "a skill slot without its button or bar");
    }
}

void SkillWindow::TakeData() {
    // Runs from Start if the data is loaded by then, and again on DataAlready. Until it has run,
    // skillData is null and the methods that need rows return early or skip the slot.
    if (!data_) return;
    skillData = data_->skillData();
    colors.clear();
    // RefreshNumbers indexes these eight colours by DamageSort. White fills in when there is no
    // colour tool, so the indices stay valid.
    for (int i = 0; i < 8; ++i)
        colors.push_back(colorTool_ ? colorTool_->GetColor(i) : engine::Color::White());
}

void SkillWindow::Start() {
    player_ = GetModel<IPlayerModel>();
    data_ = GetModel<IDataModel>();
    profile_ = GetModel<IPlayerSaveModel>();
    time_ = GetSystem<ITimeSystem>();
    skills_ = GetSystem<ISkillSystem>();
    colorTool_ = GetSystem<IColorTool>();
    // The nodes must be found before the handlers below are registered and before the first
    // Rebuild, as both work on the slot arrays.
    FindNodes();
    if (profile_) autoSkill = profile_->playerSave_OutGame.AutoSkill;
    if (data_ && data_->Loaded()) TakeData();

    engine::Node& self = GetNode();
    if (player_) {
        // The handlers capture this window, so each is tied to its node's life; otherwise a value
        // changing later would call into a destroyed object.
        for (auto* v : {&player_->currentMP, &player_->mPSpendDecrease, &player_->mPSpendDecrease_OneBattle,
                        &player_->mPSpendDecrease_OneSkill})
            v->Register([this](const float&) { RefreshMP(); }).UnRegisterWhenDestroyed(self);
        // The three cost decreases are in both lists because they affect whether a slot is marked
        // as too expensive and also the cost printed on it.
        for (auto* v : {&player_->ap, &player_->ap_OneBattle, &player_->hpTurnAP_rate,
                        &player_->atk_OneBattle, &player_->cDDecrease, &player_->cDDecrease_OneBattle,
                        &player_->mPSpendDecrease, &player_->mPSpendDecrease_OneBattle,
                        &player_->mPSpendDecrease_OneSkill, &player_->SkillDamageRate})
            v->Register([this](const float&) { RefreshNumbers(); }).UnRegisterWhenDestroyed(self);
        for (auto* v : {&player_->Level_plus, &player_->atk})
            v->Register([this](const int&) { RefreshNumbers(); }).UnRegisterWhenDestroyed(self);
    }
    RegisterEvent<AutoSkill>([this](AutoSkill e) { autoSkill = e.autoSkill; }).UnRegisterWhenDestroyed(self);
    RegisterEvent<DataAlready>([this](DataAlready) { TakeData(); }).UnRegisterWhenDestroyed(self);
    RegisterEvent<UpdateSkillEvent>([this](UpdateSkillEvent) { Rebuild(); }).UnRegisterWhenDestroyed(self);
    RegisterEvent<ResetSkillEvent>([this](ResetSkillEvent) { HideAll(true); }).UnRegisterWhenDestroyed(self);
    RegisterEvent<GameResetEvent>([this](GameResetEvent) { HideAll(true); }).UnRegisterWhenDestroyed(self);
    RegisterEvent<GameStartEvent>([this](GameStartEvent) {
        for (int i = 0; i < kSlots; ++i)
            if (auto* b = Bar(i)) b->canUseSkill = true;
        ShowForgetButtons(false);
    }).UnRegisterWhenDestroyed(self);
    RegisterEvent<BattleStartEvent>([this](BattleStartEvent) {
        AutoAtBattleStart();
    }).UnRegisterWhenDestroyed(self);
    RegisterEvent<PlayerReborn>([this](PlayerReborn) { AutoAtBattleStart(); }).UnRegisterWhenDestroyed(self);
    RegisterEvent<PlayerUseSkillEvent>([this](PlayerUseSkillEvent e) {
        // The position indexes castsSeen_ directly, so it is checked here and not left to Bar.
        if (e.pos < 0 || e.pos >= kSlots) return;
        // PressSlot compares this count before and after its call to tell a cast from a refusal,
        // so the event has to arrive while that call is still running.
        ++castsSeen_[e.pos];
        StartCoolDown(e.pos);
    }).UnRegisterWhenDestroyed(self);
    RegisterEvent<BattleEndEvent>([this](BattleEndEvent) {
        Later(1.5f, [](SkillWindow& w) { w.ClearAll(); });
    }).UnRegisterWhenDestroyed(self);
    RegisterEvent<ClearAllSkillCD>([this](ClearAllSkillCD) { ClearAll(); }).UnRegisterWhenDestroyed(self);
    RegisterEvent<ClearPosSkillCD>([this](ClearPosSkillCD e) {
        ClearSlot(e.skillPos);
    }).UnRegisterWhenDestroyed(self);
    RegisterEvent<ClearSomeRandomSkillCDEvent>([this](ClearSomeRandomSkillCDEvent) {
        const auto slots = RunningTimedSlots(true);
        // With no running slot there is no index to draw, so the event is dropped.
        if (!slots.empty())
            ClearSlot(slots[static_cast<std::size_t>(
                engine::Random::Instance().Range(0, static_cast<int>(slots.size())))]);
    }).UnRegisterWhenDestroyed(self);
    RegisterEvent<ClearAllRandomSkillCDEvent>([this](ClearAllRandomSkillCDEvent) {
        for (int s : RunningTimedSlots(false)) ClearSlot(s);
    }).UnRegisterWhenDestroyed(self);
    RegisterEvent<DecreaseSomeSkillCDEvent>([this](DecreaseSomeSkillCDEvent e) {
        DecreaseCoolDown(e.skillID, e.percent);
    }).UnRegisterWhenDestroyed(self);
    RegisterEvent<WillChangeSomeSkillEvent>([this](WillChangeSomeSkillEvent) {
        ShowForgetButtons(true);
    }).UnRegisterWhenDestroyed(self);
    RegisterEvent<FinishForgetSomeSkillEvent>([this](FinishForgetSomeSkillEvent) {
        ShowForgetButtons(false);
    }).UnRegisterWhenDestroyed(self);
    RegisterEvent<WillEatSomeSkillEvent>([this](WillEatSomeSkillEvent e) {
        // Only an owned slot can be eaten; a slot past them holds nothing to send.
        const int id = SkillAt(e.skillPos);
        if (id < 0) return;
        SendEvent(EatSomeSkillEvent{id});
        // With every slot hidden first, a slot comes back only if Rebuild finds a skill with a
        // data row in it.
        for (int i = 0; i < kSlots; ++i) Show(skillButtonList[i], false);
        Rebuild();
    }).UnRegisterWhenDestroyed(self);
    RegisterEvent<SkillButton_LongPress>([this](SkillButton_LongPress e) {
        // The slot is found by comparing nodes. The null test stops a missing slot from matching
        // an event that carries no node.
        for (int i = 0; i < kSlots; ++i)
            if (skillButtonList[i] && skillButtonList[i] == e.skillButton) {
                const int id = SkillAt(i);
                if (id >= 0) SendEvent(OpenSkillDesPanel{id});
            }
    }).UnRegisterWhenDestroyed(self);

    for (int i = 0; i < kSlots; ++i) {
        // The slot is read at the press: the skill in it may have changed since the panel started.
        if (CloseList[i])
            CloseList[i]->onClick.AddListener([this, i] {
                const int id = SkillAt(i);
                if (id >= 0) SendEvent(OpenForgetWindowEvent{i, id, eatSkill});
            });
        if (BGList[i]) {
            if (auto* lp = BGList[i]->GetNode().GetComponent<Test_SkillButton>()) {
                // These listeners are not tied to the component's life, so they hold a weak handle
                // and do nothing once it is gone.
                engine::Weak<Test_SkillButton> weak(lp);
                BGList[i]->onDown.AddListener([weak] {
                    if (auto* p = weak.Get()) p->LongPress(true);
                });
                BGList[i]->onUp.AddListener([weak] {
                    if (auto* p = weak.Get()) p->LongPress(false);
                });
            }
        }
    }
    // Everything starts hidden, and Rebuild then shows the slots that hold a skill.
    HideAll(false);
    ShowForgetButtons(false);
    Rebuild();
}

// Runs fn on the window after the delay, or drops it if the window has been destroyed by then.
// Callbacks get the window as an argument and should use that instead of capturing this. Without a
// time system nothing is scheduled.
void SkillWindow::Later(float seconds, std::function<void(SkillWindow&)> fn) {
    if (!time_) return;
    engine::Weak<SkillWindow> self(this);
    time_->AddDelayTask(seconds, [self, fn = std::move(fn)] {
        if (auto* w = self.Get()) fn(*w);
    });
}

void SkillWindow::HideAll(bool removeHandlers) {
    for (int i = 0; i < kSlots; ++i) {
        Show(maskList[i], false);
        // Only the cast listener is dropped, because Rebuild adds it again. The long press and the
        // forget buttons are wired once in Start and would not come back.
        if (removeHandlers && BGList[i]) BGList[i]->onClick.RemoveAllListeners();
        Show(skillButtonList[i], false);
    }
}

void SkillWindow::ShowForgetButtons(bool show) {
    for (auto* c : CloseList) ShowOf(c, show);
}

bool SkillWindow::InMPShown(int slot) const {
    // The mark set by RefreshMP doubles as state: the automatic casts read it to skip a skill that
    // cannot be paid for.
    return slot >= 0 && slot < kSlots && inMPList[slot] && inMPList[slot]->ActiveSelf();
}

void SkillWindow::RefreshMP() {
    if (!player_ || !skills_) return;
    // The test is strict, so MP equal to the cost is enough: 30 MP against a cost of 30 leaves the
    // mark off.
    for (int i = 0; i < OwnedCount(); ++i)
        Show(inMPList[i], player_->currentMP.Value() < skills_->CastCost(SkillAt(i)));
}

void SkillWindow::RefreshNumbers() {
    if (!player_ || !skills_ || !skillData) return;
    for (int i = 0; i < OwnedCount(); ++i) {
        const SkillDataRow* row = skillData->GetValue(SkillAt(i));
        if (!row) continue;
        // All three costs are hidden first, so that a slot whose skill changed does not keep the
        // old kind beside the new one. A SpendSort outside 0 to 2 shows no cost.
        ShowOf(SpendMPList[i], false);
        ShowOf(SpendHPList[i], false);
        ShowOf(SpendGoldList[i], false);
        // The cost is cut to a whole number before the decrease is taken off, and the result is
        // cut again: 12.8 with a decrease of 2.5 gives 12, then 9.5, then "9". The decrease
        // applies to MP costs alone and stops at 0; HP and gold show the row's figure.
        const int c = static_cast<int>(row->MPSpend);
        switch (row->SpendSort) {
            case 0:
                ShowOf(SpendMPList[i], true);
                SetText(SpendMPList[i],
                        std::to_string(static_cast<int>(std::max(c - player_->MPSpendDecrease(), 0.f))));
                break;
            case 1:
                ShowOf(SpendHPList[i], true);
                SetText(SpendHPList[i], std::to_string(c));
                break;
            case 2:
                ShowOf(SpendGoldList[i], true);
                SetText(SpendGoldList[i], std::to_string(c));
                break;
            default:
                break;
        }
        const float v = skills_->GetNormalDamage(row->ID, player_->GetSkillLevel(row->ID),
                                                 static_cast<float>(player_->ATK()), player_->AP(), 0);
        const DamageLabel label = FormatDamage(v);
        ShowOf(DamageUnitList[i], !label.unit.empty());
        SetText(DamageUnitList[i], label.unit);
        SetText(DamageNumList[i], label.number);
        // DamageSort is used as an index, so a value outside the colour list leaves the text's
        // colour as it was.
        if (DamageNumList[i] && row->DamageSort >= 0 && row->DamageSort < static_cast<int>(colors.size()))
            DamageNumList[i]->color = colors[static_cast<std::size_t>(row->DamageSort)];
    }
}

void SkillWindow::Rebuild() {
    RefreshMP();
    const int owned = OwnedCount();
    for (int i = 0; i < owned; ++i) {
        const int id = SkillAt(i);
        const SkillDataRow* row = skillData ? skillData->GetValue(id) : nullptr;
        engine::Node* slot = skillButtonList[i];
        if (!row || !slot) continue;
        // Numbers this icon load. If a second rebuild raises the count from 1 to 2 before the
        // first icon arrives, the callback holding 1 returns without touching the slot.
        const unsigned request = ++iconRequest_[i];
        const ImageDataRow* image =
            data_ && data_->imageData() ? data_->imageData()->GetValue(row->Icon) : nullptr;
        engine::Weak<SkillWindow> self(this);
        auto shown = [self, i, id, request](std::shared_ptr<engine::render::Sprite> sprite) {
            SkillWindow* w = self.Get();
            // A later rebuild, or a skill gone from the slot meanwhile, wins over this load.
            if (!w || w->iconRequest_[i] != request || w->SkillAt(i) != id) return;
            if (engine::Node* img = w->skillButtonList[i]->FindChild("Image"))
                if (auto* image = img->GetComponent<engine::ui::Image>()) image->sprite = std::move(sprite);
            w->skillButtonList[i]->SetActive(true);
        };
        // The callback is also what makes the slot visible, so it runs even without an image; the
        // slot then appears with an empty sprite.
        if (image && GetEngine())
            GetEngine()->Assets().Load<engine::render::Sprite>(image->Image, shown);
        else
            shown(nullptr);
        // player_ needs no test inside this loop, since OwnedCount is 0 without a player.
        SetText(LevelList[i], "Lv." + std::to_string(player_->GetSkillLevel(id)));
        if (engine::Node* name = slot->FindChild("Name"))
            if (auto* t = name->GetComponent<engine::ui::Text>()) t->SetText(row->Name_Chinese);
        if (BGList[i]) {
            // Rebuild runs again on every skill update, so the old listener must go first;
            // otherwise one click would call PressSlot several times.
            BGList[i]->onClick.RemoveAllListeners();
            BGList[i]->onClick.AddListener([this, i] { PressSlot(i); });
        }
        // A slot still hidden at this point starts afresh, unmasked and ready. One already on show
        // keeps its mask and lock, so a rebuild in the middle of a cool-down does not free it.
        if (!slot->ActiveSelf()) {
            Show(maskList[i], false);
            if (auto* b = Bar(i)) b->canUseSkill = true;
        }
    }
    RefreshNumbers();
    for (int i = owned; i < kSlots; ++i) Show(skillButtonList[i], false);
}

void SkillWindow::PressSlot(int i) {
    // A slot past the owned skills holds nothing to cast.
    if (i < 0 || i >= OwnedCount() || !skills_) return;
    SkillProgressBar* bar = Bar(i);
    // Both hand presses and delayed automatic casts end up here, so the lock and the player's life
    // are tested at the moment of the cast, not when it was planned.
    if (!bar || !bar->canUseSkill || !runcall::PlayerAlive(player_)) return;
    // Locked before the call, so that anything reacting to the cast while it runs already finds
    // the slot busy.
    bar->canUseSkill = false;
    Show(maskList[i], true);
    // If the count is 4 here and still 4 after the call, no PlayerUseSkillEvent came for this slot
    // and the lock is undone.
    const int before = castsSeen_[i];
    skills_->UseSkillOnSkillWindow(i);
    // Refused (the cost cannot be paid): the slot must not look or stay like a cast.
    if (castsSeen_[i] == before) {
        bar->canUseSkill = true;
        Show(maskList[i], false);
    }
}

void SkillWindow::StartCoolDown(int slot) {
    SkillProgressBar* bar = Bar(slot);
    if (!bar || !bar->progressBar || !skills_) return;
    const float t = skills_->CoolDownSeconds(SkillAt(slot));
    // The bar runs from 1 to 0, so the speed is the share lost per second: 8 seconds give 0.125. A
    // cool-down of zero or less would make the division useless, so a huge speed empties the bar
    // almost at once.
    bar->progressBar->SetDecreaseSpeed(t > 0 ? 1 / t : 1e6f);
    bar->progressBar->SetValue(1);
    bar->progressBar->MoveTo(0);
    // The listener stays on the bar from the first cast on. Adding it at each cast would run
    // OnBarFinished several times per cool-down.
    if (bar->firstInit) {
        bar->firstInit = false;
        bar->progressBar->onDecreaseFinished.AddListener([this, slot] { OnBarFinished(slot); });
    }
}

void SkillWindow::OnBarFinished(int slot) {
    // The slot is free at once, while the automatic recast waits 0.3 seconds. If the player
    // presses it in between, PressSlot finds the lock taken and the automatic cast is dropped.
    if (auto* b = Bar(slot)) b->canUseSkill = true;
    Later(0.3f, [slot](SkillWindow& w) {
        // The skill may be gone, or another may sit in the slot now: the rule reads the slot as it is.
        const int id = w.SkillAt(slot);
        if (id < 0 || !w.player_ || !w.player_->inBattle || w.InMPShown(slot) || !w.autoSkill || !w.skillData)
            return;
        const SkillDataRow* row = w.skillData->GetValue(id);
        // Types 0 and 3 repeat by themselves. Type 1 is cast at the start of a battle but not
        // repeated here, and Type 3 is repeated but needs its first cast by hand.
        if (row && (row->Type == 0 || row->Type == 3)) w.PressSlot(slot);
    });
}

void SkillWindow::AutoAtBattleStart() {
    if (!autoSkill || !skillData) return;
    for (int i = 0; i < OwnedCount(); ++i) {
        const SkillDataRow* row = skillData->GetValue(SkillAt(i));
        if (!row || InMPShown(i)) continue;
        // Type 1 goes off immediately, while Type 0 is staggered by position: slot index 0 after 1
        // second, index 2 after 1.6 seconds. A delayed press goes through PressSlot's own checks
        // again when it is due.
        if (row->Type == 1)
            PressSlot(i);
        else if (row->Type == 0)
            Later(1 + 0.3f * static_cast<float>(i), [i](SkillWindow& w) { w.PressSlot(i); });
    }
}

void SkillWindow::ClearSlot(int slot) {
    SkillProgressBar* bar = Bar(slot);
    if (!bar || !bar->progressBar) return;
    // The bar jumps to 0.1 and drains at 20 or faster, which takes about 0.005 seconds. Its end
    // then runs OnBarFinished, which unlocks the slot and may recast the skill. The raised speed
    // lasts until the next StartCoolDown sets its own.
    bar->progressBar->SetValue(0.1f);
    bar->progressBar->SetDecreaseSpeed(std::max(bar->progressBar->decreaseSpeed, kClearSpeed));
    bar->progressBar->MoveTo(0);
}

void SkillWindow::ClearAll() {
    for (int i = 0; i < kSlots; ++i) {
        SkillProgressBar* bar = Bar(i);
        // A bar below 0.1 is left alone: it is either empty or about to finish, and ClearSlot
        // would push it back up to 0.1.
        if (bar && bar->progressBar && skillButtonList[i]->ActiveSelf() && bar->progressBar->Value() >= 0.1f)
            ClearSlot(i);
    }
}

bool SkillWindow::RunningTimed(int slot) const {
    const SkillProgressBar* bar = Bar(slot);
    // A position without a skill gives the ID -1; if no row is found for it, the slot does not
    // count as running.
    const SkillDataRow* row = skillData ? skillData->Find(SkillAt(slot)) : nullptr;
    return bar && bar->progressBar && row && row->CoolDown <= kTimedCoolDownLimit &&
           bar->progressBar->Value() > 0;
}

std::vector<int> SkillWindow::RunningTimedSlots(bool skip38) const {
    std::vector<int> out;
    for (int i = 0; i < OwnedCount(); ++i)
        if (RunningTimed(i) && !(skip38 && SkillAt(i) == kSkillIgnoredByRandomClear)) out.push_back(i);
    return out;
}

void SkillWindow::DecreaseCoolDown(int skillID, int percent) {
    // An ID of -1 stands for a random skill among the running timed ones. It is turned into a real
    // ID here, so the loop below serves both cases.
    if (skillID == -1) {
        const auto slots = RunningTimedSlots(false);
        if (slots.empty()) return;
        skillID = SkillAt(slots[static_cast<std::size_t>(
            engine::Random::Instance().Range(0, static_cast<int>(slots.size())))]);
    }
    // The loop goes on after a match, so each visible slot holding this skill is shortened.
    for (int i = 0; i < OwnedCount(); ++i) {
        if (SkillAt(i) != skillID || !skillButtonList[i]->ActiveSelf()) continue;
        SkillProgressBar* bar = Bar(i);
        if (!bar || !bar->progressBar) continue;
        // At 20 percent a bar at 0.6 drops to 0.4, which is 2 seconds of a 10-second cool-down. A
        // bar at 0.1 would fall below zero and is held at 0.001, so it still has a little way to
        // run to its end.
        if (percent != 100) {
            // The percentage comes off the full bar, not off the time left.
            bar->progressBar->SetValue(
                std::max(bar->progressBar->Value() - static_cast<float>(percent) / 100, 0.001f));
            bar->progressBar->MoveTo(0);
            bar->progressBar->Bump();
        } else {
            // Exactly 100 percent unlocks the slot directly and does not wait for the bar's end,
            // so this path does not lead to an automatic recast itself.
            Show(maskList[i], false);
            bar->canUseSkill = true;
        }
    }
}

void SkillWindow1::Init() {
    if (auto* b = GetNode().GetComponent<engine::ui::Button>()) b->onClick.AddListener([] {});
}

}  // namespace tarnwick
