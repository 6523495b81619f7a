#pragma once

namespace engine {
class Animator;
class Node;
}  // namespace engine

namespace engine::ui {

// The usual look of a pop-up window for an animator: state "Open" (the default, so it plays on
// each activation) swells the window in from 85 % while it fades in; state "Close" shrinks and
// fades it out within 0.25 s. Triggers of the same names. Both run on real time, so pop-ups open
// and close while the game is paused. Adds a canvas group to the node for the fade if it has none.
// The window catches presses only until its close has played: from then on the pointer passes
// through it; opening again (also mid-close) makes it catch them again.
void AddPopupStates(Animator& animator, Node& node);

}  // namespace engine::ui
