#pragma once
#include <string>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIModule.h"

namespace engine::ui::testing {

constexpr float kFrame = 1.f / 60.f;

// A canvas on the 1920 x 1080 reference screen (one canvas unit per pixel).
struct UiScene {
    Engine engine;
    Node* canvas = nullptr;

    UiScene() {
        canvas = engine.CreateNode("Canvas");
        canvas->AddComponent<Canvas>();
    }
    UIModule& Ui() { return engine.Module<UIModule>(); }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Frame(kFrame);
    }
    // A node centred at (x, y) canvas units from the bottom-left corner.
    static Node* Box(Node& parent, std::string name, Vec2 centre, Vec2 size) {
        Node* n = parent.CreateChild(std::move(name));
        auto& r = n->EnsureRect();
        r.anchorMin = r.anchorMax = {0, 0};
        r.anchoredPosition = centre;
        r.sizeDelta = size;
        return n;
    }
    static Node* ImageBox(Node& parent, std::string name, Vec2 centre, Vec2 size) {
        Node* n = Box(parent, std::move(name), centre, size);
        n->AddComponent<Image>();
        return n;
    }
    void Tap(Vec2 p) {
        Ui().PointerDown(p);
        Ui().PointerUp(p);
        Frames();
    }
};

}  // namespace engine::ui::testing
