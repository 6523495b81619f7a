/*
 * Creates the nodes, pictures, texts and buttons from which the scene files assemble their panels.
 * Place and Fill make a child node, Picture and Label add one component to a node, and
 * PictureButton joins Place, Picture and Label with a Button.
 */
#include "game/scene/SceneKit.h"

#include <memory>

#include "engine/assets/AssetCatalogue.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace tarnwick::scene {

using engine::Color;
using engine::Vec2;

engine::Node* Place(engine::Node& parent, const std::string& name, Vec2 pos, Vec2 size) {
    engine::Node* n = parent.CreateChild(name);
    auto& r = n->EnsureRect();
    r.anchoredPosition = pos;
    r.sizeDelta = size;
    return n;
}

engine::Node* Fill(engine::Node& parent, const std::string& name) {
    engine::Node* n = parent.CreateChild(name);
    auto& r = n->EnsureRect();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    // With the anchors on opposite corners, a zero sizeDelta means exactly the parent's size.
    r.sizeDelta = {0, 0};
    return n;
}

engine::ui::Image* Picture(engine::Node& n, const std::string& address, bool takesHits) {
    auto* img = n.AddComponent<engine::ui::Image>();
    img->raycastTarget = takesHits;
    if (engine::Engine* engine = n.GetEngine()) {
        // The image may be destroyed before the load finishes, so the callback holds it weakly and
        // checks first. A null sprite is ignored and the image keeps what it has.
        engine::Weak<engine::Component> alive(img);
        engine->Assets().Load<engine::render::Sprite>(
            address, [alive, img](std::shared_ptr<engine::render::Sprite> s) {
                if (alive && s) img->sprite = std::move(s);
            });
    }
    return img;
}

engine::ui::Text* Label(engine::Node& n, std::string text, float size, Color color,
                        engine::ui::TextAnchor align) {
    auto* t = n.AddComponent<engine::ui::Text>();
    t->SetText(std::move(text));
    t->fontSize = size;
    t->color = color;
    t->alignment = align;
    return t;
}

engine::ui::Button* PictureButton(engine::Node& parent, const std::string& name, Vec2 pos, Vec2 size,
                                  const std::string& address, const std::string& caption) {
    engine::Node* n = Place(parent, name, pos, size);
    Picture(*n, address, true);
    auto* b = n->AddComponent<engine::ui::Button>();
    if (!caption.empty()) {
        // Inset from the button's edge, so that a larger text keeps clear of its rounded ends.
        engine::Node* c = Place(*n, "Text", {0, 0}, size * 0.86f);
        // A button of 290 by 104 gets a text box of about 249 by 89.
        Label(*c, caption, 42, Color::White())->bold = true;
    }
    return b;
}

}  // namespace tarnwick::scene
