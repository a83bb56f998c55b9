// The looks a customer's bubbles share: the slow pulse that draws the eye while a bubble waits,
// and the squash a bubble or body gives under the finger.
#pragma once

namespace engine {
class Node;
namespace ui {
class Widget;
}
}  // namespace engine

namespace role_bubbles {

// Stops what the bubble was doing, shows it bright and touchable, and pops it in from scale 0
// into a pulse that repeats every 6.95 s for as long as it waits. Without `popIn` it starts at
// full size (a bubble that was already up before the hall was left).
void pulse(engine::ui::Widget* bubble, bool popIn = true);
// Invisible, dim and deaf to touches.
void hide(engine::ui::Widget* bubble);
// The squash on touch-down: wide, tall, back to normal, 0.1 s each.
void squash(engine::Node* touched);

}  // namespace role_bubbles
