/*
 * Lets the player pick one of up to three enemy upgrades and then ends the level step.
 * GetEnemyUpgrades activates the node, OnEnable leads to Show, which fills the slots and arms
 * their buttons, and a press goes to Choose. Choose stores the pick, sends GetEnemyUpgradesEnd,
 * which starts the dissolve on each enabled card, and sends LevelStepEnd after a delay. Init must
 * have run before an activation fills anything.
 */
#include "game/ui/EnemyUpgradePanel.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/EnemyUpgradeData.h"
#include "game/data/IDataModel.h"
#include "game/frame/ITimeSystem.h"
#include "game/frame/RunEvents.h"
#include "game/frame/TextFormat.h"

namespace tarnwick {

namespace {

constexpr int kSlots = 3;
constexpr float kPickBlock = 4;
// Longer than the 2 s in which Test_Dissolve removes a card, so the panel is still up when the
// dissolve ends.
constexpr float kStepEndDelay = 2.5f;

void SetText(const engine::Weak<engine::Node>& n, const std::string& text) {
    if (auto* t = n ? n->GetComponent<engine::ui::Text>() : nullptr) t->SetText(text);
}

}  // namespace

void EnemyUpgradePanel::Init() {
    if (inited_) return;
    inited_ = true;
    omens_ = GetSystem<IEnemyUpgradeSystem>();
    data_ = GetModel<IDataModel>();
    time_ = GetSystem<ITimeSystem>();
    engine::Node& self = GetNode();
    Names.clear();
    Dess.clear();
    buttons.clear();
    for (int i = 0; i < kSlots; ++i) {
        const std::string slot = "Image (" + std::to_string(i) + ")";
        // Names, Dess and buttons share one index, so an entry is added for a slot even when its
        // node is not found; Show then tests each reference before use.
        Names.emplace_back(self.Find(slot + "/Info/Name"));
        Dess.emplace_back(self.Find(slot + "/Info/Des"));
        buttons.emplace_back(self.Find(slot));
    }
    RegisterEvent<GetEnemyUpgrades>([this](GetEnemyUpgrades) { GetNode().SetActive(true); })
        .UnRegisterWhenDestroyed(self);
    RegisterEvent<LevelStepEnd>([this](LevelStepEnd) { GetNode().SetActive(false); }).UnRegisterWhenDestroyed(self);
    // OnEnable does nothing before set-up, so a panel that is already showing gets its cards here.
    if (self.ActiveInHierarchy()) Show();
}

void EnemyUpgradePanel::OnEnable() {
    if (inited_) Show();
}

void EnemyUpgradePanel::Show() {
    // Each opening takes a new number, and only the timer of the latest opening may allow picks
    // again. Opened at 0 s and again at 3 s, the timer that ends at 4 s finds a newer number and
    // does nothing, and picks come back at 7 s.
    const unsigned opening = ++openings_;
    if (time_) {
        engine::Weak<EnemyUpgradePanel> self(this);
        time_->AddDelayTask(kPickBlock, [self, opening] {
            if (EnemyUpgradePanel* p = self.Get(); p && p->openings_ == opening) p->canChoose = true;
        });
    }
    upgradesWillGet = omens_ ? omens_->GetSomeUpgradeChoose() : std::vector<EnemyUpgradeChoice>{};
    const EnemyUpgradeData* table = data_ ? data_->enemyUpgradeData() : nullptr;
    std::vector<EnemyUpgradeChoice> left = upgradesWillGet;
    for (int i = 0; i < kSlots; ++i) {
        auto* button = buttons[i] ? buttons[i]->GetComponent<engine::ui::Button>() : nullptr;
        // The buttons outlive an opening, so the listener of the previous one has to go, or one
        // press would also take an old pick.
        if (button) button->onClick.RemoveAllListeners();
        // Slots are filled from the front of the list. With two choices, slots 0 and 1 show them
        // and slot 2 is hidden.
        if (left.empty()) {
            if (buttons[i]) buttons[i]->SetActive(false);
            continue;
        }
        // Copied, not referenced, because the next line removes the element and the listener keeps
        // the pick for later.
        const EnemyUpgradeChoice pick = left.front();
        left.erase(left.begin());
        if (buttons[i]) buttons[i]->SetActive(true);
        const EnemyUpgradeDataRow* row = table ? table->Find(pick.group) : nullptr;
        if (!row) {
            engine::log::Error("omen panel: no omen group " + std::to_string(pick.group));
            SetText(Names[i], "");
            SetText(Dess[i], "");
        } else {
            SetText(Names[i], row->Name_Chinese);
            // The row's value goes into the text before the line breaks are converted, so the
            // conversion sees the finished sentence.
            SetText(Dess[i], TableLineBreaks(FillFormat(row->Up(pick.index), {std::to_string(row->Value(pick.index))})));
        }
        if (button) button->onClick.AddListener([this, pick] { Choose(pick); });
    }
    if (upgradesWillGet.empty()) {
        // Every omen has been taken: there is nothing to choose, so the step goes on at once.
        engine::log::Info("omen panel: no omen left to offer; the step ends");
        SendEvent(LevelStepEnd{});
    }
}

// canChoose drops with the first accepted pick, so a second press during the dissolve is ignored;
// only the timer started by a later Show raises it again. Without a time system the pick is still
// stored, but no step end is sent from here.
void EnemyUpgradePanel::Choose(EnemyUpgradeChoice pick) {
    if (!canChoose) return;
    if (omens_) omens_->GetAnUpgradeAndSave(pick.group, pick.index);
    SendEvent(GetEnemyUpgradesEnd{});
    canChoose = false;
    if (!time_) return;
    // The panel may be destroyed within the delay, so the task holds a weak reference and gives up
    // when it is gone.
    engine::Weak<EnemyUpgradePanel> self(this);
    time_->AddDelayTask(kStepEndDelay, [self] {
        EnemyUpgradePanel* p = self.Get();
        if (!p) return;
        p->SendEvent(LevelStepEnd{});
        p->GetNode().SetActive(false);
    });
}

// ---- Test_Dissolve ----

void Test_Dissolve::Start() {
    RegisterEvent<GetEnemyUpgradesEnd>([this](GetEnemyUpgradesEnd) {
        if (IsActiveAndEnabled()) Run(0, 1.1f, 2, 0, 0, 1);
    }).UnRegisterWhenDestroyed(GetNode());
}

void Test_Dissolve::OnEnable() {
    // The card forms over 4 s, while its text waits 1 s and then fades in over 2 s, so the text is
    // complete at 3 s.
    Run(1.1f, 0, 4, 1, 1, 2);
}

void Test_Dissolve::Run(float from, float to, float seconds, float textTo, float textDelay, float textSeconds) {
    engine::Engine* e = GetEngine();
    if (!e) return;
    auto* image = GetNode().GetComponent<engine::ui::Image>();
    engine::Node* info = GetNode().FindChild("Info");
    auto* group = info ? info->GetComponent<engine::ui::CanvasGroup>() : nullptr;
    if (image) {
        if (!image->material) image->material = std::make_shared<engine::render::Material>();
        // The tween holds the material weakly, so it does not keep the material alive once the
        // image lets go of it; the getter then answers 0 and the setter does nothing.
        std::weak_ptr<engine::render::Material> m = image->material;
        m.lock()->SetFloat("_DissolveAmount", from);
        e->Tweens()
            .To([m] { auto p = m.lock(); return p ? p->GetFloat("_DissolveAmount") : 0.f; },
                [m](float v) { if (auto p = m.lock()) p->SetFloat("_DissolveAmount", v); }, to, seconds)
            .SetLink(GetNode());
    }
    if (group) {
        if (from > to) group->alpha = 0;  // appearing: the text waits for the card
        engine::Weak<engine::ui::CanvasGroup> g(group);
        e->Tweens()
            .To([g] { return g ? g->alpha : 0.f; }, [g](float v) { if (auto* p = g.Get()) p->alpha = v; }, textTo,
                textSeconds)
            .SetDelay(textDelay)
            .SetLink(GetNode());
    }
}

}  // namespace tarnwick
