/*
 * Finds children of a panel by path and connects them, so panels need not repeat the null checks.
 * Text and button lookups that fail are logged, while SetActive passes over a missing node
 * silently. Opening, closing and the press guard all go through the panel's Popup when it has one.
 */
#include "game/ui/PanelWiring.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frame/Popup.h"

namespace tarnwick::panel {

// Null means either no node at path or a node without a Text.
engine::ui::Text* TextAt(engine::Node& root, const std::string& path) {
    engine::Node* n = root.Find(path);
    return n ? n->GetComponent<engine::ui::Text>() : nullptr;
}

void SetText(engine::Node& root, const std::string& path, const std::string& text) {
    if (auto* t = TextAt(root, path))
        t->SetText(text);
    else
        engine::log::Error("panel " + root.Path() + ": no text at " + path);
}

void SetActive(engine::Node& root, const std::string& path, bool active) {
    if (engine::Node* n = root.Find(path)) n->SetActive(active);
}

bool IsClosing(engine::Node& panel) {
    auto* popup = panel.GetComponent<Popup>();
    // A panel without a Popup is never closing, so its presses always go through.
    return popup && popup->IsClosing();
}

void OnPress(engine::Node& panel, const std::string& path, std::function<void()> press) {
    engine::Node* n = panel.Find(path);
    auto* button = n ? n->GetComponent<engine::ui::Button>() : nullptr;
    if (!button) {
        engine::log::Error("panel " + panel.Path() + ": no button at " + path);
        return;
    }
    // The listener holds the panel weakly: it neither keeps the panel alive nor touches it once it
    // is gone.
    engine::Weak<engine::Node> self(&panel);
    // Listeners add up, so wiring the same path twice runs both actions on one press.
    button->onClick.AddListener([self, press = std::move(press)] {
        engine::Node* p = self.Get();
        if (!p || IsClosing(*p)) return;
        press();
    });
}

void ClosePopup(engine::Node& panel) {
    if (auto* popup = panel.GetComponent<Popup>())
        popup->Close(false);
    else
        panel.SetActive(false);
}

void OpenPopup(engine::Node& panel) {
    if (auto* popup = panel.GetComponent<Popup>())
        popup->Open(false);
    else
        panel.SetActive(true);
}

}  // namespace tarnwick::panel
