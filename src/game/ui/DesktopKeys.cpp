/*
 * Turns key presses into taps on the buttons on screen, so a key has the same effect as its
 * button. Start subscribes OnKey; OnKey takes the current situation from Now, gets candidate paths
 * from PathsFor and taps the first active node that accepts it. OnDestroy removes the
 * subscription.
 */
#include "game/ui/DesktopKeys.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/UIModule.h"
#include "game/player/IPlayerModel.h"

namespace tarnwick {

namespace {

constexpr const char* kSpeed = "Canvas/Game/Top Panel/SpeedButton";
constexpr const char* kPause = "Canvas/Game/Top Panel/SettingButton";
constexpr const char* kSettings = "Canvas/Game/SettingPanel";
constexpr const char* kSettingsClose = "Canvas/Game/SettingPanel/Button/Close";
// Tried in this order. With only the second panel open, the first button is inactive and is
// skipped.
constexpr const char* kHomePanelCloses[] = {"Canvas/Home/EquipmentShopPanel/Button/Close",
                                            "Canvas/Home/EquipPanel/Button/Close"};

std::string SkillSlot(int i) {
    return "Canvas/Game/SkillWindow/Skill_" + std::to_string(i) + "/BG";
}

}  // namespace

// Depends on its arguments alone. Outside a run only Escape has an effect; an empty result means
// the key does nothing.
std::vector<std::string> DesktopKeys::PathsFor(engine::ui::Key key, const Situation& now) {
    using engine::ui::Key;
    if (!now.inRun) {
        if (key != Key::Escape) return {};
        return {std::begin(kHomePanelCloses), std::end(kHomePanelCloses)};
    }
    switch (key) {
        case Key::Space:
            return {kSpeed};
        case Key::Escape:
            return {now.settingsOpen ? kSettingsClose : kPause};
        case Key::Digit1:
            return {SkillSlot(1)};
        case Key::Digit2:
            return {SkillSlot(2)};
        case Key::Digit3:
            return {SkillSlot(3)};
        case Key::Digit4:
            return {SkillSlot(4)};
        case Key::F11:
            break;
    }
    return {};
}

// If the model or the settings panel is not found, the matching field keeps its default.
DesktopKeys::Situation DesktopKeys::Now() const {
    Situation s;
    const engine::Engine* e = GetEngine();
    if (auto* m = GetModel<IPlayerModel>()) s.inRun = m->InGame.Value();
    if (const engine::Node* panel = e ? e->Find(kSettings) : nullptr) s.settingsOpen = panel->ActiveInHierarchy();
    return s;
}

void DesktopKeys::Start() {
    engine::Engine* e = GetEngine();
    if (!e) return;
    listener_ = e->Module<engine::ui::KeyInput>().onPress.AddListener([this](engine::ui::Key k) { OnKey(k); });
}

void DesktopKeys::OnDestroy() {
    // The key input may already be gone at this point, so it is looked up with a null test.
    if (engine::Engine* e = GetEngine(); e && listener_)
        if (auto* keys = e->FindModule<engine::ui::KeyInput>()) keys->onPress.RemoveListener(listener_);
    listener_ = 0;
}

void DesktopKeys::OnKey(engine::ui::Key key) {
    // Reset first, so that it reports on this key alone and stays false when no button took the
    // tap.
    lastPressed_ = false;
    engine::Engine* e = GetEngine();
    if (!e || !IsActiveAndEnabled()) return;
    auto& ui = e->Module<engine::ui::UIModule>();
    for (const std::string& path : PathsFor(key, Now())) {
        engine::Node* n = e->Find(path);
        if (!n || !n->ActiveInHierarchy()) continue;
        if (ui.Tap(*n)) {
            lastPressed_ = true;
            return;
        }
    }
}

}  // namespace tarnwick
