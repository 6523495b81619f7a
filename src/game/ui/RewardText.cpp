/*
 * Shows reward texts, typed out where the node can do that, and works out the rising price of
 * blessings.
 */
#include "game/ui/RewardText.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/TypingText.h"

namespace tarnwick {

void ShowTyped(const engine::Weak<engine::Node>& node, const std::string& text) {
    engine::Node* n = node.Get();
    if (!n) return;
    if (auto* typing = n->GetComponent<engine::ui::TypingText>()) {
        typing->ShowText(text);
    } else if (auto* label = n->GetComponent<engine::ui::Text>()) {
        label->SetText(text);
    }
}

int BlessingPrice(int tablePrice, int bought) {
    // With a table price of 25 and one purchase behind it, 1.5 * 25 = 37.5 is cut to 37.
    return static_cast<int>((bought * 0.5 + 1) * tablePrice);
}

}  // namespace tarnwick
