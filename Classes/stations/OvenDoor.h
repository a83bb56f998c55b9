// The looks and sounds of the bake stations' oven ("Panel_Mashine": the empty mouth "Img_Part5",
// the door "Img_Part9", the light "Img_Part10", the switch "Img_Part8_0" and its lit look
// "Img_Part8"), which the pizza, cupcake and cookie bake stations share; the timer bar is the
// OvenTimer's.
#pragma once

#include <functional>

namespace engine {
class Node;
namespace ui {
class Widget;
}
}  // namespace engine

namespace snack::oven {

// The door shuts on the snack; half a second later the ready chime sounds.
inline constexpr float kChimeDelay = 0.5f;

// Open and off: the empty mouth shows, no door, no light, the switch unlit.
void showOpen(engine::Node* oven);
// The snack went in: the door shuts with its sound and the switch takes taps; after the chime,
// `afterChime` (the station's next hint). `owner` carries the wait.
void shutDoor(engine::Node* owner, engine::Node* oven, engine::ui::Widget* ovenSwitch,
              std::function<void()> afterChime);
// The switch turned: its click, the switch lit and deaf to taps, the light on.
void switchOn(engine::Node* oven, engine::ui::Widget* ovenSwitch);
// The bake is over: the switch and the light go off.
void switchOff(engine::Node* oven);

}  // namespace snack::oven
