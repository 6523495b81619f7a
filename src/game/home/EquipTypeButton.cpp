/*
 * Turns taps on the kind tabs into ChooseEquipmentType events and keeps the tab of the chosen kind
 * lit. A tap only sends the event; the handler registered in Start does the lighting, so the same
 * event sent from elsewhere moves the light too.
 */
#include "game/home/EquipTypeButton.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/frame/GearEvents.h"

namespace tarnwick {

namespace {

constexpr engine::Color kLit = engine::Color::White();
constexpr engine::Color kUnlit{0.62f, 0.58f, 0.55f, 1};

engine::Node* Tab(engine::Node& row, int i) {
    return row.FindChild("Item (" + std::to_string(i) + ")");
}

// The tab of a kind; tab 2 stands for no kind.
int TabOf(ItemType kind) {
    // Start holds the reverse mapping for taps; the two must agree, or pressing a tab would light
    // a different one.
    return kind == ItemType::potion ? 3 : static_cast<int>(kind);
}

}  // namespace

void EquipTypeButton::Start() {
    if (wired_) return;
    wired_ = true;
    for (int i = 0; i < 4; ++i) {
        engine::Node* tab = Tab(GetNode(), i);
        auto* button = tab ? tab->GetComponent<engine::ui::Button>() : nullptr;
        // Tab 2 gets no listener, yet Light still paints it unlit with the others.
        if (!button || i == 2) continue;
        const ItemType kind = i == 3 ? ItemType::potion : static_cast<ItemType>(i);
        button->onClick.AddListener([this, kind] { SendEvent(ChooseEquipmentType{kind}); });
    }
    RegisterEvent<ChooseEquipmentType>([this](ChooseEquipmentType e) {
        Light(e.itemType);
    }).UnRegisterWhenDestroyed(GetNode());
    Light(ItemType::weapon);
}

// Each opening shows weapons first.
void EquipTypeButton::OnEnable() {
    Light(ItemType::weapon);
}

void EquipTypeButton::Light(ItemType chosen) {
    for (int i = 0; i < 4; ++i)
        if (engine::Node* tab = Tab(GetNode(), i))
            if (auto* img = tab->GetComponent<engine::ui::Image>())
                img->color = i == TabOf(chosen) ? kLit : kUnlit;
}

}  // namespace tarnwick
