#pragma once
// Small builders shared by the scene files that make panels in code.
#include <string>

#include "engine/scene/Math.h"
#include "engine/ui/Text.h"

namespace engine {
class Node;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine

namespace tarnwick::scene {

inline constexpr engine::Color kParchment{0.98f, 0.93f, 0.8f, 1};
inline constexpr engine::Color kInk{0.2f, 0.15f, 0.1f, 1};
// Secondary text on parchment: hints, descriptions.
inline constexpr engine::Color kInkSoft{0.35f, 0.27f, 0.18f, 1};
inline constexpr engine::Color kGold{0.98f, 0.82f, 0.36f, 1};

// A child with a rect at pos (from its parent's centre) and of size.
engine::Node* Place(engine::Node& parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size);
// A child that fills its parent.
engine::Node* Fill(engine::Node& parent, const std::string& name);
// The picture arrives from the catalogue a few frames later.
engine::ui::Image* Picture(engine::Node& n, const std::string& address, bool takesHits = false);
engine::ui::Text* Label(engine::Node& n, std::string text, float size, engine::Color color,
                        engine::ui::TextAnchor align = engine::ui::TextAnchor::MiddleCenter);
// A pressable picture, with a bold white caption in its child "Text" when one is given.
engine::ui::Button* PictureButton(engine::Node& parent, const std::string& name, engine::Vec2 pos,
                                  engine::Vec2 size, const std::string& address,
                                  const std::string& caption = {});

}  // namespace tarnwick::scene
