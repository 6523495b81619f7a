#pragma once
// What the in-run panels share in finding and wiring their children.
#include <functional>
#include <string>

namespace engine {
class Node;
namespace ui {
class Text;
}
}  // namespace engine

namespace tarnwick {

class Popup;

namespace panel {

engine::ui::Text* TextAt(engine::Node& root, const std::string& path);
// Sets the text at path; a missing node is logged once per call.
void SetText(engine::Node& root, const std::string& path, const std::string& text);
void SetActive(engine::Node& root, const std::string& path, bool active);
// Wires the button at path below panel. A press while the panel's pop-up is closing does nothing:
// its buttons are still drawn during the close, and a second press must not act twice.
void OnPress(engine::Node& panel, const std::string& path, std::function<void()> press);
// Closes the panel's pop-up (or hides the panel when it has none).
void ClosePopup(engine::Node& panel);
void OpenPopup(engine::Node& panel);
bool IsClosing(engine::Node& panel);

}  // namespace panel
}  // namespace tarnwick
