/*
 * Runs a panel that slides over the screen and switches between a menu and list pages. Awake fills
 * in nodes that were not set, and Start hooks up the buttons and shows the menu. A button press
 * goes through OpenPanel, which swaps the visible nodes and asks the CodexList to fill itself, but
 * only once loaded_ says the tables are in. OpenAtlas moves the whole panel separately, and after
 * sliding out it puts the menu back for the next opening.
 */
#include "game/home/Test_Atlas.h"

#include <utility>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/data/IDataModel.h"
#include "game/frame/RunEvents.h"

namespace tarnwick {

namespace {

// A missing node, or one without a Button, is skipped silently, so callers can pass the result of
// FindChild unchecked.
void OnClick(engine::Node* n, std::function<void()> fn) {
    if (auto* b = n ? n->GetComponent<engine::ui::Button>() : nullptr) b->onClick.AddListener(std::move(fn));
}

}  // namespace

// Only fields that are still null are looked up, so references set beforehand win. The list is
// searched for under desPanel, which therefore has to be resolved first.
void Test_Atlas::Awake() {
    engine::Node& self = GetNode();
    if (!menuPanel) menuPanel = self.Find("Board/MenuPanel");
    if (!desPanel) desPanel = self.Find("Board/DesPanel");
    if (!backButton) backButton = self.Find("Board/BackButton");
    if (!controller && desPanel) controller = desPanel->GetComponentInChildren<CodexList>(true);
}

void Test_Atlas::Start() {
    RegisterEvent<DataAlready>([this](DataAlready) {
        loaded_ = true;
        if (controller) controller->LoadLocalData();
    }).UnRegisterWhenDestroyed(GetNode());
    // The tables may be in before the home screen starts.
    auto* data = GetModel<IDataModel>();
    // Registering for the event above covers tables that arrive later; this check covers an event
    // that has already gone by.
    if (data && data->Loaded() && controller) {
        loaded_ = true;
        controller->LoadLocalData();
    }
    if (menuPanel) {
        const std::pair<const char*, AtlasPanel> buttons[] = {{"Item", AtlasPanel::itemPanel},
                                                              {"Skill", AtlasPanel::skillPanel},
                                                              {"Equipment", AtlasPanel::equipmentPanel},
                                                              {"Enemy", AtlasPanel::enemyPanel},
                                                              {"Other", AtlasPanel::itemPanel}};
        for (const auto& [name, panel] : buttons) {
            // The listener keeps its own copy, because panel refers into the buttons array, which
            // is gone when Start returns.
            const AtlasPanel p = panel;
            OnClick(menuPanel->FindChild(name), [this, p] { OpenPanel(p); });
        }
    }
    OnClick(backButton, [this] { OpenPanel(AtlasPanel::menuPanel); });
    OpenPanel(AtlasPanel::menuPanel);
}

void Test_Atlas::FadeIn(engine::Node& panel) {
    panel.SetActive(true);
    auto* group = panel.GetComponent<engine::ui::CanvasGroup>();
    if (!group) group = panel.AddComponent<engine::ui::CanvasGroup>();
    // The fade restarts from fully clear each time, and Kill comes before the new tween so that
    // two fades do not drive the same alpha.
    group->alpha = 0;
    if (engine::Engine* e = GetEngine()) {
        e->Tweens().Kill(panel);
        e->Tweens()
            .To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1.f, kFadeSeconds)
            .SetLink(panel)
            .SetUpdate(true);
    }
}

void Test_Atlas::OpenPanel(AtlasPanel panel) {
    shown_ = panel;
    if (panel == AtlasPanel::menuPanel) {
        if (backButton) backButton->SetActive(false);
        if (desPanel) desPanel->SetActive(false);
        if (menuPanel) FadeIn(*menuPanel);
        return;
    }
    if (backButton) backButton->SetActive(true);
    if (menuPanel) menuPanel->SetActive(false);
    // The list lays its rows out in a shown page.
    if (desPanel) FadeIn(*desPanel);
    // Before the tables are in there is nothing to list; the page opens empty.
    if (!controller || !loaded_) return;
    switch (panel) {
        case AtlasPanel::itemPanel:
            controller->LoadItemData();
            break;
        case AtlasPanel::skillPanel:
            controller->LoadSkillData();
            break;
        case AtlasPanel::equipmentPanel:
            controller->LoadEquipmentData();
            break;
        case AtlasPanel::enemyPanel:
            controller->LoadEnemyData();
            break;
        default:
            break;
    }
}

void Test_Atlas::OpenAtlas() {
    engine::Engine* e = GetEngine();
    engine::RectTransform& rect = GetNode().EnsureRect();
    // isOpen flips at the press, not at the end of the slide: from closed, the target is -1280 and
    // isOpen is already true while the panel moves. A second press then reads true and heads back
    // to 0.
    const float to = isOpen ? 0 : kOpenX;
    isOpen = !isOpen;
    if (!e) {
        rect.anchoredPosition.x = to;
        return;
    }
    // A second press mid-slide turns the panel round from where it is.
    slide_.Kill();
    engine::RectTransform* r = &rect;
    slide_ = e->Tweens()
                 .To([r] { return r->anchoredPosition.x; }, [r](float x) { r->anchoredPosition.x = x; }, to,
                     kSlideSeconds)
                 .SetEase(engine::Ease::OutBack)
                 .SetLink(GetNode())
                 .SetUpdate(true)
                 .OnComplete([this] {
                     // Both directions share this callback, so a finished slide in leaves the page
                     // alone. Only after a slide out is the menu restored, when the change can no
                     // longer be seen.
                     if (isOpen) return;
                     if (desPanel) desPanel->SetActive(false);
                     if (menuPanel) menuPanel->SetActive(true);
                     if (backButton) backButton->SetActive(false);
                     shown_ = AtlasPanel::menuPanel;
                 });
}

}  // namespace tarnwick
